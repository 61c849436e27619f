/*
 * Checks how a run ends: by the treasure, or by running out of stamina with or without a visit
 * from the rice ball seller, and what coins and meals pay on the way. The shared fixture can bring
 * the player to its last point of stamina, drill one block and script the random rolls. Tests put
 * the script in place only once the player stands, so its few rolls are kept for the exhaustion
 * being tested. They then follow the seller's walk and its offer, or the wait until the result
 * opens.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "stage/Ad_Manager.h"
#include "stage/Ad_Uriko.h"
#include "stage/Coin_Manager.h"
#include "stage/Result_Manager.h"
#include "tests/stage/ScriptedStageRandom.h"
#include "tests/stage/TansakuFixture.h"

namespace {

using My_Date_Constants::Stage_Date;
using stagetest::ScriptedStageRandom;
using stagetest::TansakuTest;

constexpr int kStartStamina = 20;
constexpr int kPoseTreasure = 12;

// Remembers, each time the field's coins are called in, whether the result screen was already open.
class CoinCallRecorder : public engine::Component {
  public:
    // Messages are sent by name, so the method has to be bound under the very name that is sent to
    // the field's coins.
    static void Methods(engine::MethodTable<CoinCallRecorder>& table) {
        table.Bind("Message_Coin_End", &CoinCallRecorder::Message_Coin_End);
    }
    CoinCallRecorder(const Result_Manager& result, std::vector<bool>& heard)
        : result_(result), heard_(heard) {}
    void Message_Coin_End() { heard_.push_back(result_.opened()); }

  private:
    // Both members are references to things the recorder does not own, so they have to outlive any
    // message it can receive.
    const Result_Manager& result_;
    std::vector<bool>& heard_;
};

class TreasureAndSellerTest : public TansakuTest {
  protected:
    // Drills the block under the player's feet with one downward stroke held past the first hit.
    void DrillDown() {
        Press();
        // One sample of stroke and 13 of hold make 14, just past the 12 that the drill's counter
        // needs to exceed, so one call brings one hit.
        Stroke({0.0f, -30.0f});
        Hold(13);
        Release();
    }
    // Stamina 1 above plain ice: the next hit exhausts the player.
    void ExhaustNextHit() {
        player->Tairyoku_Hit(-(player->_tairyoku_cnt - 1), false, 1);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(player->_tairyoku_cnt, 1);
    }
    bool SellerOut() const { return stage->_ad_Manager->_ad_Uriko->gameObject()->activeSelf(); }

    // The stage gets only a pointer to this object. As a member it still exists during TearDown,
    // which a local variable of the test body would not.
    ScriptedStageRandom random;
};

TEST_F(TreasureAndSellerTest, TheTreasureHidesTheExitAndEndsTheRunThreeSecondsLaterWithTheAreasTwentyCoins) {
    Stage_Date::Serect_Stage = 3;
    LayColumn({7, 1, 1});
    WaitToStand();
    const int coins = SaveData::Instance().My_Coin;
    ASSERT_TRUE(stage->_btn_exit->activeSelf());
    DrillDown();
    EXPECT_FALSE(stage->_btn_exit->activeSelf());
    EXPECT_TRUE(stage->ending());
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_EQ(player->_anime_ugoki, kPoseTreasure);
    // Every dropped coin pays the player's own counter.
    int seen = 0;
    // The coins are checked frame by frame because they vanish when they are picked up. Counting
    // them in seen keeps the loop from passing without having met a coin.
    for (int frame = 0; frame < 30; ++frame) {
        game->Step();
        for (const Coin_Manager* coin : engine::GameObject::FindObjectsOfType<Coin_Manager>()) {
            EXPECT_EQ(coin->_player_Manager.get(), player);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
    // Stamina pays one point for the hit and the treasure does not exhaust.
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina - 1);

    // With the 30 frames above this makes about 2.7 seconds, still too early. The next 0.4 bring
    // it to about 3.1, past the three seconds.
    game->StepSeconds(2.2f);
    EXPECT_FALSE(stage->_result_Manager->opened());
    game->StepSeconds(0.4f);
    EXPECT_TRUE(stage->_result_Manager->opened());
    // Picked up or called in at the end, every coin is paid at the area's value.
    game->StepSeconds(3.0f);
    EXPECT_EQ(SaveData::Instance().My_Coin - coins, Stage_Date::Coin_Put[2] * Stage_Date::Coin_Kati[3]);
}

TEST_F(TreasureAndSellerTest, TheCoinOfACoinBlockIsPaidOnceWhenThePlayerTouchesIt) {
    LayColumn({5, 1, 1});
    WaitToStand();
    const int coins = SaveData::Instance().My_Coin;
    DrillDown();
    game->StepSeconds(2.0f);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Coin_Manager>().empty())
        << "the coin should be picked up";
    EXPECT_FALSE(stage->ending());
    EXPECT_EQ(SaveData::Instance().My_Coin - coins, Stage_Date::Coin_Kati[0]);
}

TEST_F(TreasureAndSellerTest, TheFieldsCoinsAreCalledInOnlyAfterTheResultOpens) {
    std::vector<bool> heard;
    stage->_stage_Ice_Gloop->AddComponent<CoinCallRecorder>(*stage->_result_Manager, heard);
    WaitToStand();
    stage->Tairyoku_Nashi_End();
    game->StepSeconds(2.6f);
    // A single true is expected: false would mean a call before the result was open, and a second
    // entry would mean the coins were called in twice.
    EXPECT_EQ(heard, std::vector<bool>{true});
}

struct RollCase {
    const char* name;
    int roll;
    bool seller;
};

class SellerRollTest : public TreasureAndSellerTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(SellerRollTest, ExhaustionCallsTheRiceBallSellerOnlyOnARollOfZero) {
    const RollCase& c = GetParam();
    LayColumn({1, 1, 1});
    WaitToStand();
    // The script holds a single roll, the one that decides about the seller. Zero brings the
    // seller, and with one the run ends at once.
    random = ScriptedStageRandom({c.roll});
    stage->_random = &random;
    ExhaustNextHit();
    DrillDown();
    EXPECT_EQ(player->_tairyoku_cnt, 0);
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_EQ(stage->ending(), !c.seller);
    EXPECT_EQ(SellerOut(), c.seller);
    if (c.seller) {
        EXPECT_EQ(stage->_ad_Manager->_uriko, Ad_Manager::kRiceBall);
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, SellerRollTest,
                         ::testing::Values(RollCase{"zero", 0, true}, RollCase{"one", 1, false}),
                         [](const ::testing::TestParamInfo<RollCase>& info) { return info.param.name; });

// The last hit breaks the block under the player, who falls three rows while the seller sets out.
TEST_F(TreasureAndSellerTest, TheRiceBallSellerComesToTheLevelWhereTheExhaustedPlayerHasLanded) {
    LayColumn({1, 0, 0, 1});
    WaitToStand();
    random = ScriptedStageRandom({0});
    stage->_random = &random;
    ExhaustNextHit();
    const float before = PlayerY();
    DrillDown();
    ASSERT_TRUE(SellerOut());
    const Ad_Uriko& seller = *stage->_ad_Manager->_ad_Uriko;
    // Waits until the offer's button can be found, for 300 frames or five seconds at most. The
    // heights are compared only once the player has landed, since it is still falling when the
    // seller sets out.
    for (int i = 0; i < 300 && !game->CentreOf("Btn_Message0"); ++i) {
        game->Step();
        if (player->_ugoki) {
            EXPECT_NEAR(seller.transform().localPosition.y, PlayerY(), 0.01f);
        }
    }
    ASSERT_TRUE(game->CentreOf("Btn_Message0")) << "the offer is made on arrival";
    EXPECT_TRUE(player->_ugoki);
    // Three rows of 0.9 are a fall of 2.7, so a limit of 2.0 shows that the player went all the
    // way down and did not stop on the way.
    EXPECT_LT(PlayerY(), before - 2.0f);
    EXPECT_NEAR(seller.transform().localPosition.y, PlayerY(), 0.01f)
        << "the seller stands beside the player";

    // Turned down, it walks off along the same level and stays where it stops.
    ASSERT_TRUE(game->Click("Btn_Message1"));
    game->StepSeconds(1.0f);
    EXPECT_NEAR(seller.transform().localPosition.y, PlayerY(), 0.01f);
}

// The player has walked to the field's left edge: the seller stops where it can be seen whole.
TEST_F(TreasureAndSellerTest, AtTheFieldsLeftEdgeTheSellerStandsInViewBesideThePlayer) {
    WaitToStand();
    Press();
    Stroke({-60.0f, 0.0f});
    Hold(30);  // a fast walk to the left, on until the field ends
    Release();
    game->StepSeconds(0.5f);
    // A position far outside the field gives the nearest column, here the leftmost.
    ASSERT_NEAR(PlayerX(), stage->Column_X(-1e6f), 0.05f) << "the player stands in the leftmost column";
    random = ScriptedStageRandom({0});
    stage->_random = &random;
    ExhaustNextHit();
    DrillDown();
    ASSERT_TRUE(SellerOut());
    for (int i = 0; i < 300 && !game->CentreOf("Btn_Message0"); ++i)
        game->Step();
    ASSERT_TRUE(game->CentreOf("Btn_Message0")) << "the offer is made on arrival";
    const Ad_Uriko& seller = *stage->_ad_Manager->_ad_Uriko;
    const engine::Rect drawn = seller.GetComponent<engine::SpriteRenderer>()->bounds();
    const float half = stage->_screensize_Sprite_harf.x;
    EXPECT_GE(drawn.xMin(), -half);
    EXPECT_LE(drawn.xMax(), half);
    // The distance is taken without its sign because the seller may stand on either side; at the
    // left edge only one of them leaves it whole in view.
    EXPECT_NEAR(std::fabs(seller.transform().localPosition.x - PlayerX()), Ad_Uriko::kBeside, 0.01f);
}

TEST_F(TreasureAndSellerTest, AfterTheWatchedRiceBallTheNextExhaustionEndsTheRunWithoutASeller) {
    LayColumn({1, 1, 1});
    WaitToStand();
    // Empties the stamina first, so that the label shows the reward alone: 0 + 10 gives "10/20".
    player->Tairyoku_Hit(-kStartStamina, false, 1);
    player->gameObject()->SendMessage("Ad_Tairyoku_Get");
    EXPECT_EQ(player->_tairyoku_cnt, Stage_Date::Ad_Onigiri_Get);
    EXPECT_TRUE(player->_ad_tairyoku);
    EXPECT_EQ(player->_text_tairyoku->text, "10/20");

    // A roll of 0 would call the seller, so its absence below is due to the rice ball already
    // received and not to chance.
    random = ScriptedStageRandom({0});
    stage->_random = &random;
    ExhaustNextHit();
    DrillDown();
    EXPECT_TRUE(stage->ending());
    EXPECT_FALSE(SellerOut());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
}

TEST_F(TreasureAndSellerTest, TheRiceBallRewardNeverRaisesStaminaAboveTheMaximum) {
    WaitToStand();
    player->Tairyoku_Hit(-5, false, 1);
    ASSERT_EQ(player->_tairyoku_cnt, kStartStamina - 5);
    player->gameObject()->SendMessage("Ad_Tairyoku_Get");
    // 15 + 10 would be 25, so the reward stops at 20.
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina);
    EXPECT_EQ(player->_text_tairyoku->text, "20/20");
}

struct FeedCase {
    int before;
    int after;
};

class RiceBallBlockTest : public TreasureAndSellerTest, public ::testing::WithParamInterface<FeedCase> {};

// The hit's point is taken first, then 4 are added and the sum is capped: 1 gives 0 + 4 = 4, 15
// gives 14 + 4 = 18, and 18 gives 17 + 4 = 21, held at 20.
TEST_P(RiceBallBlockTest, ARiceBallBlockFeedsFourAfterItsPointUpToTheMaximum) {
    const FeedCase& c = GetParam();
    LayColumn({8, 1, 1});
    WaitToStand();
    player->Tairyoku_Hit(c.before - player->_tairyoku_cnt, false, 1);
    ASSERT_EQ(player->_tairyoku_cnt, c.before);
    DrillDown();
    EXPECT_EQ(player->_tairyoku_cnt, c.after);
    EXPECT_EQ(player->_text_tairyoku->text, fmt::format("{}/20", c.after));
    EXPECT_FALSE(stage->ending());
}

INSTANTIATE_TEST_SUITE_P(Stamina, RiceBallBlockTest,
                         ::testing::Values(FeedCase{1, 4}, FeedCase{15, 18}, FeedCase{18, 20},
                                           FeedCase{20, 20}),
                         [](const ::testing::TestParamInfo<FeedCase>& info) {
                             return fmt::format("from{}", info.param.before);
                         });

TEST_F(TreasureAndSellerTest, WithoutAVideoTheNextExhaustionRollsForTheSellerAgain) {
    LayColumn({1, 1, 1, 1});
    WaitToStand();
    // One zero for each of the two exhaustions, since the second one has to roll again.
    random = ScriptedStageRandom({0, 0});
    stage->_random = &random;
    ExhaustNextHit();
    DrillDown();
    ASSERT_TRUE(SellerOut());
    game->StepSeconds(3.0f);                   // the walk in
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look": no video in this scene
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    game->StepSeconds(3.0f);                   // the walk out
    EXPECT_FALSE(SellerOut());
    EXPECT_FALSE(keys->Get_Game_Stop());
    EXPECT_FALSE(stage->ending());
    EXPECT_EQ(player->_tairyoku_cnt, 0);
    // Only a reward that was really given sets this flag. While it is false, the next exhaustion
    // may call the seller once more.
    EXPECT_FALSE(player->_ad_tairyoku);

    // The next plain block costs a point it does not have: exhausted again, and the seller comes again.
    WaitToStand();
    // The stamina is already 0 here, and drilling a plain block still counts as exhaustion.
    DrillDown();
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseExhausted);
    EXPECT_TRUE(SellerOut());
    EXPECT_FALSE(stage->ending());
}

}  // namespace
