#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Letter- or pillar-boxes its camera to the portrait reference once, as the scene starts, and
// then removes itself.
class CameraAspectComponents : public engine::Component {
  public:
    float _sizeH = 1136.0f;
    float _sizeW = 640.0f;

    void Awake() override;

    // The viewport for a screen of that size; the current one when the shapes agree.
    static engine::Rect Viewport(float sizeH, float sizeW, float screenW, float screenH,
                                 engine::Rect current);
};
