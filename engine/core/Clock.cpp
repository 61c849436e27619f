/*
 * Reads the current time through a replaceable source and falls back to the system's local time
 * while none is set.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

Clock::Source& CurrentSource() {
    static Clock::Source source;
    return source;
}

}  // namespace

std::int64_t Clock::SystemLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t utcTicks = sinceEpoch / 100;
    // tm_gmtoff is in seconds east of UTC: two hours ahead adds 7200 * 10,000,000 ticks.
    return kUnixEpochTicks + utcTicks + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t Clock::NowTicks() {
    const auto& source = CurrentSource();
    return source ? source() : SystemLocalTicks();
}

void Clock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

void Clock::ResetSource() {
    CurrentSource() = nullptr;
}

FakeClock::FakeClock(std::int64_t startTicks) : ticks_(startTicks) {
    // The source holds this object's address, so the clock must stay in place while installed.
    Clock::SetSource([this] { return ticks_; });
}

FakeClock::~FakeClock() {
    Clock::ResetSource();
}

}  // namespace engine
