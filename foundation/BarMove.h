#pragma once

#include "foundation/Bar.h"

// A gauge whose shown value walks towards its target a fixed step a frame (the stamina gauge);
// `_jikan_cnt` is the target here.
class BarMove : public Bar {
  public:
    float _jikan_genzai = 0.0f;  // the value shown
    float _speed = 0.0f;         // value units a frame

    void Update() override;
    // Maximum v, step s a frame, shown value and target syoki.
    void SetBar(float v, float s, float syoki);
    // The new target, clamped to the gauge; the frames walk there.
    void SetCnt(float v);
    bool BarMoveChk() const { return _jikan_genzai == _jikan_cnt; }

  private:
    void cntBar() { DrawValue(_jikan_genzai); }
};
