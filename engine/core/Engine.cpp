/*
 * Runs the frame loop and the hooks other libraries attach to it. Step drives the world,
 * schedulers and hook phases in a fixed order, while one shared EngineState holds the hook list,
 * the fixed-step remainder and the quit and in-frame flags. Regular and reset hooks live in the
 * same list and are told apart by a flag. Removal only marks an entry while hooks are running, and
 * the list is swept when the outermost run ends.
 */
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Input.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A long hitch runs at most this much physics time, so the game does not spiral.
constexpr double kMaxFixedTimePerFrame = 1.0 / 3.0;
// Rounding can leave the accumulator a hair below a full step; this tolerance lets that step run
// now instead of a frame late.
constexpr double kFixedEpsilon = 1e-9;

struct HookEntry {
    int id = 0;
    bool onReset = false;
    FramePhase phase = FramePhase::AfterInput;
    Engine::Hook hook;
    // Set for a hook that ends with an object.
    std::shared_ptr<const Object::LifeToken> owner;
    bool removed = false;
};

struct EngineState {
    // In the order they were added. Entries stay put while hooks run (a hook may add or remove
    // hooks); removed ones are swept out once nothing runs.
    std::vector<std::unique_ptr<HookEntry>> hooks;
    int running = 0;
    int nextHookId = 1;
    // Scaled time not yet simulated, carried from one frame to the next.
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
    bool inFrame = false;
};

// A function-local static is built on first use, so hooks can be added even during static
// initialisation of other source files.
EngineState& State() {
    static EngineState state;
    return state;
}

int AddEntry(bool onReset, FramePhase phase, Engine::Hook hook, const Object* owner) {
    auto& state = State();
    auto entry = std::make_unique<HookEntry>();
    entry->id = state.nextHookId++;
    entry->onReset = onReset;
    entry->phase = phase;
    entry->hook = std::move(hook);
    // The shared token outlives the owner, so RunEntries can still read its alive flag after the
    // object is gone.
    if (owner) entry->owner = owner->lifeToken();
    state.hooks.push_back(std::move(entry));
    return state.hooks.back()->id;
}

// Hooks added while these run wait for the next time; removed ones do not run again.
template <class Wanted>
void RunEntries(Wanted&& wanted) {
    auto& state = State();
    // A counter rather than a flag, because a hook may start another run; only the outermost one
    // may erase entries, or the indices of the outer loop would shift.
    ++state.running;
    const std::size_t count = state.hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pointer stays valid if a hook adds entries and the vector reallocates, since each
        // entry is held by its own unique_ptr.
        HookEntry* entry = state.hooks[i].get();
        if (entry->removed || !wanted(*entry)) continue;
        if (entry->owner && !entry->owner->alive) {
            entry->removed = true;
            continue;
        }
        Guarded(entry->hook, [] { return std::string("Frame hook"); });
    }
    if (--state.running == 0) std::erase_if(state.hooks, [](const auto& e) { return e->removed; });
}

void RunHooks(FramePhase phase) {
    RunEntries([phase](const HookEntry& e) { return !e.onReset && e.phase == phase; });
}

void Notify(const InputEvent& event) {
    using Type = InputEvent::Type;
    auto& world = World::Get();
    switch (event.type) {
        case Type::Pause:
            world.ForEachLiveComponent([](Component& c) {
                GuardedCallback(c, "OnApplicationPause", [&] { c.OnApplicationPause(true); });
            });
            break;
        case Type::Resume:
            world.ForEachLiveComponent([](Component& c) {
                GuardedCallback(c, "OnApplicationPause", [&] { c.OnApplicationPause(false); });
            });
            break;
        case Type::FocusGained:
            world.ForEachLiveComponent([](Component& c) {
                GuardedCallback(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(true); });
            });
            break;
        case Type::FocusLost:
            world.ForEachLiveComponent([](Component& c) {
                GuardedCallback(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(false); });
            });
            break;
        case Type::Quit:
            // A repeated quit event is ignored until Reset clears the flag, so components hear of
            // quitting once.
            if (State().quitRequested) break;
            State().quitRequested = true;
            world.ForEachLiveComponent([](Component& c) {
                GuardedCallback(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
            });
            break;
        default:
            break;
    }
}

// Spends the frame's scaled time in whole fixed steps and keeps the rest. With a step of 0.02 and
// a frame of 0.05 starting from zero, two steps run and 0.01 is carried over. A one-second hitch
// is cut to a third of a second: 16 steps run, and the time above the cap is dropped.
void RunFixedSteps() {
    auto& state = State();
    const double step = Time::fixedDeltaTime();
    state.fixedAccumulator += Time::deltaTime();
    if (state.fixedAccumulator > kMaxFixedTimePerFrame) state.fixedAccumulator = kMaxFixedTimePerFrame;
    while (state.fixedAccumulator + kFixedEpsilon >= step) {
        state.fixedAccumulator -= step;
        // Raised around both the FixedUpdate pass and the physics hooks, so both count as inside
        // the fixed step.
        Time::SetInFixedStep(true);
        World::Get().RunPass(World::Pass::FixedUpdate);
        RunHooks(FramePhase::FixedStep);
        Time::SetInFixedStep(false);
    }
}

}  // namespace

void Engine::Step(float deltaSeconds) {
    auto& state = State();
    // A hook or component calling Step would otherwise run a second frame within the first.
    if (state.inFrame) {
        Log::Error("Engine::Step called inside a frame; ignored");
        return;
    }
    state.inFrame = true;
    Time::BeginFrame(deltaSeconds);
    // The load comes before input, so this frame's events reach the components of the new scene.
    SceneManager::ProcessPendingLoad();
    for (const InputEvent& event : Input::BeginFrame())
        Notify(event);
    auto& world = World::Get();
    // A press in the frame a scene arrives must find its screens started, as their Update would;
    // what a press wakes starts right after it.
    world.RunStarts();
    RunHooks(FramePhase::AfterInput);
    world.RunStarts();
    RunFixedSteps();
    world.RunPass(World::Pass::Update);
    RunHooks(FramePhase::AfterUpdate);
    InvokeScheduler::Get().RunDue();
    RoutineScheduler::Get().Step(RoutineWait::Kind::None);
    RunHooks(FramePhase::Tweens);
    // What woke during Update, delayed calls or routines starts in this frame too.
    world.RunStarts();
    world.RunPass(World::Pass::LateUpdate);
    RunHooks(FramePhase::AfterLateUpdate);
    RoutineScheduler::Get().Step(RoutineWait::Kind::EndOfFrame);
    // Destroyed objects go before the Render hooks run, so nothing drawn this frame belongs to
    // them.
    world.FlushDestroys();
    RunHooks(FramePhase::Render);
    state.inFrame = false;
}

void Engine::AddHook(FramePhase phase, Hook hook) {
    AddEntry(false, phase, std::move(hook), nullptr);
}

void Engine::AddHook(FramePhase phase, const Object& owner, Hook hook) {
    AddEntry(false, phase, std::move(hook), &owner);
}

void Engine::AddResetHook(Hook hook) {
    // The phase is only a filler: RunHooks skips entries marked onReset, whatever their phase.
    AddEntry(true, FramePhase::AfterInput, std::move(hook), nullptr);
}

namespace {

// Finds the entry by id, not by pointer, so ending a subscription whose entry was already swept
// does nothing. Inside a running hook it only marks the entry, and RunEntries erases it later.
Subscription Removing(int id) {
    return Subscription([id] {
        for (auto& entry : State().hooks) {
            if (entry->id == id) entry->removed = true;
        }
        if (State().running == 0) std::erase_if(State().hooks, [](const auto& e) { return e->removed; });
    });
}

}  // namespace

Subscription Engine::Subscribe(FramePhase phase, Hook hook) {
    return Removing(AddEntry(false, phase, std::move(hook), nullptr));
}

Subscription Engine::SubscribeReset(Hook hook) {
    return Removing(AddEntry(true, FramePhase::AfterInput, std::move(hook), nullptr));
}

// The world is cleared first, so OnDisable and OnDestroy run before the schedulers, input and time
// are reset, and whatever they schedule is cleared as well. Reset hooks come last and see a fresh
// engine. The hook list and its id counter are kept.
void Engine::Reset() {
    auto& state = State();
    World::Get().Clear();
    RoutineScheduler::Get().Clear();
    InvokeScheduler::Get().Clear();
    SceneManager::Reset();
    Input::Reset();
    Time::Reset();
    Random::InitState(Random::kDefaultSeed);
    state.fixedAccumulator = 0.0;
    state.quitRequested = false;
    state.inFrame = false;
    RunEntries([](const HookEntry& e) { return e.onReset; });
}

bool Engine::quitRequested() {
    return State().quitRequested;
}

bool Engine::inFrame() {
    return State().inFrame;
}

}  // namespace engine
