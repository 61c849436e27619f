#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneRegistry.h"
#include "stage/Coin_Manager.h"
#include "stage/Ice.h"
#include "stage/Player_Manager.h"
#include "stage/Result_Manager.h"
#include "stage/Stage_Manager.h"
#include "tests/e2e/TutorialDriver.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using engine::GameObject;
using My_Date_Constants::Game_Date;
using roottest::ActiveScene;

constexpr int kAnimal = 130;  // a frozen animal of the first area
constexpr int kCoinBag = 6;
constexpr int kRock = 4;
constexpr int kBagCoins = 5 * 10;  // five coins of the first area
constexpr engine::Vector2 kFinger{330.0f, 480.0f};

// The road of the zoo's player: from the zoo through the area chooser into the first area, one
// animal and one coin bag dug, the result screen and back, with the save file read at the end.
class ZooRoadTest : public roottest::RootTest {
  protected:
    void Boot(std::filesystem::path dataDir) {
        game = tutorialtest::StartTheGame(std::move(dataDir));
        game->StepSeconds(0.55f);  // the router's pause after the title
        FinishChange();
    }
    void Tap(std::string_view name) { ASSERT_TRUE(game->Click(name)) << name; }

    // Taps through the opening's talk, as a new player does, until the zoo is reached.
    void WatchTheOpening() {
        ASSERT_EQ(ActiveScene(), "Opning");
        for (int i = 0; i < 240 && ActiveScene() == "Opning"; ++i) {
            if (game->CentreOf("Btn_Serifu")) game->Click("Btn_Serifu");
            game->StepSeconds(0.25f);
        }
        FinishChange();
        ASSERT_EQ(ActiveScene(), "Zoo");
    }

    // The tutorial leads through the zoo, the area chooser and the first lines of the stage (the
    // highlighted control and each complete line tapped) until the player is left to dig area 0.
    void FollowUntilThePlayerDigs() {
        tutorialtest::FollowTheTutorial(
            *game, [] { return ActiveScene() == "Tansaku" && SaveData::Instance().Tyuto_Cnt == 11; });
        ASSERT_EQ(ActiveScene(), "Tansaku");
        ASSERT_EQ(SaveData::Instance().Tyuto_Cnt, 11);
        EXPECT_EQ(My_Date_Constants::Stage_Date::Serect_Stage, 0);
        FinishChange();  // a later trip has no lines: the fade may still cover the stage
    }

    void WaitUntilThePlayerStands() {
        auto* player = GameObject::FindObjectOfType<Player_Manager>();
        ASSERT_NE(player, nullptr);
        for (int i = 0; i < 60 && !player->_ugoki; ++i)
            game->Step();
    }

    // Below the player: the animal, then the bag, walled and floored with rock.
    void DigAnAnimalAndABag() {
        auto* stage = GameObject::FindObjectOfType<Stage_Manager>();
        auto* player = GameObject::FindObjectOfType<Player_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        WaitUntilThePlayerStands();
        const int columns = stage->columns();
        const int shaft = columns / 2;
        auto lay = [&](int row, int column, int kind) {
            const int hai = row * columns + column;
            stage->Place_Cell(hai, kind);
        };
        const int kinds[] = {kAnimal, kCoinBag, kRock, kRock};
        for (int row = 1; row <= 4; ++row) {
            lay(row, shaft - 1, kRock);
            lay(row, shaft, kinds[row - 1]);
            lay(row, shaft + 1, kRock);
        }
        // One finger down on the field and drawn downwards: the player drills while it is held.
        engine::Vector2 finger = kFinger;
        game->Press(finger);
        game->Move(finger);
        game->Move(finger);
        for (int i = 0; i < 3; ++i) {
            finger.y -= 10.0f;
            game->Move(finger);
        }
        auto bagOpened = [] {
            return !GameObject::FindObjectsOfType<Coin_Manager>().empty() ||
                   SaveData::Instance().My_Coin != coinsBefore;
        };
        for (int frame = 0; frame < 8 * 60 && !(stage->dug().size() == 1 && bagOpened()); ++frame)
            game->Move(finger);
        game->Release(finger);
        ASSERT_EQ(stage->dug().size(), 1u) << "the animal is roped";
        ASSERT_TRUE(bagOpened()) << "the bag is broken";
    }

    // The exit question answered yes; the trucks and the field's coins come in; back to the zoo.
    void EndTheRunAndGoBack() {
        game->StepSeconds(0.5f);
        Tap("Btn_Exit");
        Tap("Btn_Message0");
        auto* result = GameObject::FindObjectOfType<Result_Manager>();
        ASSERT_NE(result, nullptr);
        for (int i = 0; i < 6 * 60 && !result->opened(); ++i)
            game->Step();
        ASSERT_TRUE(result->opened());
        game->StepSeconds(2.0f);
        Tap("Btn_Result");
        FinishChange();
        ASSERT_EQ(ActiveScene(), "Zoo");
    }

    inline static int coinsBefore = 0;
};

TEST_F(ZooRoadTest, ANewPlayerFollowsTheWholeTutorialFromTheOpeningToTheGift) {
    Boot(Folder());
    WatchTheOpening();
    coinsBefore = SaveData::Instance().My_Coin;
    FollowUntilThePlayerDigs();
    EXPECT_EQ(SaveData::Instance().My_Coin, coinsBefore) << "the tutorial's trip is free";
    DigAnAnimalAndABag();
    EndTheRunAndGoBack();
    EXPECT_EQ(SavedFile()["Mirelund_Box"], nlohmann::json::array({kAnimal}));

    tutorialtest::FollowTheTutorial(*game,
                                    [] { return SaveData::Instance().Tyuto_Cnt == Game_Date::Tyuto_End; });
    ASSERT_EQ(SaveData::Instance().Tyuto_Cnt, Game_Date::Tyuto_End);
    game->StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), "Zoo");
    EXPECT_FALSE(game->CentreOf("Serifu_Tap")) << "no line after the last";
    EXPECT_FALSE(game->CentreOf("Btn_Rect"));
    Tap("Btn_Zoo_0");  // the tutorial ends on the first area's page: home to the menu
    game->StepSeconds(0.6f);
    Tap("Btn_Labo");  // the scene change saves
    FinishChange();

    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Opning"], true);
    EXPECT_EQ(saved["Tyuto_Cnt"], Game_Date::Tyuto_End);
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json::array()) << "the first ice was thawed";
    EXPECT_EQ(saved["Kaitou_Cnt"], 1);
    EXPECT_EQ(saved["My_Coin"], coinsBefore + kBagCoins + Game_Date::Tyuto_Money);
}

TEST_F(ZooRoadTest, ComingBackWithNothingDugRepeatsTheFreeTripAsOftenAsNeeded) {
    Boot(Folder());
    WatchTheOpening();
    coinsBefore = SaveData::Instance().My_Coin;
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        FollowUntilThePlayerDigs();
        WaitUntilThePlayerStands();
        EndTheRunAndGoBack();
        EXPECT_EQ(SaveData::Instance().Tyuto_Cnt, 11);
        EXPECT_TRUE(game->CentreOf("Serifu_Tap") || game->CentreOf("Btn_Rect")) << "line 11 again";
    }
    EXPECT_EQ(SaveData::Instance().My_Coin, coinsBefore) << "every tutorial trip is free";
}

// A quit at any step resumes at one the tutorial can go on from, in the scene the router opens.
struct Resume {
    int saved;
    const char* scene;
    bool storedIce;
};

class TutorialResumeTest : public ZooRoadTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(TutorialResumeTest, AQuitTutorialResumesAndRunsToTheGift) {
    const Resume resume = GetParam();
    Boot(SavedGame([&](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = resume.saved;
        if (resume.storedIce) save.Mirelund_Box = {kAnimal};
    }));
    ASSERT_EQ(ActiveScene(), resume.scene);
    coinsBefore = SaveData::Instance().My_Coin;
    tutorialtest::FollowTheTutorial(*game, [] {
        const int count = SaveData::Instance().Tyuto_Cnt;
        return count == Game_Date::Tyuto_End || (ActiveScene() == "Tansaku" && count == 11);
    });
    if (ActiveScene() == "Tansaku") {
        FinishChange();
        DigAnAnimalAndABag();
        EndTheRunAndGoBack();
        coinsBefore += kBagCoins;
        tutorialtest::FollowTheTutorial(
            *game, [] { return SaveData::Instance().Tyuto_Cnt == Game_Date::Tyuto_End; });
    }
    EXPECT_EQ(SaveData::Instance().Tyuto_Cnt, Game_Date::Tyuto_End);
    EXPECT_EQ(SaveData::Instance().My_Coin, coinsBefore + Game_Date::Tyuto_Money);
}

INSTANTIATE_TEST_SUITE_P(EachScene, TutorialResumeTest,
                         ::testing::Values(Resume{3, "Zoo", false}, Resume{9, "Tansaku", false},
                                           Resume{11, "Zoo", false}, Resume{14, "Labo", true},
                                           Resume{16, "Labo", false}, Resume{20, "Zoo", false}));

TEST_F(ZooRoadTest, AfterTheTutorialABrokePlayerTakesTheGiftPaysTheFeeAndBanksWhatWasDug) {
    Boot(SavedGame([](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = Game_Date::Tyuto_End;
        save.My_Coin = 120;
    }));
    ASSERT_EQ(ActiveScene(), "Zoo");
    Tap("Btn_Tansaku");
    Tap("Btn_Haikei0");
    ASSERT_TRUE(game->CentreOf("Btn_Message0")) << "the gift is offered";
    Tap("Btn_Message0");
    EXPECT_EQ(SaveData::Instance().My_Coin, 120 + Game_Date::Tyuto_Money);
    coinsBefore = 120 + Game_Date::Tyuto_Money - Game_Date::Nedan_Stg[0];
    Tap("Btn_Haikei0");
    EXPECT_EQ(SaveData::Instance().My_Coin, coinsBefore) << "the fee is paid";
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Tansaku");
    EXPECT_EQ(SavedFile()["My_Coin"], coinsBefore) << "saved on the way";
    DigAnAnimalAndABag();
    EndTheRunAndGoBack();

    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json::array({kAnimal}));
    EXPECT_EQ(saved["My_Coin"], coinsBefore + kBagCoins);
}

}  // namespace
