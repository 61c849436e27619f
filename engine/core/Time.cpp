#include "engine/core/Time.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDefaultFixedDeltaTime = 0.02f;

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() {
    // The number of fixed steps already follows scaled time; each one stands for a whole step.
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
// Float steps grow with the value: from 131072 seconds on they are 1/64 second, about a whole
// frame at 60 per second, so long timers should use timeAsDouble.
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
int Time::frameCount() {
    return State().frameCount;
}
double Time::timeAsDouble() {
    return State().time;
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
double Time::realtimeAsDouble() {
    return State().realtime;
}

// Zero is accepted and stops scaled time; negative or non-finite values are refused.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning(fmt::format("Time: time scale {} refused, keeping {}", scale, State().timeScale));
        return;
    }
    State().timeScale = scale;
}

// A bad dt counts as 0, because a NaN added to a running sum would never leave it; the frame is
// still counted. With dt 0.1 and scale 0.5, unscaled time gains 0.1 and scaled time 0.05.
void Time::BeginFrame(float unscaledDt) {
    auto& s = State();
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.0f) unscaledDt = 0.0f;
    s.unscaledDeltaTime = unscaledDt;
    s.deltaTime = unscaledDt * s.timeScale;
    s.unscaledTime += unscaledDt;
    s.realtime += unscaledDt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) {
    State().inFixedStep = inFixedStep;
}

// Also puts the time scale back to 1 and the fixed step back to its default.
void Time::Reset() {
    State() = TimeState{};
}

}  // namespace engine
