/*
 * Follows the seller's visit from the walk in, through the offer, to the player's answer, and
 * checks what each way out does to the stage. Syoki_Set starts a visit for a rope or a rice ball,
 * the arrival opens the message box, and its buttons answer. The outcome is read from the words
 * the stage's callbacks add to `heard`, from the seller's position and "Ugoki" number, and from
 * the analytics events. The fixture creates no ad facade, so choosing to look leads to the notice
 * that the ad could not load.
 */
#include "stage/Ad_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessGame.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "tests/common/StageEndingsScene.h"

namespace {

using engine::GameObject;

// The seller beside a player standing at x = 1, so that it walks 2.5 s in and 2.5 s out.
class Ad_ManagerTest : public ::testing::Test {
  protected:
    // Taken from the scene so that the waits follow it: kWalk - 0.2 is 2.3 s, still walking, and
    // kWalk + 0.2 is 2.7 s, arrived.
    static constexpr float kWalk = testcommon::StageEndingsScene::kSellerWalk;

    void SetUp() override {
        game = testcommon::StartScene("Seller", [this] {
            stage.Build();
            notice = stage.endings.notice;
            seller = stage.endings.seller;
        });
    }
    void TearDown() override { game.reset(); }

    // Without a box the text reads as empty, so a comparison fails instead of following a null
    // pointer.
    std::string BoxText() const {
        GameObject* text = GameObject::Find("Message_Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    // Reads the object's own switch, not its place: a seller standing out at x = -4 still counts.
    bool SellerOnScreen() const {
        GameObject* uriko = seller->_ad_Uriko->gameObject();
        return uriko->activeSelf();
    }
    // Key and value must both match. A false result for `false` can therefore mean that the event
    // was never sent, while a true one proves that it was sent with that very value.
    bool HasEvent(std::string_view key, bool value) const {
        for (const auto& event : game->analyticsEvents()) {
            if (event.name != "Game_Date") continue;
            const auto found = event.params.find(std::string(key));
            if (found != event.params.end() && found->second == engine::AnalyticsValue(value)) return true;
        }
        return false;
    }

    testcommon::StageEndingsScene stage;
    std::vector<std::string>& heard = stage.heard;
    Ad_Manager* seller = nullptr;
    Ad_Serifu_Mangaer* notice = nullptr;
    std::unique_ptr<engine::testing::HeadlessGame> game;
};

TEST_F(Ad_ManagerTest, RopeSellerWalksUpAndMakesItsOfferOnArrival) {
    seller->Syoki_Set(Ad_Manager::kRope);
    EXPECT_EQ(heard, std::vector<std::string>{"lock"});
    EXPECT_TRUE(SellerOnScreen());
    EXPECT_FLOAT_EQ(seller->_ad_Uriko->transform().localPosition.x, -4.0f);
    game->StepSeconds(kWalk - 0.2f);
    EXPECT_FALSE(GameObject::Find("Canvas_Message"));
    game->StepSeconds(0.4f);
    // From -4.0 to 0.3 the seller covers 4.3 units and stops 0.7 short of the player at x = 1.
    EXPECT_NEAR(seller->_ad_Uriko->transform().localPosition.x, 0.3f, 0.01f);
    EXPECT_EQ(seller->_ad_Uriko->_animator->GetInteger("Ugoki"), 2);
    EXPECT_EQ(
        BoxText(),
        "Are you in trouble without a rope?\nI'll give you a rope if you watch the video ads to the end.");
    EXPECT_TRUE(HasEvent("Ad_Nawa", true));

    // The walk-in animation's end asks again: still one offer.
    seller->Nyujyou_End();
    // Counts the key whatever its value, so a repeated offer would show as 2.
    int offers = 0;
    for (const auto& event : game->analyticsEvents())
        offers += event.params.count("Ad_Nawa") ? 1 : 0;
    EXPECT_EQ(offers, 1);
}

TEST_F(Ad_ManagerTest, WithoutAVideoTheNoticeShowsAndTheSellerLeavesGivingBackTheControls) {
    seller->Syoki_Set(Ad_Manager::kRiceBall);
    game->StepSeconds(kWalk + 0.2f);
    EXPECT_EQ(seller->_ad_Uriko->_animator->GetInteger("Ugoki"), 5);
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_EQ(BoxText(), "Unfortunately, the ad could not load.");
    EXPECT_TRUE(HasEvent("Ad_Onigiri_Serect", true));
    // The box uses the same button for the first choice of whatever it shows, so this click closes
    // the notice and does not ask for the video again.
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    EXPECT_EQ(seller->_ad_Uriko->_animator->GetInteger("Ugoki"), 4);
    // The seller stays switched on for the walk out; its object goes off when that walk is done.
    EXPECT_TRUE(SellerOnScreen());
    game->StepSeconds(kWalk + 0.2f);
    EXPECT_FALSE(SellerOnScreen());
    EXPECT_EQ(heard, (std::vector<std::string>{"lock", "pose 1", "unlock"}));
}

TEST_F(Ad_ManagerTest, DecliningTheRiceBallEndsTheRunWithTheSellerStanding) {
    seller->Syoki_Set(Ad_Manager::kRiceBall);
    game->StepSeconds(kWalk + 0.2f);
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "Don't watch"
    EXPECT_TRUE(HasEvent("Ad_Onigiri_Serect", false));
    // Longer than a walk out takes. Unlike the declined rope, this leaves the seller's object on,
    // and "run ends" replaces "pose 1" and "unlock".
    game->StepSeconds(kWalk + 0.5f);
    EXPECT_TRUE(SellerOnScreen());
    EXPECT_NEAR(seller->_ad_Uriko->transform().localPosition.x, -4.0f, 0.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"lock", "run ends"}));
}

TEST_F(Ad_ManagerTest, DecliningTheRopeLetsThePlayerGoOnWithoutARope) {
    seller->Syoki_Set(Ad_Manager::kRope);
    game->StepSeconds(kWalk + 0.2f);
    ASSERT_TRUE(game->Click("Btn_Message1"));
    EXPECT_TRUE(HasEvent("Ad_Nawa_Serect", false));
    game->StepSeconds(kWalk + 0.2f);
    EXPECT_FALSE(SellerOnScreen());
    EXPECT_EQ(heard, (std::vector<std::string>{"lock", "pose 1", "unlock"}));
}

TEST_F(Ad_ManagerTest, AVideoAnswerWithoutARunningOfferGrantsNothing) {
    seller->Syoki_Set(Ad_Manager::kRope);
    game->StepSeconds(kWalk + 0.2f);
    // Sent by name as a video's end would be, though the offer has not been answered. The second
    // one shows that the first did not arm anything; a grant would add "rope" to the list.
    seller->gameObject()->SendMessage("Ad_Move_End");
    seller->gameObject()->SendMessage("Ad_Move_End");
    EXPECT_EQ(heard, std::vector<std::string>{"lock"});
}

TEST_F(Ad_ManagerTest, AdNoticeHidesItselfAfterOneSecondOfGameTime) {
    EXPECT_FALSE(notice->_canvas->activeSelf());
    notice->Serifu_Set_True();
    EXPECT_TRUE(notice->_canvas->activeSelf());
    engine::Time::SetTimeScale(0.0f);
    // Twice the notice's time, yet none of it counts while the time scale is 0.
    game->StepSeconds(2.0f);
    EXPECT_TRUE(notice->_canvas->activeSelf()) << "a paused game holds the notice";
    engine::Time::SetTimeScale(1.0f);
    // 0.9 s and then 0.2 s make 1.1 s of running time, so the notice has to go between the two
    // checks.
    game->StepSeconds(0.9f);
    EXPECT_TRUE(notice->_canvas->activeSelf());
    game->StepSeconds(0.2f);
    EXPECT_FALSE(notice->_canvas->activeSelf());
}

}  // namespace
