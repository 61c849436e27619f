/*
 * Checks that threads racing for a singleton's first access all get one object, and that disposing
 * it lets the next access build another. Both tests read counters raised by the service's
 * constructor and init hook. The counters outlive each instance, so the first test disposes and
 * zeroes them before it starts its threads, while the second compares against a count taken
 * midway.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/Singleton.h"

using namespace com::quenby::loomcraft;

namespace {

std::atomic<int> constructed{0};
std::atomic<int> initialised{0};

class SlowService : public Singleton<SlowService> {
  public:
    void OnSingletonInit() override { ++initialised; }

  private:
    friend class com::quenby::loomcraft::SingletonCreator;
    SlowService() {
        ++constructed;
        // Widens the window in which a second thread could slip past an unlocked check.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(SingletonTest, ThreadsRacingForTheFirstAccessShareOneInstance) {
    SlowService::Dispose();
    constructed = 0;
    initialised = 0;
    std::vector<SlowService*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector that is not resized meanwhile, so the slots need
    // no lock; they are read after the joins.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &SlowService::Instance(); });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(constructed.load(), 1);
    EXPECT_EQ(initialised.load(), 1);
    for (SlowService* instance : seen)
        EXPECT_EQ(instance, seen.front());
}

TEST(SingletonTest, DisposeMakesTheNextAccessCreateAfresh) {
    SlowService::Instance();
    const int before = constructed.load();
    SlowService::Instance();
    EXPECT_EQ(constructed.load(), before);
    SlowService::Dispose();
    SlowService::Instance();
    EXPECT_EQ(constructed.load(), before + 1);
}

}  // namespace
