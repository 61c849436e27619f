/*
 * Turns the game's pacing settings into a rate and spends at most one sleep a frame, timed against
 * the schedule kept in start_.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

double FramePacer::FrameRate(int targetFrameRate, int vSyncCount, int refreshRate) {
    const double target = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    if (vSyncCount <= 0 || refreshRate <= 0) return target;
    return std::min(target, static_cast<double>(refreshRate) / vSyncCount);
}

double FramePacer::WaitBeforeFrame(double now, double framesPerSecond) {
    // Written as a negation so that a NaN rate also starts afresh.
    if (!start_ || !(framesPerSecond > 0.0)) {
        start_ = now;
        return 0.0;
    }
    const double interval = 1.0 / framesPerSecond;
    const double due = *start_ + interval;
    if (now >= due) {
        // At 50 frames a second with start_ 1.00, due is 1.02: now 1.03 keeps 1.02, now 1.05
        // restarts from 1.05.
        start_ = now - due < interval ? due : now;
        return 0.0;
    }
    start_ = due;
    return due - now;
}

void FramePacer::Pace(PacingClock& clock, double framesPerSecond) {
    const double wait = WaitBeforeFrame(clock.Now(), framesPerSecond);
    const int milliseconds = static_cast<int>(std::floor(wait * 1000.0));
    if (milliseconds > 0) clock.Sleep(milliseconds);
}

}  // namespace engine
