#pragma once

namespace engine {

// The one game clock. Scaled time (deltaTime, time) stops at timeScale 0; unscaled time and the
// real-time counter keep running. Engine::Step advances it; game code only reads it (and the scale).
class Time {
  public:
    static float deltaTime();  // scaled; inside FixedUpdate it is fixedDeltaTime (steps run in scaled time)
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since the engine started
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();

    // Full-precision clocks for timers that must not drift over long sessions.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();

    // Engine use: one frame of dt real seconds; inFixedStep switches deltaTime to the fixed step.
    static void BeginFrame(float unscaledDt);
    static void SetInFixedStep(bool inFixedStep);
    static void Reset();
};

}  // namespace engine
