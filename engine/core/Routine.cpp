/*
 * Suspends and resumes coroutines through the wait record in their promise. Each awaiter writes
 * what it waits for, Ready tests that against the clocks and the phase, and Step clears it and
 * resumes. An awaited child hangs from its parent's promise, so Ready and Step both recurse down
 * that chain. Step does not test the wait itself, so Ready must have said yes first.
 */
#include "engine/core/Routine.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace engine {

// Once this returns, the coroutine stands at its final suspend and counts as done, so an awaiting
// parent carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    LogEscapedException("Routine");
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    child.resume();
    if (child.done()) return false;  // finished without waiting: go straight on
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, Time::frameCount(), nullptr};
    // Emptying the awaiter's handle passes ownership to the promise; otherwise both destructors
    // would destroy the same frame.
    parent.promise().child = std::exchange(child, {});
    return true;
}

bool Routine::Ready(Handle handle, RoutineWait::Kind phase) {
    const auto& wait = handle.promise().wait;
    const bool endOfFrame = phase == RoutineWait::Kind::EndOfFrame;
    switch (wait.kind) {
        case RoutineWait::Kind::Child: {
            auto child = handle.promise().child;
            return child && (child.done() || Ready(child, phase));
        }
        case RoutineWait::Kind::EndOfFrame:
            return endOfFrame;
        case RoutineWait::Kind::None:
            return !endOfFrame;
        case RoutineWait::Kind::Seconds:
            return !endOfFrame && Time::timeAsDouble() >= wait.until;
        case RoutineWait::Kind::SecondsRealtime:
            return !endOfFrame && Time::realtimeAsDouble() >= wait.until;
        case RoutineWait::Kind::NextFrame:
            // Strictly greater: a wait begun in frame 7 is over from frame 8, even if it is tested
            // again during frame 7.
            return !endOfFrame && Time::frameCount() > wait.frame;
        case RoutineWait::Kind::Until:
            return !endOfFrame && Time::frameCount() > wait.frame && (!wait.predicate || wait.predicate());
    }
    return false;
}

void Routine::Step(Handle handle) {
    auto& promise = handle.promise();
    if (promise.wait.kind == RoutineWait::Kind::Child && promise.child) {
        if (!promise.child.done()) Step(promise.child);
        // The child may have suspended again during its step; the parent then stays where it is.
        if (!promise.child.done()) return;
        promise.child.destroy();
        promise.child = {};
    }
    // Cleared before resuming, because the coroutine may record its next wait inside resume() and
    // a later reset would wipe it.
    promise.wait = RoutineWait{};
    handle.resume();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::Seconds, Time::timeAsDouble() + seconds, Time::frameCount(), nullptr};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::SecondsRealtime, Time::realtimeAsDouble() + seconds,
                                   Time::frameCount(), nullptr};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0.0, Time::frameCount(), nullptr};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, Time::frameCount(), nullptr};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, Time::frameCount(), std::move(predicate)};
}

}  // namespace engine
