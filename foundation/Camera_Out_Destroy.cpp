#include "foundation/Camera_Out_Destroy.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

// The world rectangle a camera shows.
engine::Rect ViewOf(const engine::Camera& camera) {
    const engine::Rect pixels = camera.pixelRect();
    const float ppu = camera.pixelsPerUnit();
    if (ppu <= 0.0f) return {};
    const engine::Vector3 eye = camera.transform().position();
    const float w = pixels.width / ppu;
    const float h = pixels.height / ppu;
    return {eye.x - w / 2, eye.y - h / 2, w, h};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

bool Camera_Out_Destroy::VisibleToAnyCamera(const engine::SpriteRenderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return false;
    const engine::Rect bounds = renderer.bounds();
    return engine::Camera::FirstEnabled(
               [&](const engine::Camera& camera) { return Overlaps(ViewOf(camera), bounds); }) != nullptr;
}

void Camera_Out_Destroy::Update() {
    if (!_targetRenderer) {
        engine::Log::Warning(fmt::format("Camera_Out_Destroy on {} has no picture to watch", name()));
        SetEnabled(false);
        return;
    }
    if (!VisibleToAnyCamera(*_targetRenderer)) engine::GameObject::Destroy(gameObject());
}
