#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Fits its camera's viewport to a base shape, pinned to the chosen edge or centred.
class CameraPortRect : public engine::Component {
  public:
    enum class ALIGN { CENTER = 0, UP = 1, DOWN = 2, LEFT = 3, RIGTH = 4 };

    float baseHeight = 1026.0f;
    float baseWidth = 640.0f;
    ALIGN screenAligh = ALIGN::CENTER;

    void Start() override;

    static engine::Rect Viewport(float baseHeight, float baseWidth, ALIGN align, float screenW, float screenH,
                                 engine::Rect current);
};
