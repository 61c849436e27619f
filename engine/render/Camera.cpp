/*
 * Picks the camera in use and converts points between the world and screen pixels. Both
 * conversions measure from the centre of pixelRect and scale by pixelsPerUnit, so each undoes the
 * other while that scale is positive.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace engine {

Camera* Camera::main() {
    if (Camera* tagged = FirstEnabled([](const Camera& camera) { return camera.CompareTag("MainCamera"); }))
        return tagged;
    return FirstEnabled([](const Camera&) { return true; });
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Platform::screenWidth());
    const auto h = static_cast<float>(Platform::screenHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * w;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * h;
    // The edges are clamped, not the width: x 0.5 with width 1 on an 800-pixel screen gives 400 to
    // 800.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * w;
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * h;
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

float Camera::pixelsPerUnit() const {
    if (orthographicSize <= 0.0f) return 0.0f;
    // A viewport 600 pixels high with size 5 gives 60 pixels per unit.
    return pixelRect().height / (2.0f * orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const Vector2 centre = pixelRect().center();
    const float ppu = pixelsPerUnit();
    return {centre.x + (world.x - eye.x) * ppu, centre.y + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const Vector2 centre = pixelRect().center();
    const float ppu = pixelsPerUnit();
    // With no scale to divide by, the answer falls on the camera's own x and y.
    if (ppu <= 0.0f) return {eye.x, eye.y, eye.z + screen.z};
    return {eye.x + (screen.x - centre.x) / ppu, eye.y + (screen.y - centre.y) / ppu, eye.z + screen.z};
}

}  // namespace engine
