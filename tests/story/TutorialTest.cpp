/*
 * Boots a headless game from a prepared save, plays the tutorial by taps and stepped game time,
 * and checks what the screens and the save show afterwards. Most tests start with BootAt, which
 * fixes the step count to begin from, and move on with TapUntil, which taps until
 * SaveData::Instance().Tyuto_Cnt reaches the wanted count. That singleton is the state shared
 * between the running game and the checks, so values are read after the taps that should change
 * them. The step table is the exception: StepFor is asked directly, without a tap.
 */
#include "story/Tutorial_Btn_Manager.h"
#include "story/Tutorial_Manager.h"

#include "StoryFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game_Date.h"
#include "tests/e2e/TutorialDriver.h"
#include "zoo/lab/Capsule_Manager.h"

#include <algorithm>
#include <vector>

namespace storytest {
namespace {

using engine::GameObject;
using My_Date_Constants::Game_Date;

// The ice the tests put into storage. It differs from the 110 of the empty-storage thaw and the
// 150 of the busy capsule, so a check can tell which ice it is looking at.
constexpr int kAnimal = 130;

class TutorialTest : public StoryTest {
  protected:
    // A player in the middle of the tutorial, with the first capsule bought.
    void BootAt(
        int count, const std::function<void(SaveData&)>& more = [](SaveData&) {}) {
        // The caller's changes run last and so win over the three defaults: one test turns Opning
        // back to false, another replaces the empty capsule 0 with 150.
        Boot(SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = count;
            save.Capsule[0] = Capsule_Manager::kEmpty;
            more(save);
        }));
        // Gives the booted scene time to settle, because tests check the active scene or start
        // tapping right after this returns.
        game->StepSeconds(0.5f);
    }
    void TapOnce() {
        ASSERT_TRUE(tutorialtest::TutorialTap(*game));
        game->StepSeconds(0.5f);
    }
    // Taps until the count is reached (each complete line, each highlighted control).
    void TapUntil(int count) {
        // At most 80 taps, 0.25 s apart, which is 20 s of game time. A tutorial that stops moving
        // ends in the failure below and not in an endless loop.
        for (int i = 0; i < 80 && SaveData::Instance().Tyuto_Cnt < count; ++i) {
            tutorialtest::TutorialTap(*game);
            game->StepSeconds(0.25f);
        }
        // Equality also catches a tap that carries the count past the target. An ASSERT returns
        // from the function it stands in, so this helper has to return void.
        ASSERT_EQ(SaveData::Instance().Tyuto_Cnt, count);
    }
    // Counts events by a parameter key they carry, whatever the event's name or the parameter's
    // value.
    int Sent(std::string_view key) const {
        return static_cast<int>(
            std::count_if(game->analyticsEvents().begin(), game->analyticsEvents().end(),
                          [&](const auto& e) { return e.params.contains(std::string(key)); }));
    }
    // Covers both faces of the tutorial, the spoken line and the highlighted button, so a false
    // result means neither is up.
    static bool TutorialShows() { return Shown("Canvas_Serifu") || Shown("Canvas_Tutorial_Btn"); }
};

TEST_F(TutorialTest, TheStepTableNamesALineAButtonOrNothingPerSceneAndCount) {
    using Kind = Tutorial_Manager::Step::Kind;
    // The row has a meaning for Line cases alone; the other kinds carry 0 as a filler.
    struct Case {
        const char* scene;
        int count;
        bool storageEmpty;
        Kind kind;
        int row;
    };
    // The row is not simply the count: Zoo 22 reads row 19 and Labo 15 reads row 14. Storage
    // matters too, as Zoo 11 gives row 11 when it is empty and row 12 when it is not. The scene
    // decides as well: count 11 is a line in Zoo and nothing in Tansaku.
    const Case cases[] = {
        {"Zoo", 0, true, Kind::Quiet, 0},        {"Zoo", 3, true, Kind::Line, 3},
        {"Zoo", 11, true, Kind::Line, 11},       {"Zoo", 11, false, Kind::Line, 12},
        {"Zoo", 18, true, Kind::Button, 0},      {"Zoo", 22, true, Kind::Line, 19},
        {"Zoo", 8, true, Kind::Nothing, 0},      {"Tansaku", 10, true, Kind::Line, 10},
        {"Tansaku", 11, true, Kind::Nothing, 0}, {"Labo", 15, true, Kind::Line, 14},
        {"Labo", 17, true, Kind::Line, 15},      {"Story", 1, true, Kind::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.count);
        const auto step = Tutorial_Manager::StepFor(c.scene, c.count, c.storageEmpty);
        EXPECT_EQ(step.kind, c.kind);
        if (c.kind == Kind::Line) {
            EXPECT_EQ(step.row, c.row);
        }
        // Of these cases just Zoo 3, a line at row 3, is expected to set the player flag.
        EXPECT_EQ(step.player, c.kind == Kind::Line && c.row == 3);
    }
}

TEST_F(TutorialTest, WithoutTheOpeningSeenNoSceneShowsTheTutorial) {
    // Count 1 would otherwise be in mid-tutorial, so the cleared Opning is what has to keep both
    // canvases away.
    BootAt(1, [](SaveData& save) { save.Opning = false; });
    for (const char* scene : {"Zoo", "Labo"}) {
        SCOPED_TRACE(scene);
        engine::SceneManager::LoadScene(scene);
        game->StepSeconds(1.0f);
        EXPECT_FALSE(TutorialShows());
    }
}

TEST_F(TutorialTest, WithAnEmptyStorageTheFirstThawIsOfAKindOneTenIce) {
    BootAt(13);
    ASSERT_EQ(ActiveScene(), "Labo");
    TapUntil(15);
    // At count 15 the ice lies in the capsule but nothing has thawed yet; the thaw is counted on
    // the way to 16.
    EXPECT_EQ(SaveData::Instance().Capsule[0], 110) << "a kind-110 ice the storage never held";
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 0);
    TapUntil(16);
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 1) << "capsule 0 opened at once";
    const auto& area0 = SaveData::Instance().Book0_Zoo_Cnt;
    // Looks at the first five entries and wants exactly one of them to be 1, so the test holds
    // whichever of the five animals comes out.
    EXPECT_EQ(std::count(area0.begin(), area0.begin() + 5, 1), 1) << "one animal of the first pen";
}

TEST_F(TutorialTest, WithNoCapsuleFreeTheStoredIceStaysAndTheTutorialGoesOn) {
    BootAt(13, [](SaveData& save) {
        save.Mirelund_Box = {kAnimal};
        save.Capsule[0] = 150;  // busy with an ice of its own
    });
    ASSERT_EQ(ActiveScene(), "Labo");
    TapUntil(16);
    // Comparing the whole vector catches a lost ice as well as a doubled one.
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, std::vector<int>{kAnimal}) << "the ice is not lost";
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 1) << "capsule 0 opened with what it held";
}

TEST_F(TutorialTest, TheOpeningScreensStepCoversItWithoutAFinger) {
    BootAt(13, [](SaveData& save) { save.Mirelund_Box = {kAnimal}; });
    TapUntil(16);
    game->StepSeconds(0.5f);
    auto* steps = GameObject::FindObjectOfType<Tutorial_Btn_Manager>();
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(Shown("Canvas_Tutorial_Btn"));
    // The highlight's size and place are pinned in numbers, so moving the opening screen's layout
    // means changing these two lines too.
    EXPECT_EQ(steps->_btnRect->sizeDelta, engine::Vector2(400, 600));
    EXPECT_EQ(steps->_btnRect->anchoredPosition(), engine::Vector2(0, -153));
    EXPECT_FALSE(steps->_yubiObj->activeSelf());
}

// A scene that does not set the screen a step presses on is told in the log, and the step stays on
// screen instead of counting a press that did nothing.
TEST_F(TutorialTest, AStepWhoseScreenIsMissingLogsAndDoesNotMoveOn) {
    BootAt(1);
    // Waits for the highlight and not for a count, because the count is still 1 when the button
    // step appears. The limit is 40 taps, or 10 s.
    for (int i = 0; i < 40 && !Shown("Canvas_Tutorial_Btn"); ++i) {
        tutorialtest::TutorialTap(*game);
        game->StepSeconds(0.25f);
    }
    ASSERT_TRUE(Shown("Canvas_Tutorial_Btn"));
    auto* steps = GameObject::FindObjectOfType<Tutorial_Btn_Manager>();
    ASSERT_NE(steps, nullptr);
    // Clears the reference on the live component just before the press, which puts the step in the
    // state of a scene that never set it.
    steps->_canvas_Scroll = nullptr;
    ASSERT_TRUE(game->Click("Btn_Rect"));
    game->StepSeconds(0.5f);
    EXPECT_EQ(SaveData::Instance().Tyuto_Cnt, 1);
    EXPECT_TRUE(Shown("Canvas_Tutorial_Btn"));
    EXPECT_TRUE(game->LogContains("Tutorial_Btn_Manager: step 1 needs _canvas_Scroll"));
}

// A tap on the highlighted opening screen before the first animal has come out of its capsule does
// not close it: the player sees what thawed, then closes it with the next tap.
TEST_F(TutorialTest, TheFirstAnimalIsShownBeforeTheOpeningScreenCloses) {
    BootAt(13, [](SaveData& save) { save.Mirelund_Box = {kAnimal}; });
    TapUntil(16);
    // The taps fall about 0.4, 0.8 and 1.2 s after count 16 is reached, and each must leave both
    // the count and the screen alone.
    for (int tap = 0; tap < 3; ++tap) {
        game->StepSeconds(0.4f);
        ASSERT_TRUE(game->Click("Btn_Rect"));
        EXPECT_EQ(SaveData::Instance().Tyuto_Cnt, 16) << "tap " << tap << " during the thaw";
        EXPECT_TRUE(Shown("Canvas_Ice_Open"));
    }
    ASSERT_TRUE(StepUntilShown("Nakami", 2.0f)) << "the animal comes out";
    EXPECT_TRUE(Shown("Canvas_Tutorial_Btn")) << "the highlight still waits for the player";
    // No time is stepped after this click, so the count and the closed screen must already be
    // right when it returns.
    ASSERT_TRUE(game->Click("Btn_Rect"));
    EXPECT_EQ(SaveData::Instance().Tyuto_Cnt, 17);
    EXPECT_FALSE(Shown("Canvas_Ice_Open"));
}

// Wherever the finger points, the whole hand stays on the screen and above the zoo's banner along
// the bottom (100 units), which would hide it.
TEST_F(TutorialTest, TheFingerStaysOnScreenAndAboveTheBannerAtEveryStep) {
    constexpr float kBannerTop = 100.0f;
    // Counts at which the finger was seen, each once, in the order they were first met.
    std::vector<int> pointed;
    auto checkFinger = [&] {
        const GameObject* finger = GameObject::Find("Yubi");
        // A step without a finger is passed over here; the list compared at the end is what
        // notices a finger that should have shown.
        if (!finger || !finger->activeInHierarchy()) return;
        const int count = SaveData::Instance().Tyuto_Cnt;
        if (std::find(pointed.begin(), pointed.end(), count) == pointed.end()) pointed.push_back(count);
        // Checks each image under the finger by itself, so one part sticking out fails even if the
        // others fit.
        for (const engine::Image* part : finger->GetComponentsInChildren<engine::Image>()) {
            const engine::Rect rect = part->gameObject()->GetComponent<engine::RectTransform>()->canvasRect();
            EXPECT_GE(rect.yMin(), kBannerTop) << "step " << count << " " << part->gameObject()->name();
            EXPECT_LE(rect.yMax(), 1136.0f) << "step " << count;
            EXPECT_GE(rect.xMin(), 0.0f) << "step " << count;
            EXPECT_LE(rect.xMax(), 640.0f) << "step " << count;
        }
    };
    // Looks at the finger before each tap, since the tap may already move the count on.
    auto follow = [&](int until) {
        for (int i = 0; i < 200 && SaveData::Instance().Tyuto_Cnt < until; ++i) {
            checkFinger();
            tutorialtest::TutorialTap(*game);
            game->StepSeconds(0.25f);
        }
        ASSERT_GE(SaveData::Instance().Tyuto_Cnt, until);
    };
    BootAt(1);
    follow(8);
    // Ends the first game by hand so that a second can start at count 12. The framework calls
    // TearDown again after the test, so it has to bear a second call. The pointed list is a local
    // and keeps what the first run found.
    TearDown();
    BootAt(12, [](SaveData& save) { save.Mirelund_Box = {kAnimal}; });
    follow(19);
    // Count 16 is missing because the opening screen's step has no finger.
    EXPECT_EQ(pointed, (std::vector<int>{1, 4, 5, 7, 12, 13, 14, 17, 18}));
}

TEST_F(TutorialTest, TheGiftIsPaidOnceAndNoLineShowsAfterIt) {
    // Starting from 40 coins shows that the gift is added to the purse and does not replace it.
    BootAt(22, [](SaveData& save) { save.My_Coin = 40; });
    ASSERT_EQ(ActiveScene(), "Zoo");
    TapUntil(Game_Date::Tyuto_End);
    EXPECT_EQ(SaveData::Instance().My_Coin, 40 + Game_Date::Tyuto_Money);
    EXPECT_EQ(Sent("Tyutorial_End"), 1);
    game->StepSeconds(0.5f);
    EXPECT_FALSE(tutorialtest::TutorialTap(*game));
    // Entering the zoo again is where a second payment would show up in the coins checked below.
    engine::SceneManager::LoadScene("Zoo");
    game->StepSeconds(1.0f);
    EXPECT_FALSE(TutorialShows());
    EXPECT_EQ(SaveData::Instance().My_Coin, 40 + Game_Date::Tyuto_Money);
}

TEST_F(TutorialTest, TheGirlsHintAndClosingMessageEachShowOnce) {
    struct Case {
        int before;
        int after;
        bool endingSent;
    };
    // Going from 1 to 2 shows the hint without an ending event; going from 4 to 5 shows the
    // closing message and sends one.
    for (const Case c : {Case{1, 2, false}, Case{4, 5, true}}) {
        SCOPED_TRACE(c.before);
        BootWith([&](SaveData& save) { save.Kanojyo_Put = c.before; });
        EXPECT_EQ(SaveData::Instance().Kanojyo_Put, c.after);
        EXPECT_TRUE(Shown("Btn_Message0")) << "her message is up";
        EXPECT_EQ(Sent("Ending_End"), c.endingSent ? 1 : 0);
        Tap("Btn_Message0");
        // A second visit must change nothing: Kanojyo_Put stays at 2 or 5, and the event count
        // stays at 0 or 1.
        engine::SceneManager::LoadScene("Zoo");
        game->StepSeconds(1.0f);
        EXPECT_EQ(SaveData::Instance().Kanojyo_Put, c.after);
        EXPECT_FALSE(Shown("Btn_Message0"));
        EXPECT_EQ(Sent("Ending_End"), c.endingSent ? 1 : 0);
        // The game goes before the process state is reset, so the next case boots afresh and its
        // event count does not include this one's.
        game.reset();
        ResetProcess();
    }
}

}  // namespace
}  // namespace storytest
