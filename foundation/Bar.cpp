/*
 * Converts a value into the bar's x scale; Awake has to run before SetBar, because the scale per
 * unit is derived from the width Awake reads off the bar.
 */
#include "foundation/Bar.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void Bar::Awake() {
    _memori_width = _objBar ? _objBar->transform().localScale.x : 0.0f;
}

void Bar::SetBar(float v) {
    SetMaximum(v);
}

void Bar::SetMaximum(float v) {
    _jikan_max = v;
    if (v > 0.0f) {
        // With a full scale of 2 and a maximum of 100 each unit is worth 0.02, so a value of 50
        // draws at 1.
        _memori_up = _memori_width / v;
        return;
    }
    engine::Log::Warning(fmt::format("Gauge on {} given a maximum of {}; it stays empty", name(), v));
    _memori_up = 0.0f;
}

void Bar::SetCnt(float v) {
    _jikan_cnt = v < 0.0f ? 0.0f : std::min(v, _jikan_max);
    cntBar();
}

void Bar::DrawValue(float value) {
    if (!_objBar) return;
    engine::Vector3& scale = _objBar->transform().localScale;
    scale = {_memori_up * value, scale.y, 0.0f};
}
