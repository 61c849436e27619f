#pragma once

#include "engine/core/Component.h"

// Keeps the reference width in view on screens narrower than 9:16 by widening the orthographic size.
class CameraAspectComponents2 : public engine::Component {
  public:
    int MaxDesignHeight = 1136;
    int MaxDesignWidth = 640;
    float DesignRatioW = 9.0f;
    float DesignRatioH = 16.0f;
    float DefaultOrthographicSize = 5.0f;

    void Awake() override;
};
