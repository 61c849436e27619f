#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace engine {

struct SessionOptions {
    std::string scene{};                     // loaded in the first frame; empty: none
    std::function<void()> registerScenes{};  // runs after the engine reset
    std::uint32_t seed = 20240601;
    // Start of the local clock ("YYYY-MM-DDTHH:MM:SS"), which then moves with frame time; empty:
    // the system clock.
    std::string clock = "2026-01-01T09:00:00";
    std::filesystem::path dataDir{};  // must be set (the headless fixture makes a temporary one)
    std::string language = "en";      // empty: from the locale
    Vector2 screenSize{640.0f, 1136.0f};
};

// One run of the game on a fresh engine: data folder, language, screen, seed, clock and scenes
// set up, the start scene asked for. The window's frame loop drives its frames through it, and so
// does the headless fixture of engine::testing.
class GameSession {
  public:
    explicit GameSession(const SessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame of `seconds`; a fixed clock moves by the same time.
    void Advance(float seconds);
    int frame() const { return frame_; }
    // False when the start scene is not registered (logged).
    bool sceneFound() const { return sceneFound_; }

    // Jumps a fixed clock; false (logged) when the clock is the system's.
    bool AdvanceClock(double seconds);

  private:
    std::unique_ptr<FakeClock> clock_;
    // Summed in full precision: a float frame time cut to whole ticks each frame would drift.
    std::int64_t clockBase_ = 0;
    double clockElapsed_ = 0.0;
    int frame_ = 0;
    bool sceneFound_ = true;
};

}  // namespace engine
