#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Keeps its camera at a fixed aspect by a centred viewport, with one shared camera behind it that
// fills the bars with a colour.
class AspectCamera : public engine::Component {
  public:
    engine::Vector2 aspect{4.0f, 3.0f};
    engine::Color backgroundColor = engine::Color::black();
    float aspectRate = 0.0f;
    engine::Ref<engine::Camera> _camera;
    static inline engine::Ref<engine::Camera> _backgroundCamera;

    void Start() override;
    void Update() override;

    static engine::Rect Viewport(engine::Vector2 aspect, float screenW, float screenH);

  private:
    void CreateBackgroundCamera();
    void UpdateScreenRate();
};
