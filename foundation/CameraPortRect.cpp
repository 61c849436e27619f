/*
 * Finds the largest viewport of the base shape that fits the screen and places it by the
 * alignment, once in Start. An alignment along the axis that is already filled has no effect, and
 * the current viewport stays.
 */
#include "foundation/CameraPortRect.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

engine::Rect CameraPortRect::Viewport(float baseHeight, float baseWidth, ALIGN align, float screenW,
                                      float screenH, engine::Rect current) {
    if (baseWidth <= 0.0f || screenW <= 0.0f || screenH <= 0.0f) return current;
    const float t = baseHeight / baseWidth;
    const float a = screenH / screenW;
    if (t > a) {
        // A base twice as high as wide on a square screen gives w = 0.5, which starts at x 0.25
        // when centred and at 0.5 for RIGTH.
        const float w = a / t;
        switch (align) {
            case ALIGN::CENTER:
                return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
            case ALIGN::LEFT:
                return {0.0f, 0.0f, w, 1.0f};
            case ALIGN::RIGTH:
                return {1.0f - w, 0.0f, w, 1.0f};
            default:
                return current;
        }
    }
    // Equal shapes come here too with h = 1, so CENTER, UP and DOWN all give the full screen.
    const float h = t / a;
    switch (align) {
        case ALIGN::CENTER:
            return {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
        case ALIGN::UP:
            return {0.0f, 1.0f - h, 1.0f, h};
        case ALIGN::DOWN:
            return {0.0f, 0.0f, 1.0f, h};
        default:
            return current;
    }
}

void CameraPortRect::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    camera->rect =
        Viewport(baseHeight, baseWidth, screenAligh, static_cast<float>(engine::Platform::screenWidth()),
                 static_cast<float>(engine::Platform::screenHeight()), camera->rect);
}
