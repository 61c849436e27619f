#include "app/WindowRun.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/render/DisplayCheck.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturePainters.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/session/GameSession.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {

using engine::InputEvent;
using engine::Key;

// A long stall (a dragged window, a debugger) must not become one giant frame.
constexpr float kLongestFrame = 0.1f;
// While paused the loop sleeps in the event queue; the wait is bounded so a lost wake-up costs little.
constexpr int kIdleWaitMilliseconds = 250;

// The casts count on Key listing letters, digits and function keys in unbroken runs, in SDL's
// order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Reordering Key would silently remap the
// keyboard. A key without a counterpart gives nullopt and Translate drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE:
        // The Android back button acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

class SdlPacingClock final : public engine::PacingClock {
  public:
    double Now() override {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void Sleep(int milliseconds) override { SDL_Delay(static_cast<Uint32>(milliseconds)); }
};

// The refresh rate of the display the window stands on; 0 when it is not known.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

class Window {
  public:
    explicit Window(const LaunchOptions& options) {
        using engine::DisplayCheck;
        const auto environment = DisplayCheck::Environment::OfThisProcess();
        // With no display named, probing SDL's drivers would only add their own complaints.
        sdlStarted_ =
            !DisplayCheck::NothingToOpen(environment) && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        const char* driver = sdlStarted_ ? SDL_GetCurrentVideoDriver() : nullptr;
        const auto problem = DisplayCheck::Problem(environment, driver ? driver : "", SDL_GetError());
        if (problem) {
            std::fprintf(stderr, "mirelund: %s\n", problem->c_str());
            return;
        }
        const int w = std::max(1, static_cast<int>(std::lround(640.0f * options.windowScale)));
        const int h = std::max(1, static_cast<int>(std::lround(1136.0f * options.windowScale)));
        window_ = SDL_CreateWindow("Mirelund", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) {
            std::fprintf(stderr, "mirelund: no window: %s; run with --headless to play without a window\n",
                         SDL_GetError());
            return;
        }
        renderer_ = engine::SdlRenderer::ForWindow(window_);
    }
    ~Window() {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        if (sdlStarted_) SDL_Quit();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // renderer() and size() use the pointer without a check, so call them only once this is true.
    bool ready() const { return renderer_ != nullptr; }
    engine::SdlRenderer& renderer() { return *renderer_; }
    engine::Vector2 size() const { return renderer_->size(); }
    SDL_Window* handle() const { return window_; }

  private:
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

// Converts SDL's mouse position, in window units from the top-left, to render pixels from the
// lower-left. The two sizes differ on high-density displays: with a 480 x 852 window and 960 x
// 1704 pixels, the point (120, 200) becomes (240, 1704 - 400) = (240, 1304).
engine::Vector2 PointerAt(SDL_Window* window, engine::SdlRenderer& renderer, int x, int y) {
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    const engine::Vector2 pixels = renderer.size();
    // The floor of 1 avoids a division by zero if the window reports no size.
    const float sx = pixels.x / static_cast<float>(std::max(windowW, 1));
    const float sy = pixels.y / static_cast<float>(std::max(windowH, 1));
    return {static_cast<float>(x) * sx, pixels.y - static_cast<float>(y) * sy};
}

// The game pauses only while the player cannot see it: the window minimised or hidden, or the
// system putting the app in the background. A window that only loses focus stays in view and plays
// on (its focus events still reach the game). A paused game runs no frames until it comes back.
class Presence {
  public:
    // The window's own flags decide, not the event alone: a window opening may report itself hidden
    // and shown again in one go.
    void Follow(SDL_Window* window) {
        const bool out = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        Set(background_ || out);
    }
    void Background(bool background, SDL_Window* window) {
        background_ = background;
        Follow(window);
    }
    void QuitAsked() { quitAsked_ = true; }
    // Called after each frame: the game has heard what was queued.
    void FrameRan() { pauseHeard_ = away_; }
    // The game heard its pause and nothing waits for a frame.
    bool idle() const { return away_ && pauseHeard_ && !quitAsked_; }

  private:
    void Set(bool away) {
        if (away == away_) return;
        away_ = away;
        pauseHeard_ = false;
        engine::Log::Info(away ? "Window: minimised or hidden; the game pauses"
                               : "Window: back in view; the game resumes");
        engine::Input::Enqueue(InputEvent::Of(away ? InputEvent::Type::Pause : InputEvent::Type::Resume));
    }

    bool background_ = false;
    bool away_ = false;
    bool pauseHeard_ = false;
    bool quitAsked_ = false;
};

void Translate(const SDL_Event& event, Window& window, Presence& presence) {
    switch (event.type) {
        case SDL_QUIT:
            presence.QuitAsked();
            engine::Input::Enqueue(InputEvent::Of(InputEvent::Type::Quit));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            presence.Background(event.type == SDL_APP_WILLENTERBACKGROUND, window.handle());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            engine::Input::Enqueue(InputEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                  : InputEvent::Type::PointerUp,
                PointerAt(window.handle(), window.renderer(), event.button.x, event.button.y), Key::Escape});
            break;
        case SDL_MOUSEMOTION:
            engine::Input::Enqueue(InputEvent::PointerMove(
                PointerAt(window.handle(), window.renderer(), event.motion.x, event.motion.y)));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            const auto key = KeyOf(event.key.keysym.sym);
            if (!key) break;
            engine::Input::Enqueue(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key)
                                                             : InputEvent::KeyUp(*key));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine::Input::Enqueue(InputEvent::Of(InputEvent::Type::FocusGained));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine::Input::Enqueue(InputEvent::Of(InputEvent::Type::FocusLost));
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    presence.Follow(window.handle());
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// The window's icon, as the game's pictures draw it ("Icon"); without a painter the system's own.
void SetIcon(SDL_Window* window) {
    const engine::Painter* painter = engine::PicturePainters::Get().Find("Icon");
    if (!painter) return;
    constexpr int kSize = 64;
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cairo = cairo_create(canvas);
    (*painter)({cairo, "Icon", kSize, kSize});
    cairo_destroy(cairo);
    cairo_surface_flush(canvas);
    // Cairo's pixels are premultiplied: at the icon's soft rim that only darkens it a little.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(canvas), kSize, kSize, 32, cairo_image_surface_get_stride(canvas),
            SDL_PIXELFORMAT_ARGB8888)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    cairo_surface_destroy(canvas);
}

}  // namespace

int RunWindow(const LaunchOptions& options) {
    // Touch reaches us as the mouse SDL makes of it: one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Window window(options);
    if (!window.ready()) return 1;

    engine::SessionOptions setup;
    setup.scene = options.scene.empty() ? scenes::kStartScene : options.scene;
    setup.registerScenes = scenes::RegisterAllScenes;
    setup.seed = options.seed ? *options.seed : std::random_device{}();
    setup.clock = options.clock;
    setup.dataDir = options.dataDir.empty() ? engine::Platform::DefaultDataFolder() : options.dataDir;
    setup.language = options.language;
    setup.screenSize = window.size();
    engine::GameSession session(setup);
    if (!session.sceneFound()) {
        std::fprintf(stderr, "mirelund: no scene \"%s\"\n", options.scene.c_str());
        return 2;
    }
    engine::Graphics::SetRenderer(&window.renderer());
    SetIcon(window.handle());

    int failures = 0;
    Presence presence;
    bool keepAwake = false;
    Uint64 last = SDL_GetPerformanceCounter();
    engine::FramePacer pacer;
    SdlPacingClock clock;
    while (!engine::Engine::quitRequested() && (!options.frames || session.frame() < *options.frames)) {
        // The game's pace, not the display's: a 144 Hz screen does not run it faster.
        const int vSyncCount = engine::Platform::vSyncCount();
        window.renderer().SetVSync(vSyncCount > 0);
        pacer.Pace(clock, engine::FramePacer::FrameRate(engine::Platform::targetFrameRate(), vSyncCount,
                                                        RefreshRate(window.handle())));
        SDL_Event event;
        if (presence.idle() && SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds))
            Translate(event, window, presence);
        while (SDL_PollEvent(&event))
            Translate(event, window, presence);
        if (presence.idle()) {
            last = SDL_GetPerformanceCounter();  // the time away is no frame's time
            continue;
        }
        const engine::Vector2 pixels = window.size();
        engine::Platform::SetScreenSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        if (engine::Platform::keepAwake() != keepAwake) {
            keepAwake = engine::Platform::keepAwake();
            keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds =
            static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        session.Advance(std::clamp(seconds, 0.0f, kLongestFrame));
        presence.FrameRan();
        const bool seriesShot = options.screenshotEvery > 0 && session.frame() % options.screenshotEvery == 0;
        if (!seriesShot) {
            engine::Graphics::RenderFrame();
            continue;
        }
        auto shot = engine::Graphics::RenderAndCapture();
        if (!(shot && shot->Save(options.screenshotDir / fmt::format("frame_{:05}.png", session.frame()))))
            ++failures;
    }
    // The last frame, as the run ends (frame count reached or the window closed).
    if (!options.screenshot.empty()) {
        auto shot = engine::Graphics::RenderAndCapture();
        if (!(shot && shot->Save(options.screenshot))) ++failures;
    }
    engine::Graphics::SetRenderer(nullptr);
    return failures == 0 ? 0 : 1;
}

}  // namespace app
