/*
 * Plays out what follows when the drill hits an animal: with a rope, it is thrown, pulls after a
 * moment, stores the animal's number, and then the cells are cleared while the block rises;
 * without one, the rope seller walks up. The input lock behind Get_Game_Stop is shared by the
 * pull, the seller and the end of the run, and many checks ask who still holds it. Two helpers at
 * the end set up and verify an exit that is asked for while the seller is on the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "stage/Ad_Manager.h"
#include "stage/Ad_Uriko.h"
#include "stage/Result_Manager.h"
#include "tests/stage/TansakuFixture.h"
#include "texts/Language_Other.h"

namespace {

using engine::GameObject;
using stagetest::TansakuTest;

// Values of the player's _anime_ugoki: 7 from the hit until the rope pulls, 8 from the pull on, 13
// for a hit with no rope left.
constexpr int kPoseThrow = 7;
constexpr int kPosePull = 8;
constexpr int kPoseNoRope = 13;

class RopePullTest : public TansakuTest {
  protected:
    // A 2 x 2 animal of kind 120 with its top left at (row, column).
    void LaySquare(int row, int column) {
        // The four parts are numbered in reading order, so the number in a cell tells which part
        // of the animal it is; the lower right one is 123.
        Lay(row, column, 120);
        Lay(row, column + 1, 121);
        Lay(row + 1, column, 122);
        Lay(row + 1, column + 1, 123);
    }
    // Sends the break message straight to the cell, so a test needs no strokes and no wait for the
    // player to stand.
    void Hit(int row, int column) { Cell(row, column)->gameObject()->SendMessage("Message_Break", 0.0f); }
    static GameObject* Lifted() { return GameObject::Find("Zoo_Gloop"); }
    // The seller may exist while inactive, so finding it is not enough.
    static bool SellerOnScreen() {
        const auto* seller = GameObject::FindObjectOfType<Ad_Uriko>();
        return seller && seller->gameObject()->activeSelf();
    }
    void AskToLeaveWhileTheSellerWalksUp();
    void EndsWithoutAnOffer();
};

TEST_F(RopePullTest, DrillingIntoAnAnimalThrowsTheRopeAndLiftsTheWholeBlockIntoTheStorage) {
    LaySquare(0, 3);
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    Hold(13);
    EXPECT_EQ(player->_anime_ugoki, kPoseThrow);
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_EQ(player->_tairyoku_cnt, 20) << "an animal costs no stamina";
    EXPECT_EQ(stage->ropes(), 2) << "the rope is spent when it pulls";

    // The pull comes within 0.75 s of the hit. Only then does the count fall from 2 to 1 and the
    // animal enter the storage.
    game->StepSeconds(0.75f);
    EXPECT_EQ(stage->ropes(), 1);
    EXPECT_EQ(stage->_text_nawa_cnt->text, "× 1");
    EXPECT_EQ(player->_anime_ugoki, kPosePull);
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, std::vector<int>{120});
    EXPECT_EQ(stage->dug(), std::vector<int>{120});
    GameObject* group = Lifted();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), stage->_stage_Ice_Gloop.get());
    // The lifted group carries one sprite and one rope for each of the animal's cells, numbered 0
    // to 3 here.
    for (int n = 0; n < 4; ++n) {
        EXPECT_NE(group->FindChild("Zoo_Sprite" + std::to_string(n)), nullptr) << n;
        EXPECT_NE(group->FindChild("nawa" + std::to_string(n)), nullptr) << n;
    }
    EXPECT_FALSE(Cell(1, 4)->spent()) << "the cells hold for a second on the rope";

    // At 1.75 s in all, the second on the rope is over and the four cells are cleared together.
    game->StepSeconds(1.0f);
    for (const auto& [row, column] : {std::pair{0, 3}, {0, 4}, {1, 3}, {1, 4}}) {
        EXPECT_TRUE(Cell(row, column)->spent()) << row << "," << column;
        // The kinds lie row by row in one flat list; a cleared cell reads 0 there as well.
        EXPECT_EQ(stage->cell_kinds()[static_cast<std::size_t>(row * kColumns + column)], 0);
        EXPECT_FALSE(Cell(row, column)->_iceSprite->enabled());
    }
    EXPECT_FALSE(Cell(2, 3)->spent()) << "nothing beyond the animal goes";
    EXPECT_FALSE(keys->Get_Game_Stop()) << "free to drill again 1.7 s after the hit";
    // The finger never left the field: the player is back at drilling down, and looks it.
    EXPECT_TRUE(player->_hit_down);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseDrillDown);
    ASSERT_NE(Lifted(), nullptr) << "the block is still rising";
    EXPECT_GT(Lifted()->transform().localPosition.y, 0.0f);

    game->StepSeconds(5.2f);
    EXPECT_EQ(Lifted(), nullptr);
    Release();
}

TEST_F(RopePullTest, TheStoredNumberIsThatOfTheCellHitAndAnAnimalAcrossTheRingsEndLiftsWhole) {
    // A tall animal whose top lies in the ring's last row and bottom in its first.
    const int last = stage->cell_total() / kColumns - 1;
    // The stage is a ring of rows, so the last row lies directly above row 0 and the two parts
    // touch.
    Lay(last, 0, 140);
    Lay(0, 0, 141);
    LaySquare(4, 1);
    // Hitting the lower part stores 141, not the animal's first number 140, and the lift must
    // reach back over the ring's end for the upper part.
    Hit(0, 0);
    // 1.8 s outlasts the 1.7 s of a whole pull, so the next hit meets a free player.
    game->StepSeconds(1.8f);
    Hit(5, 2);
    game->StepSeconds(1.8f);
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, (std::vector<int>{141, 123}));
    EXPECT_TRUE(Cell(last, 0)->spent());
    EXPECT_TRUE(Cell(0, 0)->spent());
    for (const auto& [row, column] : {std::pair{4, 1}, {4, 2}, {5, 1}, {5, 2}})
        EXPECT_TRUE(Cell(row, column)->spent()) << row << "," << column;
    EXPECT_EQ(stage->ropes(), 0);
}

TEST_F(RopePullTest, TwoHitsOfOneAnimalInOneMomentSpendOneRope) {
    LaySquare(4, 1);
    Hit(4, 1);
    // This cell holds 122 of the same animal. Its hit comes while the first rope is still out, so
    // it spends nothing and the stored number stays 120.
    Hit(5, 1);
    game->StepSeconds(1.8f);
    EXPECT_EQ(stage->ropes(), 1);
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, std::vector<int>{120});
}

TEST_F(RopePullTest, WithoutARopeEveryHitCallsTheRopeSellerAndTheAnimalStays) {
    Lay(4, 0, 130);
    Lay(4, 2, 150);
    Lay(4, 4, 190);
    // The first two animals use up both ropes the run starts with; the third is the one that
    // stays.
    Hit(4, 0);
    game->StepSeconds(1.8f);
    Hit(4, 2);
    game->StepSeconds(1.8f);
    ASSERT_EQ(stage->ropes(), 0);
    // The second round shows that turning the offer down leaves everything ready for the seller to
    // be called again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Hit(4, 4);
        EXPECT_EQ(player->_anime_ugoki, kPoseNoRope);
        EXPECT_TRUE(SellerOnScreen()) << attempt;
        EXPECT_EQ(stage->_ad_Manager->_uriko, Ad_Manager::kRope);
        EXPECT_TRUE(keys->Get_Game_Stop());
        game->StepSeconds(1.8f);
        EXPECT_FALSE(Cell(4, 4)->spent());
        // Turned down: the seller walks off again.
        game->StepSeconds(1.5f);
        ASSERT_TRUE(game->Click("Btn_Message1"));
        // The controls come back only after the seller has had time to walk off.
        game->StepSeconds(3.5f);
        EXPECT_FALSE(SellerOnScreen());
        EXPECT_FALSE(keys->Get_Game_Stop());
    }
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, (std::vector<int>{130, 150}));
}

TEST_F(RopePullTest, ARunEndedWhileTheRopeIsOutKeepsItsInputLocked) {
    Lay(4, 0, 130);
    Hit(4, 0);
    // A finished pull normally hands the controls back. Once the run has ended it must not, or the
    // player could drill on behind the result and would lose the leaving pose.
    stage->Tairyoku_Nashi_End();
    game->StepSeconds(1.8f);
    EXPECT_TRUE(Cell(4, 0)->spent()) << "the animal is still pulled";
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
}

TEST_F(RopePullTest, TheRescueRecordMarksTheBookAndTheGirlAtOnce) {
    struct Case {
        int nam;
        int kanojyo;
    };
    for (const Case c : {Case{3, 0}, Case{20, 3}}) {
        // Cleared for each case, so that the 3 after rescue 20 comes from that rescue alone;
        // rescue 3 leaves it at 0.
        SaveData::Instance().Kanojyo_Put = 0;
        stage->gameObject()->SendMessage("Kyugo_List_Set", c.nam);
        EXPECT_TRUE(SaveData::Instance().Book_Kyugo[static_cast<std::size_t>(c.nam)]) << c.nam;
        EXPECT_EQ(SaveData::Instance().Kanojyo_Put, c.kanojyo) << c.nam;
    }
    EXPECT_EQ(stage->rescued(), (std::vector<int>{3, 20}));
    // Numbers outside the book are dropped before they reach the record.
    stage->Kyugo_List_Set(-1);
    stage->Kyugo_List_Set(10000);
    EXPECT_EQ(stage->rescued().size(), 2u);
}

TEST_F(RopePullTest, TheExitQuestionLabelsItsButtonsFromTheTextTable) {
    ASSERT_TRUE(game->Click("Btn_Exit"));
    const auto* box = stage->_character_Message_Manager.get();
    ASSERT_NE(box, nullptr);
    const int language = SaveData::Instance().My_Language;
    EXPECT_EQ(box->_text_btn[0]->text, Language_Other::Language_Btn(0, language));
    EXPECT_EQ(box->_text_btn[1]->text, Language_Other::Language_Btn(1, language));
    EXPECT_NE(box->_text_btn[0]->text, "Yes") << "the player's language, not a built-in word";
}

// The third animal finds no rope: the seller walks up, and the player taps the exit meanwhile.
void RopePullTest::AskToLeaveWhileTheSellerWalksUp() {
    Lay(4, 0, 130);
    // Emptying the stock directly makes the very first hit one without a rope.
    stage->Set_Nawa_Cnt(0);
    Hit(4, 0);
    ASSERT_TRUE(SellerOnScreen());
    // After 0.3 s the seller is on screen but has not arrived, which is the moment both orders of
    // events start from.
    game->StepSeconds(0.3f);
    ASSERT_TRUE(game->Click("Btn_Exit"));
}

// The run ends without the seller's offer showing up over the result screen.
void RopePullTest::EndsWithoutAnOffer() {
    // Looks at each of the 360 frames, because an offer that opened and closed again, or a lock
    // that was let go briefly, would not show at the end.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game->Step();
        ASSERT_FALSE(game->CentreOf("Btn_Message0").has_value())
            << "no question after the exit, frame " << frame;
        ASSERT_TRUE(keys->Get_Game_Stop()) << "frame " << frame;
    }
    EXPECT_TRUE(stage->_result_Manager->opened());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
    ASSERT_TRUE(game->Click("Btn_Result")) << "the result's button is free";
}

// The player confirms the exit while the rope seller is still walking up: the run ends, and the
// seller turns back without an offer and without giving the controls back.
TEST_F(RopePullTest, TheExitConfirmedWhileTheSellerWalksUpSendsItAwayWithoutAnOffer) {
    // A failed ASSERT inside a helper only leaves the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(AskToLeaveWhileTheSellerWalksUp());
    game->Step();
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Yes"
    ASSERT_TRUE(stage->ending());
    EndsWithoutAnOffer();
    // The closing quote is part of the text, so a longer name that merely starts with Ad_Nawa does
    // not match.
    EXPECT_FALSE(game->LogContains("Ad_Nawa\"")) << "no offer is counted";
}

// The exit question is still open when the seller arrives: its offer waits for the answer instead
// of being lost, so a "No" leads on to the offer and the game goes on, and a "Yes" ends the run.
TEST_F(RopePullTest, TheSellersOfferWaitsForAnExitQuestionThatIsStillOpen) {
    ASSERT_NO_FATAL_FAILURE(AskToLeaveWhileTheSellerWalksUp());
    game->StepSeconds(3.0f);                   // the seller has arrived meanwhile
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "No"
    game->StepSeconds(0.2f);
    // Question and offer use the same button names, so the box found here, after the "No" closed
    // the first one, is the offer.
    ASSERT_TRUE(game->CentreOf("Btn_Message1").has_value()) << "the offer follows the answer";
    EXPECT_TRUE(game->LogContains("Ad_Nawa\"")) << "and is counted";
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "Don't watch"
    game->StepSeconds(3.0f);
    EXPECT_FALSE(SellerOnScreen());
    EXPECT_FALSE(keys->Get_Game_Stop()) << "the player plays on";
    EXPECT_FALSE(stage->ending());
}

TEST_F(RopePullTest, AYesToAnExitQuestionTheSellerWaitedForEndsTheRunWithoutTheOffer) {
    ASSERT_NO_FATAL_FAILURE(AskToLeaveWhileTheSellerWalksUp());
    // The seller has arrived and its offer is pending, unlike in the first exit test, where it is
    // still walking. The "Yes" has to drop that waiting offer.
    game->StepSeconds(3.0f);
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Yes"
    EndsWithoutAnOffer();
}

}  // namespace
