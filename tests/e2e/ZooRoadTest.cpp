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
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.dataDir = std::move(dataDir);
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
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

    // The menu's exploration button opens the chooser; area 0 goes into the stage.
    void ChooseTheFirstArea() {
        Tap("Btn_Tansaku");
        ASSERT_TRUE(game->CentreOf("Btn_Haikei0")) << "the area chooser is open";
        Tap("Btn_Haikei0");
        FinishChange();
        ASSERT_EQ(ActiveScene(), "Tansaku");
        EXPECT_EQ(My_Date_Constants::Stage_Date::Serect_Stage, 0);
    }

    // Below the player: the animal, then the bag, walled and floored with rock.
    void DigAnAnimalAndABag() {
        auto* stage = GameObject::FindObjectOfType<Stage_Manager>();
        auto* player = GameObject::FindObjectOfType<Player_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        for (int i = 0; i < 60 && !player->_ugoki; ++i)
            game->Step();
        const int columns = stage->Stage_cnt_x;
        const int shaft = columns / 2;
        auto lay = [&](int row, int column, int kind) {
            const int hai = row * columns + column;
            stage->Stage_date_nam[static_cast<std::size_t>(hai)] = kind;
            stage->_iceS[static_cast<std::size_t>(hai)]->Syoki_Set(hai, kind);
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
        for (int frame = 0; frame < 8 * 60 && !(stage->_list_mirelund.size() == 1 && bagOpened()); ++frame)
            game->Move(finger);
        game->Release(finger);
        ASSERT_EQ(stage->_list_mirelund.size(), 1u) << "the animal is roped";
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

TEST_F(ZooRoadTest, ANewPlayerWalksFromTheOpeningIntoTheZooTakesTheTutorialsFreeTripAndBanksWhatWasDug) {
    Boot(Folder());
    WatchTheOpening();
    ASSERT_LT(SaveData::Instance().Tyuto_Cnt, Game_Date::Tyuto_End) << "the tutorial has not ended";
    coinsBefore = SaveData::Instance().My_Coin;
    ChooseTheFirstArea();
    EXPECT_EQ(SaveData::Instance().My_Coin, coinsBefore) << "the tutorial's trip is free";
    DigAnAnimalAndABag();
    EndTheRunAndGoBack();

    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Opning"], true);
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json::array({kAnimal}));
    EXPECT_EQ(saved["My_Coin"], coinsBefore + kBagCoins);
}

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
