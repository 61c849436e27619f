/*
 * Runs a state machine over a shared, read-only controller, while parameter values, current state
 * and time belong to each animator. Enabled animators sit in one list, which a hook in the frame's
 * tween phase walks, calling Advance on each. Advance takes at most one transition, moves time
 * forward, fires the events passed on the way and then writes the pose. SetController has to come
 * first: without a state, Advance does nothing and Play only logs a warning.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A frame that jumps far ahead fires each looping event at most this many times.
constexpr int kMaxLoopsPerFrame = 4;

// OnEnable appends to this list and OnDisable removes from it; the hook works on a copy, so an
// animator enabled during a pass first advances in the next one.
std::vector<Ref<Animator>>& Playing() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void InstallHook() {
    // A static's initialiser runs once, so the hook is added once however many animators are
    // enabled.
    static const bool installed = [] {
        Engine::AddHook(FramePhase::Tweens, [] {
            // Events may start or stop animators: walk the ones playing when the pass began. A
            // destroyed one keeps its memory until the end of the frame and reads as not alive.
            static std::vector<Animator*> animators;
            animators.clear();
            for (const auto& animator : Playing())
                animators.push_back(animator.get());
            for (Animator* animator : animators) {
                // Checked again here because an event fired earlier in the pass may have disabled
                // or destroyed this one.
                if (animator && animator->isActiveAndEnabled()) animator->Advance(Time::deltaTime());
            }
        });
        return true;
    }();
    (void)installed;
}

// Needs at least one key, sorted by time. Outside the keys the nearest end value holds. With keys
// at 0 s (x = 0) and 2 s (x = 10), t = 0.5 gives f = 0.25 and x = 2.5.
Vector3 Sample(const std::vector<TransformKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above guarantee a key on both sides of t, so `next - 1` is valid and `next`
    // is not the end.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const TransformKey& key) { return time < key.time; });
    const auto previous = next - 1;
    const float span = next->time - previous->time;
    const float f = span > 0.0f ? (t - previous->time) / span : 1.0f;
    return Vector3::Lerp(previous->value, next->value, f);
}

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // Cleared first, so a null controller or one without states leaves the animator with no
    // current state.
    stateIndex_ = -1;
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters()) {
        // When two parameters share a name, the later one wins.
        values_.insert_or_assign(parameter.name, Value{parameter.type, parameter.defaultValue});
    }
    if (!controller_->states().empty()) Enter(0, 0.0f);
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type,
                                     std::string_view action) {
    const auto it = values_.find(name);
    if (it == values_.end()) {
        Log::Warning(fmt::format("Animator on {}: no parameter {} to {}", this->name(), name, action));
        return nullptr;
    }
    // Bools and triggers both hold 0 or 1 and are interchangeable here; only mixing either with an
    // integer is refused.
    const bool flag = type != AnimatorParameterType::Int;
    const bool isFlag = it->second.type != AnimatorParameterType::Int;
    if (flag != isFlag) {
        Log::Warning(fmt::format("Animator on {}: parameter {} is {}, not {}", this->name(), name,
                                 TypeName(it->second.type), TypeName(type)));
        return nullptr;
    }
    return &it->second;
}

// The quiet lookup: getters turn a missing parameter into 0 or false without a log line.
const Animator::Value* Animator::FindValue(std::string_view name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Int, "set")) v->value = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(name);
    return v ? v->value : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Bool, "set")) v->value = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = FindValue(name);
    return v && v->value != 0;
}

void Animator::SetTrigger(std::string_view name) {
    // The value stays 1 until a transition that names this trigger in its conditions is taken, so
    // it may be set well before it is used.
    if (Value* v = FindValue(name, AnimatorParameterType::Trigger, "trigger")) v->value = 1;
}

const AnimatorState* Animator::state() const {
    if (!controller_ || stateIndex_ < 0) return nullptr;
    return &controller_->states()[static_cast<std::size_t>(stateIndex_)];
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = state();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    // A state of zero length reads as 0, so a transition out of it with a positive exit time does
    // not fire.
    return s && s->length > 0.0f ? time_ / s->length : 0.0f;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int index = controller_ ? controller_->FindStateIndex(stateName) : -1;
    if (layer != 0 || index < 0) {
        Log::Warning(fmt::format("Animator on {}: no state {} on layer {}", name(), stateName, layer));
        return;
    }
    const AnimatorState& target = controller_->states()[static_cast<std::size_t>(index)];
    float seconds = std::max(normalizedTime, 0.0f) * target.length;
    // For a 2 s state, a normalised 1.25 is 2.5 s: a looping state starts at 0.5 s, while a
    // non-looping one keeps 2.5 s and shows its end pose.
    if (target.loop && target.length > 0.0f) seconds = std::fmod(seconds, target.length);
    Enter(index, seconds);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value* v = FindValue(condition.parameter);
    // A missing parameter fails the condition in every mode, IfNot included.
    if (!v) return false;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return v->value != 0;
        case AnimatorConditionMode::IfNot:
            return v->value == 0;
        case AnimatorConditionMode::Equals:
            return v->value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return v->value != condition.threshold;
        case AnimatorConditionMode::Greater:
            return v->value > condition.threshold;
        case AnimatorConditionMode::Less:
            return v->value < condition.threshold;
    }
    return false;
}

bool Animator::TryTransitions() {
    const std::string& current = currentStateName();
    // Transitions from any state are looked at before the current state's own, each in the order
    // they were added; one transition a frame. From any state never re-enters the state it is in,
    // so a pose held in a parameter does not restart every frame.
    for (const bool fromAny : {true, false}) {
        for (const auto& transition : controller_->transitions()) {
            if (transition.from.empty() != fromAny) continue;
            // In the second pass a state may name itself as target, which restarts it.
            if (fromAny ? transition.to == current : transition.from != current) continue;
            if (transition.exitTime && normalizedTime() < *transition.exitTime) continue;
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [this](const auto& c) { return Holds(c); })) {
                continue;
            }
            const int target = controller_->FindStateIndex(transition.to);
            if (target < 0) continue;
            // Only triggers named by the transition being taken are used up; others stay set for a
            // later one.
            for (const auto& condition : transition.conditions) {
                auto it = values_.find(condition.parameter);
                if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger)
                    it->second.value = 0;
            }
            Enter(target, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int stateIndex, float seconds) {
    stateIndex_ = stateIndex;
    time_ = seconds;
    // Events lying exactly on the start time fire only when a state is entered at 0, not after a
    // jump into its middle.
    eventsPending_ = seconds == 0.0f;
    // Posing at once means the new state shows without waiting for the next Advance.
    ApplyPose();
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& s = *state();
    if (s.events.empty()) {
        eventsPending_ = false;
        return;
    }
    const int playing = stateIndex_;
    // Every occurrence in (from, to], and at `from` itself on a state's first frame; a looping
    // state repeats its events each run.
    const bool loops = s.loop && s.length > 0.0f;
    const float end = loops ? to : std::min(to, s.length);
    // Runs count the loops since the state was entered. With length 1 and an event at 0.25, going
    // from 0.9 to 2.3 walks runs 0 to 2 and finds the event at 1.25 and 2.25; the one at 0.25 has
    // already passed.
    const int firstRun = loops ? static_cast<int>(std::floor(from / s.length)) : 0;
    const int lastRun =
        loops ? std::min(static_cast<int>(std::floor(to / s.length)), firstRun + kMaxLoopsPerFrame) : 0;
    std::vector<const AnimationEvent*> due;
    for (int run = firstRun; run <= lastRun; ++run) {
        for (const auto& event : s.events) {
            const float at = static_cast<float>(run) * s.length + event.time;
            if ((at > from || (eventsPending_ && at == from)) && at <= end) due.push_back(&event);
        }
    }
    // Cleared before the handlers run, because a handler that enters a state at 0 sets it again
    // for that state.
    eventsPending_ = false;
    for (const AnimationEvent* event : due) {
        gameObject()->SendMessage(event->function, event->argument);
        // The handler may have changed the state or removed the object: the rest belongs to nobody.
        if (!alive() || !isActiveAndEnabled() || stateIndex_ != playing) return;
    }
}

void Animator::ApplyPose() {
    const AnimatorState* s = state();
    if (!s) return;
    float t = std::max(time_, 0.0f);
    // Only the local t is wrapped or clamped; `time_` keeps growing, which lets exit times above 1
    // work.
    if (s->length > 0.0f) t = s->loop ? std::fmod(t, s->length) : std::min(t, s->length);
    if (!s->frames.empty()) {
        auto frame = std::upper_bound(s->frames.begin(), s->frames.end(), t,
                                      [](float time, const SpriteFrame& f) { return time < f.time; });
        // Picks the last frame that has started: with frames at 0, 0.1 and 0.2, t = 0.15 shows the
        // one at 0.1. Before the first frame's time, the first is shown anyway.
        const std::string& sprite = (frame == s->frames.begin() ? frame : frame - 1)->sprite;
        if (auto* renderer = GetComponent<SpriteRenderer>()) {
            renderer->sprite = sprite;
        } else if (auto* image = GetComponent<Image>()) {
            image->sprite = sprite;
        }
    }
    Transform& tr = transform();
    // An empty track leaves that part of the transform to whoever else sets it.
    if (!s->positionKeys.empty()) tr.localPosition = Sample(s->positionKeys, t);
    if (!s->scaleKeys.empty()) tr.localScale = Sample(s->scaleKeys, t);
    if (!s->rotationKeys.empty()) tr.localRotationZ = Sample(s->rotationKeys, t).x;
}

void Animator::Advance(float seconds) {
    if (!state()) return;
    // Transitions see the time reached in the previous frame, so an exit time passed in this step
    // is acted on in the next.
    TryTransitions();
    // Fetched after the transition check, so this frame's time goes to the new state at its own
    // speed.
    const AnimatorState& s = *state();
    const float from = time_;
    // Clamped at 0: a negative speed holds the pose rather than playing backwards.
    time_ += std::max(seconds * speed * s.speed, 0.0f);
    FireEvents(from, time_);
    // A handler may have disabled or destroyed the animator; if it switched state instead, the new
    // state's pose is written.
    if (alive() && isActiveAndEnabled()) ApplyPose();
}

void Animator::OnEnable() {
    InstallHook();
    Playing().emplace_back(this);
}

void Animator::OnDisable() {
    // Also sweeps out dead references. Running it again from OnDestroy finds nothing more of this
    // animator to remove.
    std::erase_if(Playing(), [this](const Ref<Animator>& a) { return !a || a.get() == this; });
}

void Animator::OnDestroy() {
    OnDisable();
}

}  // namespace engine
