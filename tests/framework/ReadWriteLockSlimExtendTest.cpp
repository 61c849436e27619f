/*
 * Checks that the three lock helpers run their action while holding the lock, pass its result back
 * and release the lock even if the action throws. For each mode the action probes the lock from
 * another thread, and a second probe follows after a throwing action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <shared_mutex>
#include <stdexcept>

#include "framework/prefs/ReadWriteLockSlimExtend.h"

using com::quenby::loomcraft::ReadWriteLockSlimExtend;

namespace {

// What another thread can take of the lock at this moment.
struct OthersMay {
    bool read;
    bool write;
};

// Uses a separate thread because trying a std::shared_mutex the calling thread already holds is
// undefined. get() waits for the answer, so the action goes on only after the probe has let go.
OthersMay Probe(std::shared_mutex& lock) {
    return std::async(std::launch::async,
                      [&lock] {
                          OthersMay may{lock.try_lock_shared(), false};
                          // The shared lock is given back before the exclusive one is tried, or
                          // the probe would block itself.
                          if (may.read) lock.unlock_shared();
                          may.write = lock.try_lock();
                          if (may.write) lock.unlock();
                          return may;
                      })
        .get();
}

enum class Mode { Read, Write, Upgradeable };

int Perform(Mode mode, std::shared_mutex& lock, const std::function<int()>& action) {
    switch (mode) {
        case Mode::Read:
            return ReadWriteLockSlimExtend::PerformUsingReadLock(lock, action);
        case Mode::Write:
            return ReadWriteLockSlimExtend::PerformUsingWriteLock(lock, action);
        case Mode::Upgradeable:
            return ReadWriteLockSlimExtend::PerformUsingUpgradeableReadLock(lock, action);
    }
    return -1;
}

struct Case {
    Mode mode;
    bool othersMayRead;
};

TEST(ReadWriteLockSlimExtendTest, ActionRunsInsideTheLockAndTheLockIsLeftAfterAThrow) {
    // The upgradeable mode shuts out other readers just as writing does; only the read mode lets
    // them in.
    const Case cases[] = {{Mode::Read, true}, {Mode::Write, false}, {Mode::Upgradeable, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::shared_mutex lock;
        OthersMay during{};
        EXPECT_EQ(Perform(c.mode, lock,
                          [&] {
                              during = Probe(lock);
                              return 7;
                          }),
                  7);
        EXPECT_EQ(during.read, c.othersMayRead);
        EXPECT_FALSE(during.write) << "nobody writes while an action holds the lock";

        // Uses the same lock again, so it also relies on the first call having released it.
        EXPECT_THROW(Perform(c.mode, lock, []() -> int { throw std::runtime_error("action failed"); }),
                     std::runtime_error);
        const OthersMay after = Probe(lock);
        EXPECT_TRUE(after.read);
        EXPECT_TRUE(after.write) << "a throwing action still leaves the lock";
    }
}

}  // namespace
