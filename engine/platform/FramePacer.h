#pragma once

#include <optional>

namespace engine {

// What pacing needs of time: a steady clock in seconds and a sleep in whole milliseconds. The
// window gives SDL's counter and delay; tests give a clock that moves only when slept on.
class PacingClock {
  public:
    virtual ~PacingClock() = default;
    virtual double Now() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

// Keeps a window's frames to a frame rate without spinning: before each frame it sleeps once, until
// one interval after the previous frame's start on a fixed schedule, so that a frame woken a little
// late is followed by a shorter wait and the rate holds on average. A frame later than a whole
// interval is not made up by a burst: the schedule starts again from it.
class FramePacer {
  public:
    // The desktop's pace when the game names none, the same as the phones it was made for.
    static constexpr int kDefaultFrameRate = 60;

    // Frames a second for what the game asked: its target frame rate (the default when 0 or below);
    // with vertical sync on (syncs a frame above 0) no more than the display's refresh rate
    // (0: not known) divided by the syncs a frame.
    static double FrameRate(int targetFrameRate, int vSyncCount, int refreshRate);

    // Seconds to wait before the frame that could start at `now`; remembers the frame's start.
    double WaitBeforeFrame(double now, double framesPerSecond);
    // Sleeps that long on the clock (in whole milliseconds, never longer than asked).
    void Pace(PacingClock& clock, double framesPerSecond);

  private:
    std::optional<double> start_;  // where the previous frame stands on the schedule
};

}  // namespace engine
