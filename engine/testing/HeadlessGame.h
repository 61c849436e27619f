#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/OpenURLRecorder.h"
#include "engine/session/GameSession.h"

namespace engine {
class GameObject;
class SdlRenderer;
class Texture;
}  // namespace engine

namespace engine::testing {

// The session's own options; an empty data folder means a fresh temporary one, removed with the game.
using HeadlessOptions = SessionOptions;

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine without a window, one fixed 1/60 s frame a step: boots a scene in its own data
// folder with a fixed seed and clock, and lets a test (or a scripted run) press, drag and release
// at reference points (640 x 1136, origin lower-left), click objects by name, move the clock,
// read the log, the analytics events and the links the game asked to open (no browser starts while
// it lives), and take screenshots.
class HeadlessGame {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Resets the engine, sets everything up and runs the first frame (the start scene loads in it).
    explicit HeadlessGame(HeadlessOptions options = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    int frame() const { return session_->frame(); }
    bool sceneFound() const { return session_->sceneFound(); }

    // Each queues its event and runs one frame.
    void Press(Vector2 reference);
    void Move(Vector2 reference);
    void Release(Vector2 reference);
    // Press, `frames` moves along the line, release: frames + 2 frames in all.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // Press in one frame, release in the next, at the centre of the active object of that name
    // (a UI element or a world object seen by the main camera). False (and logged) if there is none.
    bool Click(std::string_view objectName);
    void PressKey(Key key);
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    void Quit();
    bool quitRequested() const;

    // Without running a frame (scripted input feeds a frame's events, then steps).
    void Queue(const InputEvent& event);
    void QueuePointer(InputEvent::Type type, Vector2 reference);
    bool QueueClick(std::string_view objectName);
    // Key down now, up in the next frame.
    void QueueKeyPress(Key key);

    // Jumps the local clock, as if the game had been closed for that long.
    void AdvanceClock(double seconds);
    std::int64_t clockTicks() const;

    const std::vector<LogLine>& logLines() const { return log_; }
    bool LogContains(std::string_view fragment) const;
    void ClearLog() { log_.clear(); }
    const std::vector<Analytics::Event>& analyticsEvents() const { return analytics_->events(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Every link OpenURL accepted since the game started, in order.
    const std::vector<std::string>& openedLinks() const { return links_.Opened(); }

    // Reference point to screen pixels and back, through the letter-box of the screen size.
    Vector2 ToScreen(Vector2 reference) const;
    // Where a click on that object lands, in reference units; null when no active object has the name.
    std::optional<Vector2> CentreOf(std::string_view objectName) const;

    // Draws the current state offscreen at the screen size.
    std::unique_ptr<Texture> Capture();
    bool Screenshot(const std::filesystem::path& file);

  private:
    // First in, last out: a link opened while the scene is set up or torn down is caught too.
    OpenURLRecorder links_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::vector<LogLine> log_;
    Subscription logListener_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<AnalyticsRecorder> analytics_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<InputEvent> nextFrame_;  // releases of clicks
};

}  // namespace engine::testing
