/*
 * Decides from three environment variables and the video driver SDL started whether the player can
 * see a window, and words the message when not. Problem treats a driver the player chose as final
 * and otherwise counts a driver that draws into memory as a failure.
 */
#include "engine/render/DisplayCheck.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::string_view kWayOut = "run with --headless to play without a window";

// An unset variable and one set to nothing both give an empty string, so the checks below treat
// them alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Ignores case. The casts are needed because std::tolower is undefined for negative char values.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

DisplayCheck::Environment DisplayCheck::Environment::OfThisProcess() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("SDL_VIDEODRIVER")};
}

bool DisplayCheck::NothingToOpen(const Environment& environment) {
    return environment.display.empty() && environment.waylandDisplay.empty() &&
           environment.videoDriver.empty();
}

bool DisplayCheck::ShowsNothing(std::string_view driver) {
    return SameWord(driver, "offscreen") || SameWord(driver, "dummy");
}

std::optional<std::string> DisplayCheck::Problem(const Environment& environment, std::string_view driver,
                                                 std::string_view sdlError) {
    const bool started = !driver.empty();
    if (!environment.videoDriver.empty()) {
        // A chosen driver that started is accepted even if it shows nothing, which is why this
        // comes before the ShowsNothing test.
        if (started) return std::nullopt;
        return fmt::format("the video driver \"{}\" set in SDL_VIDEODRIVER cannot start: {}; {}",
                           environment.videoDriver, sdlError, kWayOut);
    }
    if (started && !ShowsNothing(driver)) return std::nullopt;
    if (environment.display.empty() && environment.waylandDisplay.empty())
        return fmt::format("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); {}",
                           kWayOut);
    // With both variables set this reads like "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; at least
    // one is set here.
    std::string named;
    if (!environment.display.empty()) named = fmt::format("DISPLAY={}", environment.display);
    if (!environment.waylandDisplay.empty())
        named += fmt::format("{}WAYLAND_DISPLAY={}", named.empty() ? "" : ", ", environment.waylandDisplay);
    // If a driver did start, it is one that draws into memory, so there is no failed start for
    // sdlError to explain and it is left out.
    if (started || sdlError.empty())
        return fmt::format("the display ({}) cannot be opened; {}", named, kWayOut);
    return fmt::format("the display ({}) cannot be opened: {}; {}", named, sdlError, kWayOut);
}

}  // namespace engine
