#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// Box2D cannot hold a box without area; a flat one keeps this much thickness.
constexpr float kMinHalfExtent = 0.001f;
}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Warning(
            fmt::format("BoxCollider2D on {}: size is not a number, kept {}x{}", name(), size_.x, size_.y));
        return;
    }
    size_ = size;
    sizeSet_ = true;
    MarkDirty();
}

void BoxCollider2D::SetBevel(float bevel) {
    if (!std::isfinite(bevel)) {
        Log::Warning(fmt::format("BoxCollider2D on {}: bevel is not a number, kept {}", name(), bevel_));
        return;
    }
    bevel_ = std::max(bevel, 0.0f);
    MarkDirty();
}

void BoxCollider2D::Awake() {
    if (sizeSet_) return;
    if (const auto* sprite = GetComponent<SpriteRenderer>()) {
        size_ = sprite->size;
        MarkDirty();
    }
}

void BoxCollider2D::BuildShape(b2PolygonShape& shape, Vector2 centre, float angle, Vector2 scale) const {
    const float halfX = std::max(std::abs(size_.x * scale.x) * 0.5f, kMinHalfExtent);
    const float halfY = std::max(std::abs(size_.y * scale.y) * 0.5f, kMinHalfExtent);
    const float bevel = std::min(bevel_, std::min(std::abs(size_.x), std::abs(size_.y)) * 0.5f);
    const float cutX = std::min(bevel * std::abs(scale.x), halfX);
    const float cutY = std::min(bevel * std::abs(scale.y), halfY);
    if (cutX < b2_linearSlop || cutY < b2_linearSlop) {
        shape.SetAsBox(halfX, halfY, b2Vec2(centre.x, centre.y), angle);
        return;
    }
    // Counter-clockwise from the bottom edge; where the cuts meet, Box2D welds the two points.
    const std::array<b2Vec2, 8> corners{{{-halfX + cutX, -halfY},
                                         {halfX - cutX, -halfY},
                                         {halfX, -halfY + cutY},
                                         {halfX, halfY - cutY},
                                         {halfX - cutX, halfY},
                                         {-halfX + cutX, halfY},
                                         {-halfX, halfY - cutY},
                                         {-halfX, -halfY + cutY}}};
    const b2Rot turn(angle);
    std::array<b2Vec2, 8> points{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        points[i] = b2Mul(turn, corners[i]) + b2Vec2(centre.x, centre.y);
    shape.Set(points.data(), static_cast<int32>(points.size()));
}

}  // namespace engine
