#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/GameObject.h"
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
constexpr double kFixedEpsilon = 1e-9;

struct HookEntry {
    bool onReset = false;
    FramePhase phase = FramePhase::AfterInput;
    Engine::Hook hook;
};

struct EngineState {
    std::map<int, HookEntry> hooks;
    int nextHookId = 1;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
    bool inFrame = false;
};

EngineState& State() {
    static EngineState state;
    return state;
}

void RunHooks(FramePhase phase) {
    auto hooks = State().hooks;  // a hook may add or remove hooks
    for (auto& [id, entry] : hooks) {
        if (!entry.onReset && entry.phase == phase) entry.hook();
    }
}

void Notify(const InputEvent& event) {
    using Type = InputEvent::Type;
    auto& world = World::Get();
    switch (event.type) {
        case Type::Pause:
            world.ForEachLiveComponent([](Component& c) { c.OnApplicationPause(true); });
            break;
        case Type::Resume:
            world.ForEachLiveComponent([](Component& c) { c.OnApplicationPause(false); });
            break;
        case Type::FocusGained:
            world.ForEachLiveComponent([](Component& c) { c.OnApplicationFocus(true); });
            break;
        case Type::FocusLost:
            world.ForEachLiveComponent([](Component& c) { c.OnApplicationFocus(false); });
            break;
        case Type::Quit:
            if (State().quitRequested) break;
            State().quitRequested = true;
            world.ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
            break;
        default:
            break;
    }
}

void RunFixedSteps() {
    auto& state = State();
    const double step = Time::fixedDeltaTime();
    state.fixedAccumulator += Time::deltaTime();
    if (state.fixedAccumulator > kMaxFixedTimePerFrame) state.fixedAccumulator = kMaxFixedTimePerFrame;
    while (state.fixedAccumulator + kFixedEpsilon >= step) {
        state.fixedAccumulator -= step;
        Time::SetInFixedStep(true);
        World::Get().RunPass(World::Pass::FixedUpdate);
        RunHooks(FramePhase::FixedStep);
        Time::SetInFixedStep(false);
    }
}

}  // namespace

void Engine::Step(float deltaSeconds) {
    auto& state = State();
    if (state.inFrame) {
        Log::Error("Engine::Step called inside a frame; ignored");
        return;
    }
    state.inFrame = true;
    Time::BeginFrame(deltaSeconds);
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
    world.FlushDestroys();
    RunHooks(FramePhase::Render);
    state.inFrame = false;
}

int Engine::AddHook(FramePhase phase, Hook hook) {
    const int id = State().nextHookId++;
    State().hooks.emplace(id, HookEntry{false, phase, std::move(hook)});
    return id;
}

int Engine::AddResetHook(Hook hook) {
    const int id = State().nextHookId++;
    State().hooks.emplace(id, HookEntry{true, FramePhase::AfterInput, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    State().hooks.erase(id);
}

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
    auto hooks = state.hooks;
    for (auto& [id, entry] : hooks) {
        if (entry.onReset) entry.hook();
    }
}

bool Engine::quitRequested() {
    return State().quitRequested;
}

bool Engine::inFrame() {
    return State().inFrame;
}

}  // namespace engine
