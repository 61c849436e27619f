/*
 * Checks visibility every frame; without a renderer it disables itself, so the warning does not
 * repeat each frame.
 */
#include "foundation/Camera_Out_Destroy.h"

#include "engine/core/GameObject.h"

void Camera_Out_Destroy::Update() {
    if (!_targetRenderer) {
        engine::Log::Warning(fmt::format("Camera_Out_Destroy on {} has no picture to watch", name()));
        SetEnabled(false);
        return;
    }
    if (!_targetRenderer->isVisible()) engine::GameObject::Destroy(gameObject());
}
