/*
 * Checks how DisplayCheck judges whether anyone can see the window, from plain values alone: the
 * environment, the driver that SDL started and SDL's error text. No window is opened, so the cases
 * also run on a machine without a display. A table covers the message for each situation, and a
 * second test covers when trying SDL is pointless.
 */
#include "engine/render/DisplayCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DisplayCheck;

struct DisplayCase {
    const char* name;
    // Holds DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER, in that order.
    DisplayCheck::Environment environment;
    std::string driver;  // what SDL started; empty: none
    std::string sdlError;
    std::vector<std::string> says;  // empty: the window is fine
};

TEST(DisplayCheckTest, AWindowNobodyCanSeeIsReportedInOneLineWithTheWayOut) {
    // The offscreen driver is a problem when SDL fell back to it and fine when SDL_VIDEODRIVER
    // asked for it, so the driver alone does not decide. Its name counts in capitals too.
    const DisplayCase cases[] = {
        {"no display at all",
         {"", "", ""},
         "",
         "",
         {"neither DISPLAY nor WAYLAND_DISPLAY is set", "--headless"}},
        {"SDL fell back to memory",
         {"", "", ""},
         "offscreen",
         "",
         {"neither DISPLAY nor WAYLAND_DISPLAY", "--headless"}},
        {"the same in capitals", {"", "", ""}, "Offscreen", "", {"--headless"}},
        {"an X display that does not answer",
         {":99", "", ""},
         "offscreen",
         "",
         {"DISPLAY=:99", "--headless"}},
        {"both named, nothing opened",
         {":99", "wayland-9", ""},
         "",
         "No available video device",
         {"DISPLAY=:99, WAYLAND_DISPLAY=wayland-9", "No available video device", "--headless"}},
        {"a driver asked for that cannot start",
         {"", "", "nonesuch"},
         "",
         "nonesuch not available",
         {"\"nonesuch\" set in SDL_VIDEODRIVER", "nonesuch not available", "--headless"}},
        {"X", {":0", "", ""}, "x11", "", {}},
        {"Wayland", {"", "wayland-0", ""}, "wayland", "", {}},
        {"a console display SDL found itself", {"", "", ""}, "KMSDRM", "", {}},
        // The player's own choice is honoured, even one that shows nothing.
        {"offscreen asked for", {"", "", "offscreen"}, "offscreen", "", {}},
        {"dummy asked for", {":0", "", "dummy"}, "dummy", "", {}},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = DisplayCheck::Problem(c.environment, c.driver, c.sdlError);
        // Works in both directions: a message where none is due fails the case as well.
        ASSERT_EQ(problem.has_value(), !c.says.empty());
        if (!problem) continue;
        EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
        for (const std::string& words : c.says)
            EXPECT_NE(problem->find(words), std::string::npos) << *problem;
    }
}

TEST(DisplayCheckTest, SdlIsNotProbedWhenNothingNamesADisplayOrADriver) {
    EXPECT_TRUE(DisplayCheck::NothingToOpen({"", "", ""}));
    EXPECT_FALSE(DisplayCheck::NothingToOpen({":0", "", ""}));
    EXPECT_FALSE(DisplayCheck::NothingToOpen({"", "wayland-0", ""}));
    // A named driver is reason enough to try SDL, because kmsdrm draws to the console without
    // either display variable.
    EXPECT_FALSE(DisplayCheck::NothingToOpen({"", "", "kmsdrm"}));
}

}  // namespace
