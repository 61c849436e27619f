/*
 * Gives Collider2D::Rebuild the box polygon it asks for, from a size set by game code or taken
 * from the object's sprite in Awake. A new size only marks the collider dirty, so the shape
 * changes when the physics world next prepares a step.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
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

void BoxCollider2D::Awake() {
    if (sizeSet_) return;
    if (const auto* sprite = GetComponent<SpriteRenderer>()) {
        size_ = sprite->size;
        MarkDirty();
    }
}

void BoxCollider2D::BuildShape(b2PolygonShape& shape, Vector2 centre, float angle, Vector2 scale) const {
    // SetAsBox takes half extents, and a mirrored object has a negative scale: size 2 at scale
    // -1.5 gives 1.5.
    const float halfX = std::max(std::abs(size_.x * scale.x) * 0.5f, kMinHalfExtent);
    const float halfY = std::max(std::abs(size_.y * scale.y) * 0.5f, kMinHalfExtent);
    shape.SetAsBox(halfX, halfY, b2Vec2(centre.x, centre.y), angle);
}

}  // namespace engine
