#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// Removes its object once its picture has left the view of every camera.
class Camera_Out_Destroy : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> _targetRenderer;

    void Update() override;
};
