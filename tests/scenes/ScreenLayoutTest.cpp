#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/scenes/ScreenCheck.h"
#include "texts/Language_Other.h"
#include "zoo/lab/Ice_Open_Manager.h"

namespace {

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
void Played(SaveData& save) {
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

void NewPlayer(SaveData& save) {
    save.Opning = true;
    save.Tyuto_Cnt = 0;
}

// The tutorial's first line in the zoo, where it starts after the opening.
void Tutorial(SaveData& save) {
    NewPlayer(save);
    save.Tyuto_Cnt = 1;
}

void Chapter(SaveData& save) {
    Played(save);
    save.Syakin_Cnt = 3;
}

// The tutorial step whose line speaks over the area chooser.
constexpr int kChooserStep = 7;

const std::vector<Screen>& Screens() {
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

struct Case {
    std::size_t screen;
    int language;  // 0 Chinese, 1 English, 2 Thai
};

constexpr std::array<const char*, 3> kLanguages = {"zh", "en", "th"};

// Opens a screen of the tour in a language, as a player reaches it.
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

    void Open(const Screen& s, int language) {
        const std::string code = kLanguages[static_cast<std::size_t>(language)];
        engine::testing::HeadlessOptions options;
        options.scene = s.scene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.language = code;
        options.dataDir = SavedGame([&](SaveData& save) {
            s.progress(save);
            save.My_Language = language;
        });
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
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

class ScreenLayoutTest : public ScreenTour, public ::testing::WithParamInterface<Case> {
  protected:
    const Screen& screen() const { return Screens()[GetParam().screen]; }
    void Open() { ScreenTour::Open(screen(), GetParam().language); }
};

// Every control a player can tap lies inside the screen and above the banner ad, whole: nothing
// else covers part of it and no two controls shown together overlap.
TEST_P(ScreenLayoutTest, ControlsLieWholeOnScreenAboveTheBannerAndApart) {
    Open();
    for (const std::string& fault :
         screencheck::ControlFaults(screen().banner ? screencheck::kBannerTop : 0.0f))
        ADD_FAILURE() << screen().name << ": " << fault;
}

// Every label of the screen fits its box at a readable size, and no line ends inside a word.
TEST_P(ScreenLayoutTest, LabelsFitTheirBoxesAtAReadableSize) {
    Open();
    for (const std::string& fault : screencheck::TextFaults())
        ADD_FAILURE() << screen().name << ": " << fault;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::size_t s = 0; s < Screens().size(); ++s) {
        for (int language = 0; language < 3; ++language)
            cases.push_back({s, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", Screens()[info.param.screen].name,
                                                kLanguages[static_cast<std::size_t>(info.param.language)]);
                         });

}  // namespace

namespace {

// Every word a player sees follows the language, the words drawn beside the text table's rows too.
class ScreenWordsTest : public ScreenTour, public ::testing::WithParamInterface<int> {
  protected:
    static std::string Caption(std::string_view button) {
        const engine::GameObject* object = engine::GameObject::Find(button);
        const auto* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "(no " + std::string(button) + ")";
    }
    int language() const { return GetParam(); }
    std::string Word(int row) const { return Language_Other::Language_Game(row, language()); }
};

TEST_P(ScreenWordsTest, TheSoundSwitchesSayOffAndOn) {
    Open("ZooSettings", language());
    EXPECT_EQ(Caption("Btn_Se_0"), Word(26));
    EXPECT_EQ(Caption("Btn_Se_1"), Word(27));
    EXPECT_EQ(Caption("Btn_Bgm_0"), Word(26));
    EXPECT_EQ(Caption("Btn_Bgm_1"), Word(27));
    EXPECT_NE(Word(26), Word(27));
}

TEST_P(ScreenWordsTest, TheThawedAnimalsBannerSaysNewOrLevelUp) {
    Open("LaboOpening", language());
    const auto* open = engine::GameObject::FindObjectOfType<Ice_Open_Manager>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->_new_text_Obj->GetComponentInChildren<engine::Text>(true)->text, Word(28));
    EXPECT_EQ(open->_lvup_text_Obj->GetComponentInChildren<engine::Text>(true)->text, Word(29));
}

// The desktop's banner and video placeholders, from the boot scene on as the player meets them.
TEST_P(ScreenWordsTest, TheAdPlaceholdersSayAd) {
    Open(Screen{"BootedZoo", "Boot", Played, {"wait"}}, language());
    const engine::GameObject* banner =
        engine::GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerName);
    ASSERT_TRUE(banner && banner->activeInHierarchy()) << "the zoo shows the banner";
    EXPECT_EQ(banner->GetComponentInChildren<engine::Text>(true)->text, Word(25));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenWordsTest, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(kLanguages[static_cast<std::size_t>(info.param)]);
});

}  // namespace
