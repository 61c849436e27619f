/*
 * Scales a rectangle's object to End_scale and, once that tween completes, starts a second one
 * back to Start_scale.
 */
#include "foundation/Tween_Poyon.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"

void Tween_Poyon::Start() {
    TakeOwnRect();
}

void Tween_Poyon::TakeOwnRect() {
    // A rectangle that is already set is kept.
    if (!_targetRect) _targetRect = GetComponent<engine::RectTransform>();
}

void Tween_Poyon::Move_Start() {
    // A bounce may be asked for in the frame the component was made, before its Start.
    TakeOwnRect();
    if (!_targetRect) {
        engine::Log::Warning(fmt::format("Tween_Poyon on {} has no rectangle to bounce", name()));
        return;
    }
    engine::Ref<engine::GameObject> target(_targetRect->gameObject());
    const engine::Vector3 back(Start_scale, Start_scale, 0.0f);
    const float seconds = Speed;
    // The callback captures its values and not the component, so later changes to Speed or
    // Start_scale don't affect a running bounce.
    engine::Tween::ScaleLocal(target.get(), {End_scale, End_scale, 0.0f}, seconds)
        .OnComplete([target, back, seconds] {
            if (target) engine::Tween::ScaleLocal(target.get(), back, seconds);
        });
}
