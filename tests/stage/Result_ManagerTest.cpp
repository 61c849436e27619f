/*
 * Runs the result screen inside a live game: the fixture enters the "Tansaku" scene, and the tests
 * hand the run's animals and rescues to Syoki_Set, let simulated time pass or click Btn_Result,
 * and compare pictures, labels, trucks and sounds. The exit tests also finish the scene change and
 * check where it led. Save data and the static exit counter Result_Cnt steer the way out, so tests
 * set them before the click.
 */
#include "stage/Result_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ads/GameAdManager.h"
#include "scenes/SharedParts.h"
#include "scenes/tansaku/TansakuResultPart.h"
#include "stage/Mirelund_Car.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/stage/SoundProbe.h"

namespace {

using engine::GameObject;
using My_Date_Constants::Stage_Date;
using stagetest::PlayingSE;

// The sprites and the ad notice are built first because BuildResultScreen takes both; the notice
// test later reaches that notice through the result.
void BuildResultStage(engine::Scene&) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    GameObject* root = GameObject::Create("Stage_UI");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* sprites = scenes::BuildZooSprites(GameObject::Create("Zoo_Sprite_Manager"));
    auto* notice = scenes::BuildAdNotice(root);
    scenes::BuildResultScreen(root, sprites, notice);
}

// The result screen in the exploration scene, reached from the root scene through the scene switch.
class Result_ManagerTest : public roottest::RootTest {
  protected:
    // The language is chosen before the stage is entered, as later tests compare the button with
    // the literal words "Skip" and "Close".
    void SetUp() override {
        RootTest::SetUp();
        Start(
            [] {
                roottest::Scenes()();
                engine::SceneManager::RegisterScene("Tansaku", BuildResultStage);
            },
            Folder());
        SaveData::Instance().My_Language = 1;
        EnterStage();
    }

    // Looks the result up again on every entry, since entering builds the scene anew and a pointer
    // from an earlier visit no longer counts. FinishChange has to come before the lookup, or the
    // old scene would still be active.
    void EnterStage() {
        DateManager::ScreenChange(2);
        FinishChange();
        ASSERT_EQ(roottest::ActiveScene(), "Tansaku");
        result = GameObject::FindObjectOfType<Result_Manager>();
        ASSERT_NE(result, nullptr);
    }

    // Counts only children that are both alive and active, so a truck that is destroyed or
    // switched off drops out. The order is that of the children, and the arrival test takes the
    // last one as the newest.
    std::vector<GameObject*> Trucks() const {
        std::vector<GameObject*> trucks;
        for (GameObject* child : result->_target_obj->children())
            if (child->alive() && child->activeSelf()) trucks.push_back(child);
        return trucks;
    }
    std::string Picture() const { return result->_playerImage->sprite; }
    // The result's pictures by number: nothing yet, found, nothing in the end, found in the end.
    std::string Shown(std::size_t n) const { return result->_playerSprite[n]; }
    std::string Label() const { return result->_text_btn->text; }
    Result_Manager* result = nullptr;
};

TEST_F(Result_ManagerTest, HiddenUntilTheRunEnds) {
    EXPECT_FALSE(result->_canvas_Result->activeSelf());
    EXPECT_FALSE(result->_mirelund_Pre->activeSelf());
}

TEST_F(Result_ManagerTest, EmptyRunShowsNothingFoundThenFinishesASecondLater) {
    result->Syoki_Set({}, {});
    EXPECT_TRUE(result->_canvas_Result->activeSelf());
    EXPECT_EQ(Picture(), Shown(0));
    EXPECT_EQ(Label(), "Skip");
    EXPECT_EQ(PlayingSE("Riza_Ng"), 1);
    // The extra 0.05 s puts the check just past the one-second mark instead of on it.
    game->StepSeconds(1.05f);
    EXPECT_EQ(Picture(), Shown(2));
    EXPECT_EQ(Label(), "Close");
    EXPECT_EQ(PlayingSE("Riza_End"), 1);
    EXPECT_TRUE(Trucks().empty());
}

TEST_F(Result_ManagerTest, TrucksCarryTheAnimalsInDiggingOrderThenTheRescuedEveryTwoSeconds) {
    // The picture's name keeps the tens of the stored number: 113 gives ZooP110 and 284 gives
    // ZooP280. A rescue uses its number as it is, so 5 gives Kyugo_5.
    result->Syoki_Set({113, 284}, {5});
    EXPECT_EQ(Picture(), Shown(1));
    EXPECT_EQ(PlayingSE("Riza_Ok"), 1);

    struct Arrival {
        float at;
        std::size_t trucks;
        const char* newest;
    };
    // Times are counted from Syoki_Set, and the loop steps by the difference to the row before.
    // Trucks set off at 1, 3 and 5 s; the row at 0.95 s shows that none leaves early.
    const Arrival arrivals[] = {
        {0.95f, 0, ""}, {1.05f, 1, "ZooP110"}, {3.05f, 2, "ZooP280"}, {5.05f, 3, "Kyugo_5"}};
    float now = 0.0f;
    for (const Arrival& a : arrivals) {
        game->StepSeconds(a.at - now);
        now = a.at;
        SCOPED_TRACE(now);
        ASSERT_EQ(Trucks().size(), a.trucks);
        // Without a truck there is no last element to ask for a picture.
        if (a.trucks == 0) continue;
        engine::Image* picture = Trucks().back()->GetComponent<Mirelund_Car>()->_zoo.get();
        EXPECT_EQ(picture->sprite, a.newest);
    }
    EXPECT_EQ(Label(), "Skip");
    // The closing picture is due at 7 s, two seconds after the third truck, so the checks at 6.95
    // and 7.05 s enclose it.
    game->StepSeconds(6.95f - now);
    EXPECT_EQ(Picture(), Shown(1));
    game->StepSeconds(0.1f);
    EXPECT_EQ(Picture(), Shown(3));
    EXPECT_EQ(Label(), "Close");
    // The first truck left the screen 5 seconds after it set off, 600 units to the left.
    EXPECT_EQ(Trucks().size(), 2u);
}

TEST_F(Result_ManagerTest, ASecondEndingOfTheSameRunDoesNotOpenItAgain) {
    result->Syoki_Set({120}, {});
    result->Syoki_Set({120, 130}, {7});
    // Ten seconds leave room for the single truck of the first call to set off, the closing
    // picture to appear and the truck to drive out of view.
    game->StepSeconds(10.0f);
    EXPECT_EQ(Picture(), Shown(3));
    EXPECT_TRUE(result->_list_mirelund.empty());
    EXPECT_TRUE(result->_list_kyugo.empty());
    EXPECT_TRUE(Trucks().empty());
}

TEST_F(Result_ManagerTest, WithOnlyTheFirstAreaOpenTheButtonGoesToTheZooAndCountsNothing) {
    SaveData::Instance().Mirelund_Box = {113};
    result->Syoki_Set({113}, {});
    ASSERT_TRUE(game->Click("Btn_Result"));  // works while the truck still runs
    // One click is enough to leave, as the other exit tests show. This second one lands before the
    // change has finished, and the scene, the counter and the saved box must still be those of one
    // exit.
    ASSERT_TRUE(game->Click("Btn_Result"));
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Zoo");
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
    EXPECT_EQ(SavedRecord().Mirelund_Box, std::vector<int>{113});
}

TEST_F(Result_ManagerTest, RightAfterTheGirlsRescueTheButtonOpensTheEndingAndMarksItStarted) {
    // The state 3 is what recording rescue 20 leaves behind; the button moves it on to 4 and
    // leaves the exit counter alone.
    SaveData::Instance().Kanojyo_Put = 3;
    result->Syoki_Set({}, {20});
    ASSERT_TRUE(game->Click("Btn_Result"));
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Ending");
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 4);
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
}

TEST_F(Result_ManagerTest, FromTheSecondAreaEveryFourthExitShowsTheInterstitialAndStays) {
    SaveData::Instance().Stage_Open = 1;
    game->StepSeconds(61.0f);  // past the interval since the launch
    for (int exit = 1; exit <= 4; ++exit) {
        SCOPED_TRACE(exit);
        // The first three exits end in the zoo, so the stage has to be entered again before the
        // next one.
        if (exit > 1 && roottest::ActiveScene() != "Tansaku") EnterStage();
        result->Syoki_Set({}, {});
        ASSERT_TRUE(game->Click("Btn_Result"));
        FinishChange();
        const bool stays = exit == 4;
        EXPECT_EQ(roottest::ActiveScene(), stays ? "Tansaku" : "Zoo");
        // The counter reads 1, 2, 3 and then 0, because showing the interstitial resets it. The
        // click after that goes to the zoo and counts 1 again.
        EXPECT_EQ(Stage_Date::Result_Cnt, exit <= 3 ? exit : exit - 4);
        if (stays) {
            ASSERT_TRUE(game->Click("Btn_Result"));
            FinishChange();
            EXPECT_EQ(roottest::ActiveScene(), "Zoo");
            EXPECT_EQ(Stage_Date::Result_Cnt, 1);
            break;
        }
    }
}

TEST_F(Result_ManagerTest, TheButtonSilencesTheRunningSoundsBeforeItsOwnClick) {
    result->Syoki_Set({113}, {});
    game->StepSeconds(1.05f);
    // Both sounds must be heard first, otherwise the zeros after the click would prove nothing.
    ASSERT_EQ(PlayingSE("Torakku"), 1);
    ASSERT_EQ(PlayingSE("Riza_Ok"), 1);
    ASSERT_TRUE(game->Click("Btn_Result"));
    EXPECT_EQ(PlayingSE("Torakku"), 0);
    EXPECT_EQ(PlayingSE("Riza_Ok"), 0);
    EXPECT_EQ(PlayingSE("Btn"), 1);
}

TEST_F(Result_ManagerTest, TheInterstitialComesWithTheAdNotice) {
    SaveData::Instance().Stage_Open = 1;
    // Starting at the threshold replaces the exits that would otherwise have to be played through.
    Stage_Date::Result_Cnt = com::quenby::loomcraft::GameAdManager::InstCounter();
    game->StepSeconds(61.0f);  // past the interval since the launch
    result->Syoki_Set({}, {});
    GameObject* notice = result->_ad_Serifu_Mangaer->_canvas.get();
    ASSERT_NE(notice, nullptr);
    ASSERT_FALSE(notice->activeSelf());
    ASSERT_TRUE(game->Click("Btn_Result"));
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Tansaku");
}

TEST_F(Result_ManagerTest, WhenTheInterstitialIsNotDueYetTheButtonCountsOnAndGoesToTheZoo) {
    SaveData::Instance().Stage_Open = 1;
    const int due = com::quenby::loomcraft::GameAdManager::InstCounter();
    Stage_Date::Result_Cnt = due;  // enough exits, but the launch was only a moment ago
    result->Syoki_Set({}, {});
    ASSERT_TRUE(game->Click("Btn_Result"));
    EXPECT_FALSE(result->_ad_Serifu_Mangaer->_canvas->activeSelf());
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Zoo");
    // The count is kept and raised, not reset, so the exits already made are not lost while the
    // interval runs.
    EXPECT_EQ(Stage_Date::Result_Cnt, due + 1);
}

}  // namespace
