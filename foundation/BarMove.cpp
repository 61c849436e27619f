/*
 * SetBar draws the starting value at once, while SetCnt only moves the target and leaves the
 * drawing to Update.
 */
#include "foundation/BarMove.h"

#include <algorithm>

void BarMove::SetBar(float v, float s, float syoki) {
    SetMaximum(v);
    _jikan_cnt = syoki;
    _jikan_genzai = syoki;
    if (s <= 0.0f) {
        // A step that never arrives would leave the gauge short of its target for good.
        engine::Log::Warning(
            fmt::format("BarMove on {} given a step of {}; it jumps to its targets", name(), s));
        s = v > 0.0f ? v : 1.0f;
    }
    _speed = s;
    cntBar();
}

void BarMove::SetCnt(float v) {
    _jikan_cnt = std::clamp(v, 0.0f, std::max(_jikan_max, 0.0f));
}

void BarMove::Update() {
    if (BarMoveChk()) return;
    if (_jikan_genzai < _jikan_cnt) {
        // The bound stops an overshoot: 9 shown, target 10 and step 3 give 10, not 12, so the
        // equality in BarMoveChk is reached.
        _jikan_genzai = std::min(_jikan_genzai + _speed, _jikan_cnt);
    } else {
        _jikan_genzai = std::max(_jikan_genzai - _speed, _jikan_cnt);
    }
    cntBar();
}
