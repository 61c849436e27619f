/*
 * Sets up and tears down one run on process-wide engine state. The constructor resets that state,
 * applies the options, then registers scenes before looking up the start scene. Each frame steps
 * the engine first and sets the fake clock afterwards, so code inside a frame sees the time
 * reached before it.
 */
#include "engine/session/GameSession.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr const char* kFallbackStart = "2026-01-01T00:00:00";

}  // namespace

GameSession::GameSession(const SessionOptions& options) {
    UiSystem::Install();
    Engine::Reset();
    Platform::Reset();
    Platform::SetDataFolder(options.dataDir);
    if (!options.language.empty()) Platform::SetLanguageOverride(options.language);
    Platform::SetScreenSize(static_cast<int>(options.screenSize.x), static_cast<int>(options.screenSize.y));
    PlayerPrefs::Reload();
    Random::InitState(options.seed);

    if (!options.clock.empty()) {
        auto start = LocalDateTime::Parse(options.clock);
        if (!start) {
            Log::Error(fmt::format("Session: \"{}\" is not a date and time; the clock starts at {}",
                                   options.clock, kFallbackStart));
            start = LocalDateTime::Parse(kFallbackStart);
        }
        clock_ = std::make_unique<FakeClock>(*start);
        clockBase_ = *start;
    }

    if (options.registerScenes) options.registerScenes();
    // Asking for no scene leaves sceneFound_ true; it turns false only for a name that is not
    // registered.
    if (options.scene.empty()) return;
    sceneFound_ = SceneManager::HasScene(options.scene);
    if (!sceneFound_) {
        Log::Error(fmt::format("Session: no scene \"{}\"", options.scene));
        return;
    }
    SceneManager::LoadScene(options.scene);
}

GameSession::~GameSession() {
    // The engine is reset first, while the session's clock and platform settings are still in
    // place for whatever that reset runs.
    Engine::Reset();
    PlayerPrefs::Reload();
    clock_.reset();
    Platform::Reset();
}

void GameSession::Advance(float seconds) {
    Engine::Step(seconds);
    ++frame_;
    if (!clock_) return;
    clockElapsed_ += seconds;
    // Set from the whole sum, not stepped, so rounding to ticks happens once per reading and never
    // adds up.
    clock_->Set(clockBase_ + std::llround(clockElapsed_ * static_cast<double>(Clock::kTicksPerSecond)));
}

bool GameSession::AdvanceClock(double seconds) {
    if (!clock_) {
        Log::Warning("Session: the clock is the system's and cannot be moved");
        return false;
    }
    // The jump goes into the base as well, or the next Advance would undo it. With base 09:00:00
    // and 10 s elapsed, a jump of 3600 s moves the base to 10:00:00 and the clock to 10:00:10.
    clockBase_ += Clock::FromSeconds(seconds);
    clock_->Advance(seconds);
    return true;
}

}  // namespace engine
