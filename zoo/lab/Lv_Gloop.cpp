/*
 * Shows a level as a row of two-sprite stars and, on request, starts a coroutine that bounces the
 * lit ones in turn.
 */
#include "zoo/lab/Lv_Gloop.h"

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/Tween_Poyon.h"

void Lv_Gloop::Awake() {
    _cnt_max = static_cast<int>(_lv_Image.size());
}

void Lv_Gloop::Syoki_Set(int lv, bool poyo) {
    _cnt_max = static_cast<int>(_lv_Image.size());
    // Stored before the coroutine starts, because poyon_Move takes its count from here.
    _lv = lv;
    for (int i = 0; i < _cnt_max; ++i) {
        if (engine::Image* star = _lv_Image[static_cast<std::size_t>(i)].get())
            star->sprite = _on_off[i < lv ? 1 : 0];
    }
    if (poyo) StartCoroutine(poyon_Move());
}

engine::Routine Lv_Gloop::poyon_Move() {
    // A level above the row's length is cut to it: level 7 with 5 bounces runs 5.
    const int last = std::min(_lv, static_cast<int>(_tween_Poyon.size()));
    for (int i = 0; i < last; ++i) {
        co_await engine::WaitForSeconds(kStepSeconds);
        if (Tween_Poyon* bounce = _tween_Poyon[static_cast<std::size_t>(i)].get()) bounce->Move_Start();
    }
}
