/*
 * Keeps started coroutine frames in one vector and resumes those whose wait is over. Start takes
 * over the frame and runs it to its first wait at once; Step then drives it until it ends, is
 * stopped, or its owner is gone or inactive. Stopping only marks an entry while its frame
 * executes, and stepping_ holds back Purge so that indices stay put during nested calls.
 */
#include "engine/core/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    GameObject* object = owner.gameObject();
    if (!owner.alive() || !object || !object->activeInHierarchy()) {
        Log::Error(fmt::format("Routine not started: object '{}' is inactive or destroyed", owner.name()));
        return {};
    }
    const int id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(&owner), &owner, routine.Release(), false, false});
    ++stepping_;  // a routine started from inside another must not shift the entries under it
    Resume(entries_.size() - 1);
    --stepping_;
    if (stepping_ == 0) Purge();
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(std::size_t index) {
    entries_[index].running = true;
    Routine::Handle handle = entries_[index].handle;
    Routine::Step(handle);
    // The vector may have grown while the routine ran: look the entry up again.
    Entry& entry = entries_[index];
    entry.running = false;
    // A stop asked for during the run could not free the frame, so it is freed here, as is one
    // that ran to its end.
    if (entry.stopped || handle.done()) StopEntry(entry);
}

void RoutineScheduler::StopEntry(Entry& entry) {
    entry.stopped = true;
    // Destroying a coroutine while it executes is undefined, so a running frame is left for Resume
    // to free; an empty handle is already gone.
    if (entry.running || !entry.handle) return;
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e.id == handle.id) StopEntry(e);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.key == &owner) StopEntry(e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

void RoutineScheduler::Step(RoutineWait::Kind phase) {
    ++stepping_;
    // Routines started during the pass lie past count and wait for the next Step, as Start has
    // already run them once.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.stopped) continue;
        Component* owner = entry.owner.get();
        GameObject* object = owner ? owner->gameObject() : nullptr;
        if (!owner || !object || !object->activeInHierarchy()) {
            StopEntry(entry);
            continue;
        }
        if (Routine::Ready(entry.handle, phase)) Resume(i);
    }
    --stepping_;
    if (stepping_ == 0) Purge();
}

void RoutineScheduler::Purge() {
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.running && !e.handle; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
    entries_.clear();
}

}  // namespace engine
