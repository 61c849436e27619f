#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// The running routines of every component, stepped in start order. A routine may stop itself or
// others while it runs, so frames are only freed when nothing is executing inside them.
class RoutineScheduler {
  public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    // phase None: the routine step after delayed calls; EndOfFrame: after LateUpdate.
    void Step(RoutineWait::Kind phase);
    void Clear();

  private:
    struct Entry {
        int id = 0;
        Ref<Component> owner;            // null once the owner is destroyed
        const Component* key = nullptr;  // the owner, only ever compared
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    void Resume(std::size_t index);
    void StopEntry(Entry& entry);
    void Purge();

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int stepping_ = 0;
};

}  // namespace engine
