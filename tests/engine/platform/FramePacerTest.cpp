#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FramePacer;

// Time moves only when the pacer sleeps or a frame works; each sleep may overrun, as real ones do.
class FakePacingClock final : public engine::PacingClock {
  public:
    double Now() override {
        ++reads;
        return now;
    }
    void Sleep(int milliseconds) override {
        ++sleeps;
        now += milliseconds / 1000.0 + oversleep;
    }

    double now = 100.0;
    double oversleep = 0.0;
    int reads = 0;
    int sleeps = 0;
};

struct RateCase {
    int target;
    int vSyncCount;
    int refreshRate;
    double expected;
};

TEST(FramePacerTest, TheFrameRateIsTheTargetOrSixtyAndNoFasterThanTheSyncsAllow) {
    const RateCase cases[] = {
        {-1, 1, 144, 60.0},  // a fast display with vertical sync still runs at sixty
        {-1, 1, 120, 60.0}, {-1, 1, 60, 60.0},   {-1, 0, 144, 60.0},   {0, 0, 0, 60.0},
        {60, 0, 144, 60.0},  // the frame-rate display's own setting
        {30, 1, 144, 30.0}, {120, 0, 60, 120.0}, {120, 1, 144, 120.0}, {120, 1, 60, 60.0},
        {-1, 2, 60, 30.0},  {-1, 1, 0, 60.0},    {-1, -3, 144, 60.0},
    };
    for (const RateCase& c : cases)
        EXPECT_DOUBLE_EQ(FramePacer::FrameRate(c.target, c.vSyncCount, c.refreshRate), c.expected)
            << c.target << " " << c.vSyncCount << " " << c.refreshRate;
}

// Runs frames that each work `work` seconds; returns the frames' start times.
std::vector<double> RunFrames(FramePacer& pacer, FakePacingClock& clock, int frames, double fps,
                              double work) {
    std::vector<double> starts;
    for (int i = 0; i < frames; ++i) {
        pacer.Pace(clock, fps);
        starts.push_back(clock.now);
        clock.now += work;
    }
    return starts;
}

TEST(FramePacerTest, FramesStartOneIntervalApartWithOneSleepEachAndNoSpinning) {
    for (const double oversleep : {0.0, 0.0004, 0.0009}) {
        FramePacer pacer;
        FakePacingClock clock;
        clock.oversleep = oversleep;
        const std::vector<double> starts = RunFrames(pacer, clock, 601, 60.0, 0.002);
        EXPECT_NEAR(starts.back() - starts.front(), 10.0, 0.002)
            << "600 intervals of a sixtieth, " << oversleep;
        for (std::size_t i = 1; i < starts.size(); ++i) {
            EXPECT_GT(starts[i] - starts[i - 1], 1.0 / 60.0 - 0.002) << i;
            EXPECT_LT(starts[i] - starts[i - 1], 1.0 / 60.0 + 0.002) << i;
        }
        EXPECT_EQ(clock.reads, 601) << "one look at the clock a frame";
        EXPECT_EQ(clock.sleeps, 600) << "one sleep a frame";
    }
}

TEST(FramePacerTest, WhatTheDisplayWouldAllowDoesNotSpeedTheGameUp) {
    FramePacer pacer;
    FakePacingClock clock;
    const double fps = FramePacer::FrameRate(-1, 1, 144);
    const std::vector<double> starts = RunFrames(pacer, clock, 145, fps, 0.001);
    EXPECT_NEAR(starts.back() - starts.front(), 144.0 / 60.0, 0.002);
}

TEST(FramePacerTest, ALateFrameIsFollowedByAShorterWaitAndAStallByNoBurst) {
    FramePacer pacer;
    FakePacingClock clock;
    RunFrames(pacer, clock, 10, 60.0, 0.001);
    // A frame that works 5 ms beyond its interval: the next one starts at once and the one after
    // it keeps the schedule.
    const double scheduled = clock.now - 0.001 + 1.0 / 60.0;
    clock.now = scheduled + 0.005;
    const std::vector<double> late = RunFrames(pacer, clock, 2, 60.0, 0.001);
    EXPECT_DOUBLE_EQ(late[0], scheduled + 0.005);
    EXPECT_NEAR(late[1], scheduled + 1.0 / 60.0, 0.001);
    // A stall of half a second: the frames after it are spaced as before, none crowd in to catch up.
    clock.now += 0.5;
    const std::vector<double> after = RunFrames(pacer, clock, 5, 60.0, 0.001);
    for (std::size_t i = 1; i < after.size(); ++i)
        EXPECT_NEAR(after[i] - after[i - 1], 1.0 / 60.0, 0.001) << i;
}

TEST(FramePacerTest, AChangeOfRateTakesEffectAtTheNextFrame) {
    FramePacer pacer;
    FakePacingClock clock;
    RunFrames(pacer, clock, 5, 60.0, 0.001);
    const std::vector<double> slower = RunFrames(pacer, clock, 4, 30.0, 0.001);
    for (std::size_t i = 1; i < slower.size(); ++i)
        EXPECT_NEAR(slower[i] - slower[i - 1], 1.0 / 30.0, 0.001) << i;
}

}  // namespace
