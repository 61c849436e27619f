#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// A bounce of a UI rectangle: up to End_scale and back to Start_scale, Speed seconds each way.
// Message boxes, coin counters and level stars use it to catch the eye.
class Tween_Poyon : public engine::Component {
  public:
    float Speed = 1.0f;
    float Start_scale = 1.0f;
    float End_scale = 2.0f;
    engine::Ref<engine::RectTransform> _targetRect;

    void Start() override;
    // A bounce started while one runs runs beside it on the same rectangle.
    void Move_Start();

  private:
    void TakeOwnRect();
};
