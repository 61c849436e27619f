/*
 * Runs position and scale tweens from one shared list. Start records the target's current value
 * and appends an entry; the frame hook then calls StepAll, which eases each live entry, writes the
 * result to the transform and runs completions last. Handles carry just an id that is looked up in
 * the list, so a handle to a finished tween matches nothing. Killing marks an entry dead, and the
 * next StepAll removes it.
 */
#include "engine/anim/Tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

enum class Property { LocalPosition, LocalScale };

// One entry of the list. Entries stay in starting order, so when two tweens drive the same axis of
// one property, the later one writes last and wins.
struct Running {
    int id = 0;
    Ref<GameObject> target;
    Property property = Property::LocalPosition;
    Vector3 from;
    Vector3 to;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Tween::kDefaultEase;
    unsigned axes = static_cast<unsigned>(TweenAxes::All);
    int startFrame = 0;
    std::function<void()> onComplete;
    // Set instead of erasing at once, so Kill never shifts entries; lookups and counts skip dead
    // ones.
    bool dead = false;
};

struct TweenState {
    std::vector<Running> running;
    // Starts at 1 because id 0 is the empty handle.
    int nextId = 1;
};

TweenState& State() {
    static TweenState state;
    return state;
}

void HookIntoFrameOnce() {
    // The static initialiser runs once per process, so the list is stepped once a frame however
    // many tweens start. The reset hook drops tweens left over when the engine resets.
    static const bool hooked = [] {
        Engine::AddHook(FramePhase::Tweens, [] { Tween::StepAll(); });
        Engine::AddResetHook([] { Tween::Clear(); });
        return true;
    }();
    (void)hooked;
}

Vector3& Field(GameObject& object, Property property) {
    auto& transform = object.transform();
    return property == Property::LocalPosition ? transform.localPosition : transform.localScale;
}

// Interpolates the whole vector but writes just the chosen axes, so an X tween and a Y tween can
// share one property without overwriting each other.
void Apply(Running& tween, float progress) {
    GameObject* object = tween.target.get();
    if (!object) return;
    Vector3& field = Field(*object, tween.property);
    const Vector3 value = Vector3::Lerp(tween.from, tween.to, progress);
    if (tween.axes & static_cast<unsigned>(TweenAxes::X)) field.x = value.x;
    if (tween.axes & static_cast<unsigned>(TweenAxes::Y)) field.y = value.y;
    if (tween.axes & static_cast<unsigned>(TweenAxes::Z)) field.z = value.z;
}

TweenHandle Start(GameObject* target, Property property, Vector3 to, float seconds, Ease ease,
                  TweenAxes axes) {
    // The empty handle returned here has id 0, which matches no entry, so chaining OnComplete onto
    // it is harmless.
    if (!target || !target->alive()) {
        Log::Warning("Tween: no target object; nothing started");
        return {};
    }
    // NaN and infinity are caught too; with either, progress would never reach 1 and the tween
    // would never end.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning(fmt::format("Tween on '{}': duration {} taken as 0", target->name(), seconds));
        seconds = 0.0f;
    }
    HookIntoFrameOnce();
    auto& state = State();
    Running tween;
    tween.id = state.nextId++;
    tween.target = target;
    tween.property = property;
    // Taken now, not at the first step: a tween that starts while another is moving the object
    // begins from the value reached so far.
    tween.from = Field(*target, property);
    tween.to = to;
    tween.seconds = seconds;
    tween.ease = ease;
    tween.axes = static_cast<unsigned>(axes);
    tween.startFrame = Time::frameCount();
    state.running.push_back(std::move(tween));
    return TweenHandle(state.running.back().id);
}

Running* FindRunning(int id) {
    for (auto& t : State().running) {
        if (t.id == id && !t.dead) return &t;
    }
    return nullptr;
}

}  // namespace

// Replaces any callback set earlier. If the tween has ended or been killed, the callback is
// dropped without being called.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Running* tween = FindRunning(id_)) tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(const Object& owner, std::function<void()> callback) {
    return OnComplete(OwnedBy(owner, std::move(callback)));
}

TweenHandle Tween::MoveLocal(GameObject* target, Vector3 to, float seconds, Ease ease, TweenAxes axes) {
    return Start(target, Property::LocalPosition, to, seconds, ease, axes);
}

TweenHandle Tween::ScaleLocal(GameObject* target, Vector3 to, float seconds, Ease ease, TweenAxes axes) {
    return Start(target, Property::LocalScale, to, seconds, ease, axes);
}

void Tween::Kill(TweenHandle handle) {
    if (Running* tween = FindRunning(handle.id())) tween->dead = true;
}

void Tween::Kill(GameObject* target) {
    for (auto& t : State().running) {
        if (t.target.get() == target) t.dead = true;
    }
}

bool Tween::IsRunning(TweenHandle handle) {
    const Running* tween = FindRunning(handle.id());
    // The target is tested as well, because an entry whose object is gone stays in the list until
    // the next StepAll.
    return tween && tween->target;
}

int Tween::runningCount() {
    return static_cast<int>(std::count_if(State().running.begin(), State().running.end(),
                                          [](const Running& t) { return !t.dead && t.target; }));
}

void Tween::StepAll() {
    auto& state = State();
    const float dt = Time::deltaTime();
    const int frame = Time::frameCount();
    std::vector<std::function<void()>> completions;
    // By index: a completion may start new tweens, which wait for the next frame.
    const std::size_t count = state.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& tween = state.running[i];
        if (tween.dead) continue;
        if (!tween.target) {
            tween.dead = true;  // its object is gone: no completion
            continue;
        }
        // A tween started during this frame holds its start value until the next one.
        if (tween.startFrame >= frame) continue;
        tween.elapsed += dt;
        // With 0.25 s of 0.5 s elapsed, t is 0.5, which OutQuad turns into 0.75 of the way. A zero
        // duration skips the division and ends on its first step, even when dt is 0.
        const float t = tween.seconds > 0.0f ? tween.elapsed / tween.seconds : 1.0f;
        if (t < 1.0f) {
            Apply(tween, EaseValue(tween.ease, t));
            continue;
        }
        // Lands exactly on the target value, whatever amount the last frame ran past the end.
        Apply(tween, 1.0f);
        tween.dead = true;
        // Moved out because the entry is erased before the callbacks run. Killing this tween from
        // another completion in the same frame therefore comes too late to stop it.
        if (tween.onComplete) completions.push_back(std::move(tween.onComplete));
    }
    // Erased before the callbacks, which can then start, kill or clear tweens freely: no loop over
    // the list is active and finished tweens no longer count as running.
    std::erase_if(state.running, [](const Running& t) { return t.dead; });
    for (auto& completion : completions)
        completion();
}

void Tween::Clear() {
    // Leaves nextId alone, so handles from before the clear cannot match a tween started later.
    State().running.clear();
}

}  // namespace engine
