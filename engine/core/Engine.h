#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

// Points in the frame where libraries outside core (UI, physics, audio, tweens, rendering) plug in.
enum class FramePhase {
    AfterInput,       // input consumed, after Start of what is there: UI event dispatch
    FixedStep,        // after each FixedUpdate pass: the physics step
    AfterUpdate,      // after Update and before delayed calls and routines
    Tweens,           // after delayed calls and routines, before LateUpdate
    AfterLateUpdate,  // audio and other per-frame services
    Render,           // after destroyed objects are gone
};

// Owns the frame. One Step runs, in this order: pending scene load, input (pause, focus and quit
// notifications reach every component), Start of new components, UI event dispatch, Start of what
// it woke, fixed steps (none at time scale 0, several when the frame was long), Update, delayed
// calls and routines, tweens, Start of what became active since, LateUpdate, end-of-frame
// routines, destroys, rendering.
class Engine {
  public:
    using Hook = std::function<void()>;

    static void Step(float deltaSeconds);

    // A hook for the process: it stays across Reset (the engine's own systems hook in this way).
    static void AddHook(FramePhase phase, Hook hook);
    // Ends with its owner: not called once the owner is destroyed.
    static void AddHook(FramePhase phase, const Object& owner, Hook hook);
    static void AddResetHook(Hook hook);
    // Hooks that end when the returned subscription goes.
    static Subscription Subscribe(FramePhase phase, Hook hook);
    static Subscription SubscribeReset(Hook hook);

    // A fresh engine for the next test: objects destroyed (with OnDisable and OnDestroy), scenes,
    // listeners, delayed calls, routines, input, time and the quit flag cleared, then reset hooks run.
    static void Reset();

    // Set by a quit notification (the window closed, or the game asked to quit).
    static bool quitRequested();
    static bool inFrame();
};

}  // namespace engine
