/*
 * Checks the static state of engine::Platform: data folder, language, screen size and the request
 * to quit. The fixture resets Platform around each test and points it at a folder that is not yet
 * made, so a value set here does not reach the next test. Environment variables and the Engine's
 * own state lie outside that reset, so the tests that change them put them back themselves.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "tests/engine/platform/PlatformTestFolder.h"

namespace {

using PlatformTest = DataFolderTest;

TEST_F(PlatformTest, DataFolderIsCreatedOnFirstUse) {
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(engine::Platform::dataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(PlatformTest, ADataFolderThatCannotBeMadeIsLoggedOnce) {
    // A plain file stands where a parent folder would have to be, so "file/data" cannot be made
    // whatever rights the user has.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "in the way";
    engine::Platform::SetDataFolder(folder / "file" / "data");
    for (int use = 0; use < 3; ++use)
        engine::Platform::dataFolder();
    EXPECT_EQ(std::ranges::count_if(log->lines,
                                    [](const std::string& line) {
                                        return line.find("cannot create data folder") != std::string::npos;
                                    }),
              1);
}

TEST_F(PlatformTest, DefaultDataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards
    // savedXdg serves just to tell "was set" from "was not set".
    const std::string keep = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(engine::Platform::DefaultDataFolder(), std::filesystem::path("/srv/data/mirelund"));
    // A relative path is passed over and the folder under HOME is used, whereas "/srv/data" above
    // gives "/srv/data/mirelund".
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    const std::filesystem::path home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(engine::Platform::DefaultDataFolder(), home / ".local/share/mirelund");
    }
    if (savedXdg) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(PlatformTest, LanguageCodesMapToTheFiveLanguages) {
    const std::pair<const char*, engine::SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", engine::SystemLanguage::Chinese},
        {"en_US.UTF-8", engine::SystemLanguage::English},
        {"th", engine::SystemLanguage::Thai},
        {"ja_JP", engine::SystemLanguage::Japanese},
        {"JA", engine::SystemLanguage::Japanese},
        {"de_DE", engine::SystemLanguage::Other},
        {"C", engine::SystemLanguage::Other},
        {"", engine::SystemLanguage::Other},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(engine::Platform::LanguageFromCode(code), expected) << code;
}

TEST_F(PlatformTest, LanguageOverrideWinsOverTheLocale) {
    engine::Platform::SetLanguageOverride("th");
    EXPECT_EQ(engine::Platform::systemLanguage(), engine::SystemLanguage::Thai);
}

TEST_F(PlatformTest, QuitReachesTheEngineInTheNextFrame) {
    engine::Engine::Reset();
    engine::Platform::Quit();
    // Quit leaves a request that the next Step hands on, so the flag is still false here.
    EXPECT_FALSE(engine::Engine::quitRequested());
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(engine::Engine::quitRequested());
    engine::Engine::Reset();
}

TEST_F(PlatformTest, BadScreenSizeIsRefused) {
    engine::Platform::SetScreenSize(720, 1280);
    // A refused size leaves both earlier values standing.
    engine::Platform::SetScreenSize(0, -5);
    EXPECT_EQ(engine::Platform::screenWidth(), 720);
    EXPECT_EQ(engine::Platform::screenHeight(), 1280);
}

}  // namespace
