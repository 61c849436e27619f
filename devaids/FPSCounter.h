#pragma once

#include "engine/core/Math.h"
#include "engine/ui/DebugGuiBehaviour.h"
#include "engine/ui/DebugGuiStyle.h"

// The frame rate of game time in a box in the top-left corner, measured over half-second windows.
class FPSCounter : public engine::DebugGuiBehaviour {
  public:
    int screenLongSide = 0;
    engine::Rect boxRect;
    engine::DebugGuiStyle style;
    int frameCount = 0;
    float elapsedTime = 0.0f;
    double frameRate = 0.0;

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void UpdateUISize();
};
