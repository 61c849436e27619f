#pragma once

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace com::quenby::loomcraft {

// Runs an action (or a function and answers its result) inside a reader-writer lock, and leaves the
// lock again also when the action throws.
class ReadWriteLockSlimExtend {
  public:
    template <class Action>
    static decltype(auto) PerformUsingReadLock(std::shared_mutex& lock, Action&& action) {
        std::shared_lock hold(lock);
        return std::invoke(std::forward<Action>(action));
    }

    template <class Action>
    static decltype(auto) PerformUsingWriteLock(std::shared_mutex& lock, Action&& action) {
        std::unique_lock hold(lock);
        return std::invoke(std::forward<Action>(action));
    }

    // The standard lock has no upgradeable mode: the action holds it exclusively, which keeps every
    // guarantee an upgradeable reader has (and may then write) at the price of waiting readers.
    template <class Action>
    static decltype(auto) PerformUsingUpgradeableReadLock(std::shared_mutex& lock, Action&& action) {
        std::unique_lock hold(lock);
        return std::invoke(std::forward<Action>(action));
    }
};

}  // namespace com::quenby::loomcraft
