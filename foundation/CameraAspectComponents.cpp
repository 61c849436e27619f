/*
 * Compares the height-to-width ratios of the reference and the screen, and shrinks the viewport
 * along the axis where the screen has room to spare, centred. It runs once in Awake, so a later
 * change of screen size is not followed.
 */
#include "foundation/CameraAspectComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

// To the hundredth, a half going to the even hundredth (the default rounding mode).
float Hundredth(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace

engine::Rect CameraAspectComponents::Viewport(float sizeH, float sizeW, float screenW, float screenH,
                                              engine::Rect current) {
    if (sizeW <= 0.0f || screenW <= 0.0f || screenH <= 0.0f) return current;
    const float t = sizeH / sizeW;
    const float a = screenH / screenW;
    // The screen is too wide, so bars go left and right: 1136 by 640 on a screen 1536 wide and
    // 2048 high gives a width of 0.75 at x 0.12.
    if (t > a) return {Hundredth((1.0f - a / t) * 0.5f), 0.0f, Hundredth(a / t), 1.0f};
    if (t < a) return {0.0f, Hundredth((1.0f - t / a) * 0.5f), 1.0f, Hundredth(t / a)};
    return current;
}

void CameraAspectComponents::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->rect = Viewport(_sizeH, _sizeW, static_cast<float>(engine::Platform::screenWidth()),
                                static_cast<float>(engine::Platform::screenHeight()), camera->rect);
    }
    engine::GameObject::Destroy(this);
}
