#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace engine {

// Local date-time as 100 ns ticks since 0001-01-01 00:00 (the form the save record stores).
// Tests swap the source for a FakeClock.
class Clock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks of 1970-01-01 00:00, the Unix epoch.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    using Source = std::function<std::int64_t()>;

    static std::int64_t NowTicks();
    static void SetSource(Source source);
    static void ResetSource();  // back to the system's local time

    static std::int64_t SystemLocalTicks();
    static constexpr std::int64_t FromSeconds(double seconds) {
        return static_cast<std::int64_t>(seconds * kTicksPerSecond);
    }
    static constexpr double ToSeconds(std::int64_t ticks) {
        return static_cast<double>(ticks) / kTicksPerSecond;
    }
    // Whole seconds from `from` to `to`, truncated towards zero; ticks too far apart to subtract
    // give the longest span of that sign instead of wrapping round.
    static constexpr std::int64_t SecondsBetween(std::int64_t from, std::int64_t to) {
        std::int64_t ticks{};
        if (__builtin_sub_overflow(to, from, &ticks))
            ticks = to > from ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
        return ticks / kTicksPerSecond;
    }
};

// A clock for tests: installs itself as the source while it lives and moves only when told.
class FakeClock {
  public:
    explicit FakeClock(std::int64_t startTicks = Clock::kUnixEpochTicks);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(double seconds) { ticks_ += Clock::FromSeconds(seconds); }
    void Set(std::int64_t ticks) { ticks_ = ticks; }
    std::int64_t ticks() const { return ticks_; }

  private:
    std::int64_t ticks_;
};

}  // namespace engine
