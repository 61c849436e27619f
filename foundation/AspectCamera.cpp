/*
 * Fits a camera's viewport to a fixed aspect and refits it when the shape of the drawn area
 * changes. Start finds the camera, creates the background camera if none exists and sets the
 * viewport; Update compares the pixel ratio with aspectRate and recalculates on a difference. The
 * background camera is static, so later instances reuse it with the colour its creator gave it.
 */
#include "foundation/AspectCamera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace {

// The engine's cameras draw every sprite; one that looks at an empty corner of the world far from
// every stage draws nothing but its colour.
constexpr engine::Vector3 kNowhere{1.0e7f, 1.0e7f, -10.0f};
constexpr float kBackgroundDepth = -99.0f;

}  // namespace

engine::Rect AspectCamera::Viewport(engine::Vector2 aspect, float screenW, float screenH) {
    // Falls back to the full screen, which also keeps zeros out of the divisions below.
    if (aspect.x <= 0.0f || aspect.y <= 0.0f || screenW <= 0.0f || screenH <= 0.0f) return {0, 0, 1, 1};
    const float b = aspect.y / aspect.x;
    const float n = screenH / screenW;
    // Both ratios are height over width. A 4:3 aspect on 1920 by 1080 gives 0.75 against 0.5625,
    // so w is 0.75 and each side bar takes 0.125.
    if (b > n) {
        const float w = n / b;
        return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
    }
    // On a square screen the same aspect gives h 0.75, with bars of 0.125 above and below.
    const float h = b / n;
    return {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
}

void AspectCamera::Start() {
    aspectRate = aspect.y != 0.0f ? aspect.x / aspect.y : 0.0f;
    _camera = GetComponent<engine::Camera>();
    CreateBackgroundCamera();
    UpdateScreenRate();
}

void AspectCamera::CreateBackgroundCamera() {
    if (_backgroundCamera) return;
    engine::GameObject* object = engine::GameObject::Create("Background Color Camera");
    object->transform().localPosition = kNowhere;
    auto* camera = object->AddComponent<engine::Camera>();
    camera->depth = kBackgroundDepth;
    camera->backgroundColor = backgroundColor;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->orthographicSize = 0.001f;
    _backgroundCamera = camera;
}

void AspectCamera::UpdateScreenRate() {
    if (!_camera) return;
    _camera->rect = Viewport(aspect, static_cast<float>(engine::Platform::screenWidth()),
                             static_cast<float>(engine::Platform::screenHeight()));
}

void AspectCamera::Update() {
    if (!_camera) return;
    const engine::Rect pixels = _camera->pixelRect();
    // Without this check a viewport of no height would make the ratio a division by zero.
    if (pixels.height <= 0.0f) return;
    if (pixels.width / pixels.height != aspectRate) UpdateScreenRate();
}
