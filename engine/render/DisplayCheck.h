#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether a window the player could see has opened. Without a display SDL falls back to drivers
// that draw into memory (offscreen, dummy): unless the player asked for one of those through
// SDL_VIDEODRIVER, that is a game that runs with nothing shown, so it is reported instead.
class DisplayCheck {
  public:
    struct Environment {
        std::string display;         // DISPLAY
        std::string waylandDisplay;  // WAYLAND_DISPLAY
        std::string videoDriver;     // SDL_VIDEODRIVER, the player's own choice
        static Environment OfThisProcess();
    };

    // No display variable and no driver asked for: nothing worth starting SDL's video for.
    static bool NothingToOpen(const Environment& environment);

    // Nothing when `driver` (the video driver SDL started; empty when none started, then
    // `sdlError` says why) shows a window; otherwise the one line that names the problem and the
    // way out.
    static std::optional<std::string> Problem(const Environment& environment, std::string_view driver,
                                              std::string_view sdlError);

    // Drivers that keep every frame in memory.
    static bool ShowsNothing(std::string_view driver);
};

}  // namespace engine
