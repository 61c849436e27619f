/*
 * Checks the cheat panel twice over: alone on an otherwise plain test scene, and as the zoo scene
 * itself supplies it. Presses go through the headless game's Click followed by a frame, and the
 * outcome is read from the shared SaveData record, the save file or the buttons' canvas
 * rectangles. The test-mode switch is on from the base fixture, so tests of its absence turn it
 * off before anything is built.
 */
#include "devaids/Game_Test_Mangaer.h"

#include "DevAidsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game_Date.h"
#include "scenes/devaids/GameTestPanel.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/common/SavedRecord.h"
#include "zoo/Canvas_Scroll.h"

#include <filesystem>

namespace devaidstest {
namespace {

using engine::GameObject;
using My_Date_Constants::Game_Date;

// The panel on a scene of its own, its buttons pressed as a tester would.
class Game_Test_MangaerTest : public DevAidsTest {
  protected:
    // Start has already opened Test_Title, so the panel is added to the running scene by hand; the
    // two frames let it settle, or remove itself, before a test looks at it.
    void StartPanel() {
        Start("Test_Title");
        scenes::BuildGameTestPanel();
        game->Step(2);
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which is why the message
    // carries the button's name.
    void Press(std::string_view button) {
        ASSERT_TRUE(game->Click(button)) << button;
        game->Step();
    }
    // The cheats start hidden and Btn_OnOff is a toggle, so this suits one use per test: a second
    // call would hide them again before pressing.
    void OpenAndPress(std::string_view button) {
        Press("Btn_OnOff");
        Press(button);
    }
};

TEST_F(Game_Test_MangaerTest, OutsideTestModeThePanelIsGoneAtItsFirstFrame) {
    My_Date_Constants::Kihon::TestMode = false;
    StartPanel();
    EXPECT_EQ(GameObject::FindObjectOfType<Game_Test_Mangaer>(), nullptr);
    EXPECT_FALSE(game->Click("Btn_OnOff"));
}

TEST_F(Game_Test_MangaerTest, TheToggleShowsAndHidesTheButtons) {
    StartPanel();
    EXPECT_FALSE(game->CentreOf("Btn_MoneyGet"));
    Press("Btn_OnOff");
    EXPECT_TRUE(game->CentreOf("Btn_MoneyGet"));
    Press("Btn_OnOff");
    EXPECT_FALSE(game->CentreOf("Btn_MoneyGet"));
}

// The button adds 10,000 without a cap: 9,995,000 becomes 10,005,000. Coin_Set_Save(0) adds
// nothing, yet still pulls the total down to Coin_Max. The counter is a bare local attached to no
// GameObject, so this works only while Coin_Set_Save needs none.
TEST_F(Game_Test_MangaerTest, MoneyPassesTheCapUntilTheCounterNextChanges) {
    StartPanel();
    SaveData::Instance().My_Coin = 9995000;
    OpenAndPress("Btn_MoneyGet");
    EXPECT_EQ(SaveData::Instance().My_Coin, 10005000);
    UI_Coin_Manager counter;
    counter.Coin_Set_Save(0);
    EXPECT_EQ(SaveData::Instance().My_Coin, Game_Date::Coin_Max);
}

TEST_F(Game_Test_MangaerTest, EachButtonJumpsTheRecordToItsState) {
    struct Case {
        const char* button;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they see
        // only the record passed to them.
        void (*check)(const SaveData&);
    };
    // The rows share one record and run in order, so each starts from what the one before left.
    // Btn_Doubutu_Zero, for instance, has to bring Book1_Zoo_Cnt[3] down from the 25 that the Lv5
    // row has just checked.
    const Case cases[] = {
        {"Btn_Stg", [](const SaveData& s) { EXPECT_EQ(s.Stage_Open, 3); }},
        {"Btn_Doubutu_Syutugen",
         [](const SaveData& s) {
             EXPECT_EQ(s.Stage_Open, 3);
             EXPECT_EQ(s.Book3_Zoo_Cnt[24], 1);
             EXPECT_EQ(s.Book0_Zoo_Cnt[0], 1);
         }},
        {"Btn_Doubutu_Syutugen_Lv3", [](const SaveData& s) { EXPECT_EQ(s.Book2_Zoo_Cnt[7], 5); }},
        {"Btn_Doubutu_Syutugen_Lv5", [](const SaveData& s) { EXPECT_EQ(s.Book1_Zoo_Cnt[3], 25); }},
        {"Btn_Doubutu_Zero", [](const SaveData& s) { EXPECT_EQ(s.Book1_Zoo_Cnt[3], 0); }},
        {"Btn_Kyugo_True", [](const SaveData& s) { EXPECT_TRUE(s.Book_Kyugo[20]); }},
        {"Btn_Kyugo_False", [](const SaveData& s) { EXPECT_FALSE(s.Book_Kyugo[0]); }},
        {"Btn_Tyuto",
         [](const SaveData& s) {
             EXPECT_TRUE(s.Opning);
             EXPECT_EQ(s.Tyuto_Cnt, Game_Date::Tyuto_End);
             EXPECT_TRUE(s.Tyuto_Kobetu[8]);
         }},
    };
    StartPanel();
    // Opened once for the whole table; OpenAndPress in the loop would hide the cheats on every
    // second round.
    Press("Btn_OnOff");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        c.check(SaveData::Instance());
    }
}

TEST_F(Game_Test_MangaerTest, BeforeTheEndingOneInstalmentRemainsAndIsAffordable) {
    StartPanel();
    OpenAndPress("Btn_Kanojyo_False");
    const SaveData& save = SaveData::Instance();
    // The count also serves as the index of the next instalment: with 11 paid, entry 11 of
    // Syakin_Hensai is the one the coins must cover.
    EXPECT_EQ(save.Syakin_Cnt, 11);
    EXPECT_GE(save.My_Coin, Game_Date::Syakin_Hensai[11]);
    EXPECT_EQ(save.Kanojyo_Put, 0);
    EXPECT_FALSE(save.Book_Kyugo[20]);
    EXPECT_EQ(save.Lv_Doriru, 3);
}

TEST_F(Game_Test_MangaerTest, AResetWithALanguageWritesANewThaiGameAndForgetsThePreferences) {
    StartPanel();
    SaveData::Instance().My_Coin = 777;
    engine::PlayerPrefs::SetFloat("bgm_volume_key", 0.25f);
    OpenAndPress("Btn_Gngo2");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("bgm_volume_key"));
    EXPECT_TRUE(std::filesystem::exists(SaveData::GetSaveFilePath()));
    // SavedRecord drops the record in memory first, so the language is proved to be in the file.
    // The coin check below then reads that reloaded record too, which is why it has to come
    // second.
    EXPECT_EQ(testcommon::SavedRecord().My_Language, 2);
    EXPECT_EQ(SaveData::Instance().My_Coin, SaveData{}.My_Coin);
}

// Every cheat stands clear of the zoo's banner strip along the bottom (100 units), where a press
// would land on the banner instead.
TEST_F(Game_Test_MangaerTest, EveryCheatStandsAboveTheBanner) {
    constexpr float kBannerTop = 100.0f;
    StartPanel();
    Press("Btn_OnOff");
    const GameObject* group = GameObject::Find("Test_Btn_Gloop");
    ASSERT_NE(group, nullptr);
    int buttons = 0;
    for (const engine::Button* button : group->GetComponentsInChildren<engine::Button>()) {
        const engine::Rect rect = button->gameObject()->GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_GE(rect.yMin(), kBannerTop) << button->gameObject()->name();
        // The upper limit is the default screen height that Start uses.
        EXPECT_LE(rect.yMax(), 1136.0f) << button->gameObject()->name();
        ++buttons;
    }
    // The exact count keeps the loop from passing on an empty or partly filled group; adding or
    // removing a cheat means changing it.
    EXPECT_EQ(buttons, 16);
}

}  // namespace
}  // namespace devaidstest

namespace devaidstest {
namespace {

class CheatPanelInTheZooTest : public DevAidsTest {};

TEST_F(CheatPanelInTheZooTest, AllAreasOpenTheirPagesAtTheNextZooLoad) {
    Start("Zoo");
    game->Step(2);
    // Looks the object up afresh on every call, because LoadScene replaces the zoo's objects and a
    // pointer kept from before would dangle.
    const auto pages = [] { return engine::GameObject::FindObjectOfType<Canvas_Scroll>()->_stg_UI_cnt; };
    const int before = pages();
    ASSERT_TRUE(game->Click("Btn_OnOff"));
    game->Step();
    ASSERT_TRUE(game->Click("Btn_Stg"));
    game->Step();
    // The cheat changes only the record; the pages are counted again after a reload, when the zoo
    // is built from it.
    engine::SceneManager::LoadScene("Zoo");
    game->Step(3);
    EXPECT_EQ(before, 2);  // the main page and the first area
    EXPECT_EQ(pages(), 5);
}

TEST_F(CheatPanelInTheZooTest, OutsideTestModeTheZooHasNoPanel) {
    My_Date_Constants::Kihon::TestMode = false;
    Start("Zoo");
    game->Step(2);
    EXPECT_EQ(engine::GameObject::Find("Canvas_Test"), nullptr);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Game_Test_Mangaer>(), nullptr);
}

TEST_F(CheatPanelInTheZooTest, TheToggleCoversNoControlOfTheZoo) {
    Start("Zoo");
    game->Step(2);
    const GameObject* toggle = GameObject::Find("Btn_OnOff");
    ASSERT_NE(toggle, nullptr);
    const engine::Rect mine = toggle->GetComponent<engine::RectTransform>()->canvasRect();
    for (const engine::Button* button : GameObject::FindObjectsOfType<engine::Button>()) {
        const GameObject* object = button->gameObject();
        // The cheats behind the toggle are hidden at this point, so they drop out here along with
        // any other inactive button.
        if (object == toggle || !object->activeInHierarchy()) continue;
        const auto* transform = object->GetComponent<engine::RectTransform>();
        if (!transform) continue;
        const engine::Rect other = transform->canvasRect();
        // Two rectangles are clear of each other if one ends before the other begins on either
        // axis. Touching edges count as clear: x ranges 0 to 50 and 50 to 90 do not overlap.
        const bool apart = mine.xMax() <= other.xMin() || other.xMax() <= mine.xMin() ||
                           mine.yMax() <= other.yMin() || other.yMax() <= mine.yMin();
        EXPECT_TRUE(apart) << object->name();
    }
}

}  // namespace
}  // namespace devaidstest
