/*
 * Sets the default orthographic size first and replaces it only on a screen narrower than the
 * design ratio.
 */
#include "foundation/CameraAspectComponents2.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

void CameraAspectComponents2::Awake() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    camera->orthographicSize = DefaultOrthographicSize;
    const float width = static_cast<float>(engine::Platform::screenWidth());
    const float height = static_cast<float>(engine::Platform::screenHeight());
    if (width <= 0.0f || height <= 0.0f || DesignRatioH <= 0.0f) return;
    if (width / height >= DesignRatioW / DesignRatioH) return;
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 0.1f};
    // The size is half the visible height: a screen 640 wide and 1280 high gives 640, so 1280
    // units are visible in height and 640 in width.
    camera->orthographicSize = height / width * static_cast<float>(MaxDesignWidth) * 0.5f;
}
