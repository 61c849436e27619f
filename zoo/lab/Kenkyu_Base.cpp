/*
 * Runs a timed chain: Start queues the first row's method by name, and that method's Enter sets
 * the pose and queues the next one.
 */
#include "zoo/lab/Kenkyu_Base.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

// Keeps a view, not a copy, so the table must outlive the component, and Start needs it to have a
// first row.
Kenkyu_Base::Kenkyu_Base(std::span<const State> states, float firstDelay, std::size_t animators)
    : states_(states), firstDelay_(firstDelay), animators_(animators) {}

void Kenkyu_Base::Start() {
    Invoke(states_.front().name, firstDelay_);
}

void Kenkyu_Base::Enter(int state) {
    const State& now = states_[static_cast<std::size_t>(state)];
    const std::size_t driven = std::min(animators_, _animator.size());
    for (std::size_t i = 0; i < driven; ++i)
        if (engine::Animator* animator = _animator[i].get()) animator->SetInteger(kParameter, now.ugoki);
    Invoke(engine::Random::Range(0, 3) != 0 ? now.next : now.stay, now.delay);
}
