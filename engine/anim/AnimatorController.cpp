/*
 * Collects parameters, states and transitions through chained calls, each returning the controller
 * itself. Names are stored without checks, so states and transitions can be added in any order; a
 * target name is resolved only when an animator looks it up. The order added still matters: it
 * sets the default state and which transition is tried first.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Int, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue ? 1 : 0});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0});
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    // Frames and keys are looked up by time; keep them in order whatever order the builder used.
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable sorting keeps entries with equal times in the order given, so events that share a
    // time fire in that order.
    std::stable_sort(state.frames.begin(), state.frames.end(), byTime);
    std::stable_sort(state.positionKeys.begin(), state.positionKeys.end(), byTime);
    std::stable_sort(state.scaleKeys.begin(), state.scaleKeys.end(), byTime);
    std::stable_sort(state.rotationKeys.begin(), state.rotationKeys.end(), byTime);
    std::stable_sort(state.events.begin(), state.events.end(), byTime);
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

// A linear search by exact name; of two states with the same name, the first added is found.
int AnimatorController::FindStateIndex(std::string_view name) const {
    const auto it =
        std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == name; });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

}  // namespace engine
