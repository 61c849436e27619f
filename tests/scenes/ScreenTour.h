#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"

// The screens a player meets, each opened as a player reaches it: the layout test and the developer
// aids' placement test walk the same ones.
namespace screentour {

// A screen as a player meets it: a scene started on a save, then the taps that lead there. A tap
// on "tutorial" follows the tutorial's highlight (or its line) once.
struct Screen {
    const char* name;
    const char* scene;
    std::function<void(SaveData&)> progress;
    std::vector<std::string> taps;
    bool banner = true;  // the banner ad stands at the bottom (the zoo and the laboratory)
};

// A player well into the game: the tutorial done, three areas open, animals in every open area, one
// pen of area 0 empty (the keeper comes), ice in the storage and a capsule thawed.
inline void Played(SaveData& save) {
    save.Opning = true;
    save.Tyuto_Cnt = 23;
    save.ReviewCnt = 1;
    save.Tyuto_Kobetu = {true, true, true, true, true, true, false, false, false};
    save.Stage_Open = 2;
    save.My_Coin = 123456;
    for (int nam = 0; nam < 25; nam += 2) {
        save.Book0_Zoo_Cnt[static_cast<std::size_t>(nam)] = 3;
        save.Book1_Zoo_Cnt[static_cast<std::size_t>(nam)] = 12;
        save.Book2_Zoo_Cnt[static_cast<std::size_t>(nam)] = 1;
    }
    save.Book0_Zoo_Cnt[4] = 26;  // the unicorn, a rare one with the longest names
    save.Book0_Zoo_Cnt[9] = 2;
    save.Zoo_Esa_0 = {0, 20, 20, 20, 20};
    save.Zoo_Esa_1 = {20, 20, 20, 20, 20};
    save.Zoo_Esa_2 = {20, 20, 20, 20, 20};
    save.Book_Kyugo[1] = true;
    save.Book_Kyugo[9] = true;
    save.Mirelund_Box = {110, 240, 330, 150, 200, 280, 310};
    save.Capsule = {240, 0, 0};
    save.Capsule_Time = {0, 0, 0};
}

inline void NewPlayer(SaveData& save) {
    save.Opning = true;
    save.Tyuto_Cnt = 0;
}

// The tutorial's first line in the zoo, where it starts after the opening.
inline void Tutorial(SaveData& save) {
    NewPlayer(save);
    save.Tyuto_Cnt = 1;
}

inline void Chapter(SaveData& save) {
    Played(save);
    save.Syakin_Cnt = 3;
}

// The tutorial step whose line speaks over the area chooser.
inline constexpr int kChooserStep = 7;

inline const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"ZooMain", "Zoo", Played, {}},
        {"ZooArea", "Zoo", Played, {"Btn_Zoo_1"}},
        {"ZooLastArea", "Zoo", Played, {"Btn_Zoo_3"}},
        {"ZooChooser", "Zoo", Played, {"Btn_Tansaku"}},
        {"ZooBookList", "Zoo", Played, {"Btn_Zoo_1", "Btn_Kanban_0_0"}},
        {"ZooBookDetail", "Zoo", Played, {"Btn_Zoo_1", "Btn_Kanban_0_0", "Book_Zoo4"}},
        {"ZooDebt", "Zoo", Played, {"Btn_Syakin"}},
        {"ZooRescueList", "Zoo", Played, {"Btn_Kyugo"}},
        {"ZooRescueDetail", "Zoo", Played, {"Btn_Kyugo", "Text_No"}},
        {"ZooSettings", "Zoo", Played, {"Btn_Cregit"}},
        {"ZooTutorialChooser", "Zoo", Tutorial, {"tutorial", "wait"}},
        {"Labo", "Labo", Played, {}},
        {"LaboStorage", "Labo", Played, {"Btn_Hokanko"}},
        {"LaboEquipment", "Labo", Played, {"Btn_Siryou"}},
        {"LaboOpening", "Labo", Played, {"Btn_Capsule_0", "wait"}},
        {"Tansaku", "Tansaku", Played, {}, false},
        {"TansakuResult", "Tansaku", Played, {"Btn_Exit", "Btn_Message0", "wait"}, false},
        {"Story", "Story", Chapter, {}, false},
        {"Opning", "Opning", NewPlayer, {}, false},
        {"Ending", "Ending", Chapter, {}, false},
    };
    return screens;
}

inline constexpr std::array<const char*, 3> kLanguages = {"zh", "en", "th"};

// Opens a screen on a save of its own, in a language (0 Chinese, 1 English, 2 Thai).
class ScreenTour : public roottest::RootTest {
  protected:
    // Taps the tutorial's highlight or line until it reaches that step.
    void FollowTheTutorialTo(int step) {
        for (int i = 0; i < 80 && SaveData::Instance().Tyuto_Cnt < step; ++i) {
            for (const char* target : {"Btn_Rect", "Serifu_Tap"}) {
                if (game->CentreOf(target)) {
                    game->Click(target);
                    break;
                }
            }
            game->StepSeconds(0.5f);
        }
        ASSERT_EQ(SaveData::Instance().Tyuto_Cnt, step);
    }

    // `screenSize`: the window's, in pixels; `started`: runs once the scene has loaded, before the
    // first second of play.
    void Open(const Screen& s, int language, engine::Vector2 screenSize = {640.0f, 1136.0f},
              const std::function<void()>& started = {}) {
        const std::string code = kLanguages[static_cast<std::size_t>(language)];
        engine::testing::HeadlessOptions options;
        options.scene = s.scene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.language = code;
        options.dataDir = SavedGame([&](SaveData& save) {
            s.progress(save);
            save.My_Language = language;
        });
        options.screenSize = screenSize;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        if (started) started();
        game->StepSeconds(1.0f);
        for (const std::string& tap : s.taps) {
            if (tap == "wait") {
                game->StepSeconds(3.0f);
            } else if (tap == "tutorial") {
                FollowTheTutorialTo(kChooserStep);
            } else {
                ASSERT_TRUE(game->Click(tap)) << s.name << ": no " << tap;
            }
            game->StepSeconds(1.0f);
        }
        // MIRELUND_SCREENS names a folder to keep each screen in, for a look.
        if (const char* folder = std::getenv("MIRELUND_SCREENS")) {
            const std::filesystem::path file =
                std::filesystem::path(folder) / fmt::format("{}_{}.png", s.name, code);
            EXPECT_TRUE(game->Screenshot(file));
        }
    }
    void Open(std::string_view name, int language) {
        for (const Screen& s : Screens()) {
            if (s.name == name) return Open(s, language);
        }
        FAIL() << "no screen " << name;
    }
};

}  // namespace screentour
