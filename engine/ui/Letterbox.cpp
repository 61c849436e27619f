/*
 * Fits the reference space into a screen as one scale and an offset, which then map rectangles to
 * the screen and points back.
 */
#include "engine/ui/Letterbox.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {

Letterbox Letterbox::Fit(Vector2 screen) {
    Letterbox fit;
    // Scale stays 1 here, so ToReference can still divide by it.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return fit;
    fit.scale = std::min(screen.x / kReference.x, screen.y / kReference.y);
    // A 1280 x 1136 screen gives scale 1 and an x offset of 320.
    fit.offset = {(screen.x - kReference.x * fit.scale) / 2, (screen.y - kReference.y * fit.scale) / 2};
    return fit;
}

Letterbox Letterbox::Current() {
    return Fit({static_cast<float>(Platform::screenWidth()), static_cast<float>(Platform::screenHeight())});
}

Rect Letterbox::ToScreen(const Rect& reference) const {
    const Vector2 corner = ToScreen(Vector2(reference.x, reference.y));
    return Rect(corner.x, corner.y, reference.width * scale, reference.height * scale);
}

Vector2 Letterbox::ToReference(Vector2 screen) const {
    if (scale <= 0.0f) return screen;
    return (screen - offset) / scale;
}

}  // namespace engine
