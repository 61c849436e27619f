/*
 * Runs a GameSession frame by frame and feeds it scripted input. The helpers put events into the
 * Input queue, and Step advances the session over them. Releases that belong one frame later wait
 * in nextFrame_ until Step has run a frame. The offscreen renderer is made at the first capture
 * and kept for later ones.
 */
#include "engine/testing/HeadlessGame.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/TemporaryAssetDir.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

HeadlessGame::HeadlessGame(HeadlessOptions options) {
    // Listens before the session exists, so that messages from its setup reach log_ too. The
    // lambda holds `this`, which is sound because the class cannot be copied or moved.
    logListener_ = Log::Listen([this](std::string_view text, std::string_view, LogLevel level) {
        log_.push_back({level, std::string(text)});
    });
    if (options.dataDir.empty()) {
        options.dataDir = MakeTemporaryFolder("mirelund");
        // Owned only when the folder was made here: a folder given by the caller is never deleted,
        // and an empty path never reaches remove_all.
        ownsDataDir_ = !options.dataDir.empty();
    }
    dataDir_ = options.dataDir;
    session_ = std::make_unique<GameSession>(options);
    // Has to exist before the Step below, or events sent while the start scene loads would be
    // missed.
    analytics_ = std::make_unique<AnalyticsRecorder>();
    Step();
}

HeadlessGame::~HeadlessGame() {
    // Graphics holds a plain pointer, which would dangle once renderer_ is destroyed; another
    // renderer set there is left alone.
    if (renderer_ && Graphics::renderer() == renderer_.get()) Graphics::SetRenderer(nullptr);
    // The session goes first, while the log listener still records, and before its data folder is
    // removed.
    session_.reset();
    analytics_.reset();
    logListener_.Cancel();
    if (ownsDataDir_) {
        std::error_code error;
        std::filesystem::remove_all(dataDir_, error);
    }
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        session_->Advance(kFrameSeconds);
        // Queued after Advance, so they count for the next frame: a click's press is seen in frame
        // 1 and its release in frame 2.
        for (const InputEvent& event : nextFrame_)
            Input::Enqueue(event);
        nextFrame_.clear();
    }
}

void HeadlessGame::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. The small subtraction keeps a
    // quotient such as 30.000002 from becoming 31 frames.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4f)));
}

Vector2 HeadlessGame::ToScreen(Vector2 reference) const {
    return Letterbox::Current().ToScreen(reference);
}

void HeadlessGame::Queue(const InputEvent& event) {
    Input::Enqueue(event);
}

void HeadlessGame::QueuePointer(InputEvent::Type type, Vector2 reference) {
    Input::Enqueue(InputEvent{type, ToScreen(reference), Key::Escape});
}

void HeadlessGame::Press(Vector2 reference) {
    QueuePointer(InputEvent::Type::PointerDown, reference);
    Step();
}

void HeadlessGame::Move(Vector2 reference) {
    QueuePointer(InputEvent::Type::PointerMove, reference);
    Step();
}

void HeadlessGame::Release(Vector2 reference) {
    QueuePointer(InputEvent::Type::PointerUp, reference);
    Step();
}

// The last move has i == frames and so lands on `to` before the release. With `frames` at 0 the
// loop is skipped and nothing is divided by zero.
void HeadlessGame::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

std::optional<Vector2> HeadlessGame::CentreOf(std::string_view objectName) const {
    GameObject* object = GameObject::Find(objectName);
    if (!object) return std::nullopt;
    // A canvas rectangle is already in reference units; a world position has to go through the
    // camera to the screen and back through the letter-box. Without a main camera a world object
    // has no centre.
    if (const auto* element = object->GetComponent<RectTransform>()) return element->canvasRect().center();
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
    return Letterbox::Current().ToReference(screen.xy());
}

bool HeadlessGame::QueueClick(std::string_view objectName) {
    const std::optional<Vector2> centre = CentreOf(objectName);
    if (!centre) {
        Log::Error(fmt::format("HeadlessGame: no active object \"{}\" to click", objectName));
        return false;
    }
    QueuePointer(InputEvent::Type::PointerDown, *centre);
    // The release point is fixed now, so it matches the press even if the object moves or vanishes
    // in between.
    nextFrame_.push_back(InputEvent{InputEvent::Type::PointerUp, ToScreen(*centre), Key::Escape});
    return true;
}

bool HeadlessGame::Click(std::string_view objectName) {
    if (!QueueClick(objectName)) return false;
    Step(2);
    return true;
}

void HeadlessGame::QueueKeyPress(Key key) {
    Input::Enqueue(InputEvent::KeyDown(key));
    nextFrame_.push_back(InputEvent::KeyUp(key));
}

void HeadlessGame::PressKey(Key key) {
    Input::Enqueue(InputEvent::KeyDown(key));
    Step();
    Input::Enqueue(InputEvent::KeyUp(key));
    Step();
}

void HeadlessGame::SetPaused(bool paused) {
    Input::Enqueue(InputEvent::Of(paused ? InputEvent::Type::Pause : InputEvent::Type::Resume));
    Step();
}

void HeadlessGame::SetFocus(bool focused) {
    Input::Enqueue(InputEvent::Of(focused ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost));
    Step();
}

void HeadlessGame::Quit() {
    Input::Enqueue(InputEvent::Of(InputEvent::Type::Quit));
    Step();
}

bool HeadlessGame::quitRequested() const {
    return Engine::quitRequested();
}

void HeadlessGame::AdvanceClock(double seconds) {
    session_->AdvanceClock(seconds);
}

std::int64_t HeadlessGame::clockTicks() const {
    return Clock::NowTicks();
}

bool HeadlessGame::LogContains(std::string_view fragment) const {
    for (const LogLine& line : log_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<Texture> HeadlessGame::Capture() {
    const int w = Platform::screenWidth();
    const int h = Platform::screenHeight();
    // A changed screen size needs a new renderer. Replacing the old one leaves no pointer behind,
    // since each capture puts the previous renderer back.
    if (!renderer_ || renderer_->size() != Vector2(static_cast<float>(w), static_cast<float>(h))) {
        renderer_ = SdlRenderer::Offscreen(w, h);
    }
    if (!renderer_) return nullptr;
    Renderer* previous = Graphics::renderer();
    Graphics::SetRenderer(renderer_.get());
    auto shot = Graphics::RenderAndCapture();
    Graphics::SetRenderer(previous);
    return shot;
}

bool HeadlessGame::Screenshot(const std::filesystem::path& file) {
    auto shot = Capture();
    // False both when nothing could be captured and when saving failed.
    return shot && shot->Save(file);
}

}  // namespace engine::testing
