#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Stage_Manager;

// Follows the falling player downwards only, in short steps; each finished step lets the ring and
// the backgrounds catch up. Stops for good once the shaft's bottom is in view.
class CameraController : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Stage_Manager> _stage_Manager;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::GameObject> _maskObj;

    bool _move = false;
    float _kyori_max = 2.0f;
    bool _camera_move = false;

    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kLightSeconds = 3.0f;
    static constexpr float kMaskOpenY = -10.0f;

    void Start() override;
    void LateUpdate() override;

    void Stop_Camera() { _camera_move = false; }
    void Light_Open();

  private:
    void Move_End();
};
