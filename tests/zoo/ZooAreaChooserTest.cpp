/*
 * Plays the zoo's area chooser as a player would, tapping areas and reading what is shown, paid
 * and saved. A tap on an area either brings up a message or takes the fee, sets Serect_Stage and
 * starts a change of scene, which FinishChange sees through. Coins are kept twice, as My_Coin in
 * the save and as _local_coin in the coin display, and the gift test checks that both move
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/zoo/ZooPartsFixture.h"

namespace {

using My_Date_Constants::Stage_Date;
using zootest::ZooPartsTest;

class ZooAreaChooserTest : public ZooPartsTest {
  protected:
    // Opens the panel through the chooser's own method, then runs a frame so that the checks see
    // it as laid out.
    void Open() {
        parts.chooser->Syoki_Set();
        game->Step();
    }
    // Collects the Stage_Open values in the order they were sent and passes over Game_Date events
    // that lack the parameter. A value that is not an int makes std::get throw, which fails the
    // test.
    std::vector<int> StageOpenEvents() const {
        std::vector<int> values;
        for (const auto& event : game->analyticsEvents()) {
            if (event.name != "Game_Date") continue;
            if (const auto found = event.params.find("Stage_Open"); found != event.params.end())
                values.push_back(std::get<int>(found->second));
        }
        return values;
    }
    static int Coins() { return SaveData::Instance().My_Coin; }
};

TEST_F(ZooAreaChooserTest, OnlyOpenAreasShowWithTheirFeesAndTheNextAreaIsMarked) {
    // Stage_Open is the number of the highest open area, not a count: 1 opens areas 0 and 1, and
    // area 2 is the next.
    Launch([](SaveData& save) { save.Stage_Open = 1; });
    EXPECT_FALSE(Shown("Canvas_TansakuEria"));
    Open();
    ASSERT_TRUE(Shown("Canvas_TansakuEria"));
    EXPECT_TRUE(Shown("Btn_Haikei0"));
    EXPECT_TRUE(Shown("Btn_Haikei1"));
    EXPECT_FALSE(Shown("Btn_Haikei2"));
    EXPECT_FALSE(Shown("Btn_Haikei3"));
    EXPECT_EQ(parts.chooser->_coin_text[1]->text, "750");
    EXPECT_EQ(parts.chooser->_eriat_text[1]->text, "Thrilling area");
    ASSERT_TRUE(Shown("NextStg"));
    // The marker takes the place of area 2, though that area's button is not shown.
    EXPECT_EQ(parts.chooser->_nextStg->transform().localPosition,
              parts.chooser->_haikeiObj[2]->transform().localPosition);
    Tap("Btn_TansakuEria_Exit");
    EXPECT_FALSE(Shown("Canvas_TansakuEria"));
    Open();
    EXPECT_EQ(StageOpenEvents(), (std::vector<int>{1, 1})) << "sent at every opening";
}

TEST_F(ZooAreaChooserTest, WithEveryAreaOpenThereIsNoMarkerAndNoEvent) {
    // 3 is the last area, so no next one is left to mark or to report.
    Launch([](SaveData& save) { save.Stage_Open = 3; }, "zh");
    Open();
    EXPECT_TRUE(Shown("Btn_Haikei3"));
    EXPECT_EQ(parts.chooser->_coin_text[2]->text, "1,050");
    EXPECT_EQ(parts.chooser->_eriat_text[3]->text, "闪耀区域");
    EXPECT_FALSE(Shown("NextStg"));
    EXPECT_TRUE(StageOpenEvents().empty());
}

TEST_F(ZooAreaChooserTest, AreaZeroStandsWhereTheTutorialPointsAtIt) {
    Launch([](SaveData&) {});
    Open();
    // The tutorial's rectangle: (0, 268) within 500 x 150, from the middle of the 640 x 1136 canvas.
    const std::optional<engine::Vector2> centre = game->CentreOf("Btn_Haikei0");
    ASSERT_TRUE(centre);
    // CentreOf counts from the lower-left, so the middle of the canvas is added: 640 / 2 = 320
    // across and 1136 / 2 + 268 = 836 up. Button and rectangle have to move together, or the
    // tutorial would point beside the area.
    EXPECT_NEAR(centre->x, 320.0f, 0.5f);
    EXPECT_NEAR(centre->y, 568.0f + 268.0f, 0.5f);
    EXPECT_EQ(engine::GameObject::Find("Btn_Haikei0")->GetComponent<engine::RectTransform>()->sizeDelta,
              (engine::Vector2{500.0f, 150.0f}));
}

TEST_F(ZooAreaChooserTest, ABrokePlayerWithoutAnimalsGetsTheGiftAgainAndAgainThenPaysTheFeeAndLeaves) {
    // One coin short of area 0's fee of 500, and with no animal thawed.
    Launch([](SaveData& save) { save.My_Coin = 499; });
    Open();
    // Two rounds, because the gift comes back as often as the player is broke without animals,
    // whatever its message says.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Save and display are set together, so that each round starts with the two in step.
        SaveData::Instance().My_Coin = 499;
        parts.coins->_local_coin = 499;
        Tap("Btn_Haikei0", {-200.0f, 60.0f});
        EXPECT_EQ(MessageText(), "Out of money?\nHere is some special funding, just this once.");
        EXPECT_EQ(parts.box->_character_Image->sprite, "Chara_Osirase");
        Tap("Btn_Message0");
        // 499 and a gift of 5000. The gift does not start the trip; that takes another tap, which
        // leaves 4999.
        EXPECT_EQ(Coins(), 5499);
        EXPECT_EQ(parts.coins->_local_coin, 5499);
        EXPECT_TRUE(Shown("Canvas_TansakuEria")) << "the chooser stays open";
    }
    Tap("Btn_Haikei0");
    EXPECT_EQ(Coins(), 4999);
    EXPECT_EQ(parts.coins->_local_coin, 4999);
    EXPECT_EQ(Stage_Date::Serect_Stage, 0);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Tansaku");
    EXPECT_EQ(SavedFile()["My_Coin"], 4999);
}

TEST_F(ZooAreaChooserTest, APlayerWithAnAnimalButTooFewCoinsMakesNoTrip) {
    Launch([](SaveData& save) {
        save.My_Coin = 499;
        // This single animal is what separates the case from the gift: the same 499 coins now
        // bring a refusal.
        save.Book0_Zoo_Cnt[3] = 1;
    });
    Open();
    Tap("Btn_Haikei0");
    EXPECT_EQ(MessageText(), "Not enough money.");
    EXPECT_EQ(parts.box->_character_Image->sprite, "Chara_Hakase");
    Tap("Btn_Message0");
    // Gives a trip started by mistake the time to arrive, so that the scene check below would
    // catch it.
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), kScene);
    EXPECT_EQ(Coins(), 499);
}

TEST_F(ZooAreaChooserTest, TappingAnAreaAgainDuringTheFadePaysItsFeeOnce) {
    Launch([](SaveData& save) {
        save.My_Coin = 3000;
        save.Stage_Open = 2;
    });
    Open();
    Tap("Btn_Haikei2", {150.0f, -50.0f});
    // The first tap has paid and begun the fade. A second fee for area 2 would leave 900 instead
    // of 1950, and accepting area 1 would change Serect_Stage to 1.
    Tap("Btn_Haikei2");
    Tap("Btn_Haikei1");
    EXPECT_EQ(Coins(), 3000 - 1050);
    EXPECT_EQ(Stage_Date::Serect_Stage, 2);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Tansaku");
    EXPECT_EQ(SavedFile()["My_Coin"], 3000 - 1050);
}

TEST_F(ZooAreaChooserTest, TheTutorialsTripIsFree) {
    Launch([](SaveData& save) {
        // At this count the fee is waived. Without that, 0 coins and no animals would bring up the
        // gift message instead of a trip.
        save.Tyuto_Cnt = 7;
        save.My_Coin = 0;
    });
    Open();
    parts.chooser->Btn_Haikei(0);  // the tutorial's highlighted rectangle calls the area itself
    EXPECT_FALSE(Shown("Message_Text"));
    EXPECT_EQ(Coins(), 0);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Tansaku");
    EXPECT_EQ(Stage_Date::Serect_Stage, 0);
}

}  // namespace
