#pragma once

#include <any>
#include <vector>

namespace com::quenby::loomcraft {

using EventParams = std::vector<std::any>;

// A bus callback: one method of one object, taking (combined key, parameters). Two callbacks are
// equal when they call the same method on the same object, so a listener can unsubscribe with a
// freshly made one.
class OnEvent {
  public:
    template <auto Method, class C>
    static OnEvent Of(C* target) {
        return OnEvent(target, [](void* self, int key, const EventParams& param) {
            (static_cast<C*>(self)->*Method)(key, param);
        });
    }

    void operator()(int key, const EventParams& param) const { mThunk(mTarget, key, param); }
    bool operator==(const OnEvent& other) const = default;

  private:
    using Thunk = void (*)(void* target, int key, const EventParams& param);
    OnEvent(void* target, Thunk thunk) : mTarget(target), mThunk(thunk) {}

    void* mTarget;
    Thunk mThunk;
};

}  // namespace com::quenby::loomcraft
