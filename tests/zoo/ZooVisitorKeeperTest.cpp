/*
 * Plays the salesman's grant and the keeper's refill through taps, with the random draws scripted
 * so that each outcome is known beforehand. A test sets the draw list, launches the zoo, taps a
 * figure and answers his question, then steps the clock and compares coins, refills, messages and
 * what is on screen. The draws have to be in place before the launch, because the first one
 * decides whether the salesman comes. Payments and ads run on game time, so the checks before and
 * after a step pin down when something happens, not just that it does.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/ui/RectTransform.h"
#include "framework/ads/GameAdManager.h"
#include "tests/zoo/ZooPartsFixture.h"

namespace {

using zootest::ZooPartsTest;

// Written into the save at launch, so an expected balance reads as this sum plus the grant.
constexpr int kStartCoins = 1000;

class ZooVisitorKeeperTest : public ZooPartsTest {
  protected:
    // The visitor comes (first draw 0), then the offer's draws follow.
    void LaunchWithVisitor(std::deque<int> draws, int stageOpen = 0) {
        // The offer's draws shift back by one: {1, 2} becomes 0, 1, 2, where 0 brings him, 1
        // chooses plain money and 2 picks the amount.
        draws.push_front(0);
        random = stagetest::ScriptedStageRandom(std::move(draws));
        Launch([stageOpen](SaveData& save) {
            save.My_Coin = kStartCoins;
            save.Stage_Open = stageOpen;
        });
    }
    // A failed ASSERT here ends only this helper, and the calling test runs on to its own checks.
    void AcceptVisitor() {
        ASSERT_TRUE(Shown("Btn_Eigyo"));
        Tap("Btn_Eigyo");
        ASSERT_EQ(MessageText(),
                  "A salesperson has come.\n(You get money, but sometimes you have to watch an ad too)");
        Tap("Btn_Message0", {-40.0f, 12.0f});  // "Receive"
    }
    static int Coins() { return SaveData::Instance().My_Coin; }
    // The coin display keeps a number of its own beside the saved one, so a grant has to reach
    // both.
    int Shown_Coins() const { return parts.coins->_local_coin; }
};

TEST_F(ZooVisitorKeeperTest, TheVisitorComesAfterTheTutorialOnlyWhenTheDrawIsZero) {
    struct Case {
        int tyuto;
        int draw;
        bool comes;
    };
    // Tutorial step 23 with draw 0 is the one pair that brings him; at 22 the same 0 does not.
    for (const Case c : {Case{23, 0, true}, Case{23, 1, false}, Case{22, 0, false}, Case{5, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "tutorial " << c.tyuto << ", draw " << c.draw);
        random = stagetest::ScriptedStageRandom({c.draw});
        Launch([&](SaveData& save) { save.Tyuto_Cnt = c.tyuto; });
        EXPECT_EQ(Shown("Btn_Eigyo"), c.comes);
        EXPECT_EQ(parts.ads->_eigyo_Animator->GetBool("Ugoki"), c.comes);
        // Ends this pass's game before the next launch. The framework calls TearDown once more
        // after the test body, so it has to bear a repeated call.
        TearDown();
    }
}

TEST_F(ZooVisitorKeeperTest,
       PlainMoneyIsPaidAtOnceTimesTheAreaFactorWithItsMessageAndTheVisitorLeavesOnClose) {
    struct Case {
        int stageOpen;
        int pick;
        int amount;
    };
    // The stage value counts from zero, so 0 means one open area. The same pick 1 pays 250 with
    // two areas open and 500 with four.
    for (const Case c : {Case{0, 0, 150}, Case{1, 1, 250}, Case{2, 2, 600}, Case{3, 1, 500}}) {
        SCOPED_TRACE(::testing::Message() << "areas open " << c.stageOpen + 1 << ", pick " << c.pick);
        LaunchWithVisitor({1, c.pick}, c.stageOpen);  // 1: no interstitial
        AcceptVisitor();
        EXPECT_EQ(Coins(), kStartCoins) << "paid after a tenth of a second";
        game->StepSeconds(0.15f);
        EXPECT_EQ(Coins(), kStartCoins + c.amount);
        EXPECT_EQ(Shown_Coins(), kStartCoins + c.amount);
        EXPECT_EQ(MessageText(), fmt::format("You received a grant. Hooray!\n［ +{}＄ ］", c.amount));
        EXPECT_TRUE(Shown("Btn_Eigyo")) << "he stays until the message is closed";
        Tap("Btn_Message0");
        EXPECT_FALSE(Shown("Btn_Eigyo"));
        // Closing the message sends him off but must not pay a second time.
        EXPECT_EQ(Coins(), kStartCoins + c.amount);
        TearDown();
    }
}

TEST_F(ZooVisitorKeeperTest, ATapOnTheVisitorBeforeHisMoneyArrivesMakesNoSecondOffer) {
    // The second pair 1, 0 is there for a repeated offer to use: a second grant would lift the
    // balance to 1300 instead of 1150.
    LaunchWithVisitor({1, 0, 1, 0});
    AcceptVisitor();
    Tap("Btn_Eigyo");  // within the tenth of a second before the grant
    game->StepSeconds(0.3f);
    EXPECT_EQ(MessageText(), "You received a grant. Hooray!\n［ +150＄ ］");
    Tap("Btn_Message0");
    game->StepSeconds(0.5f);
    EXPECT_EQ(Coins(), kStartCoins + 150);
}

TEST_F(ZooVisitorKeeperTest, DecliningTheVisitorPaysNothingAndHeLeaves) {
    LaunchWithVisitor({1, 0});
    Tap("Btn_Eigyo");
    Tap("Btn_Message1");  // "No"
    game->StepSeconds(0.5f);
    EXPECT_FALSE(Shown("Btn_Eigyo"));
    EXPECT_FALSE(Shown("Message_Text"));
    EXPECT_EQ(Coins(), kStartCoins);
}

TEST_F(ZooVisitorKeeperTest, TheInterstitialPathPaysTheLargerSumOnceAfterTheAdHasPlayed) {
    // The script becomes 0, 0: he comes, then the interstitial is chosen. This path has no amount
    // draw.
    LaunchWithVisitor({0}, 2);  // 0: through an interstitial; three areas open double it
    AcceptVisitor();
    EXPECT_FALSE(Shown("Btn_Eigyo")) << "he leaves at once";
    EXPECT_TRUE(Shown("Ad_Serifu_Panel"));
    EXPECT_TRUE(AdOnScreen());
    // Half a second in, the ad is still running and nothing may be paid; the next second carries
    // the clock past its end.
    game->StepSeconds(0.5f);
    EXPECT_EQ(Coins(), kStartCoins);
    game->StepSeconds(1.0f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FALSE(Shown("Ad_Serifu_Panel"));
    EXPECT_EQ(Coins(), kStartCoins + 2000);
    EXPECT_EQ(Shown_Coins(), kStartCoins + 2000);
    EXPECT_EQ(MessageText(), "You received a grant. Hooray!\n［ +2,000＄ ］");
    Tap("Btn_Message0");
    // The extra wait would catch a second payment arriving late.
    game->StepSeconds(2.0f);
    EXPECT_EQ(Coins(), kStartCoins + 2000) << "paid once";
}

TEST_F(ZooVisitorKeeperTest, WithAdsSwitchedOffTheInterstitialSumIsStillPaidOnceTheNoticeHides) {
    LaunchWithVisitor({0});
    // Switched off before the offer is accepted, since accepting is what would start the ad.
    com::quenby::loomcraft::GameAdManager::Instance()->SetAdRemove(true);
    AcceptVisitor();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(Shown("Ad_Serifu_Panel"));
    game->StepSeconds(0.9f);
    EXPECT_EQ(Coins(), kStartCoins) << "not before the notice hides";
    // Brings the wait to 1.3 s, so the notice has to hide, and the money arrive, between 0.9 and
    // 1.3 s.
    game->StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Ad_Serifu_Panel"));
    EXPECT_EQ(Coins(), kStartCoins + 1000);
    EXPECT_EQ(MessageText(), "You received a grant. Hooray!\n［ +1,000＄ ］");
    Tap("Btn_Message0");
    game->StepSeconds(3.0f);
    EXPECT_EQ(Coins(), kStartCoins + 1000);
}

// Builds on the visitor's fixture so that the layout test at the end can launch either figure.
class ZooKeeperTest : public ZooVisitorKeeperTest {
  protected:
    void LaunchWithKeeper(int stageOpen) {
        random = stagetest::ScriptedStageRandom({1});  // no visitor
        Launch([stageOpen](SaveData& save) { save.Stage_Open = stageOpen; });
        EXPECT_FALSE(Shown("Btn_Siiku")) << "the map has not reported an empty pen yet";
        // Makes the map's report by hand; the frame stepped next lets the keeper appear.
        parts.ads->Siku_Set(true);
        game->Step();
        ASSERT_TRUE(Shown("Btn_Siiku"));
        EXPECT_TRUE(parts.ads->_siikuin_Animator->GetBool("Ugoki"));
    }
    // Counts refill calls on a pen, so a pen filled twice shows up as 2.
    int Refills(std::size_t pen) const { return parts.pens[pen]->refills; }
};

TEST_F(ZooKeeperTest, AWatchedVideoRefillsEveryPenOfTheOpenAreasOnce) {
    LaunchWithKeeper(1);
    Tap("Btn_Siiku", {-20.0f, 30.0f});
    EXPECT_EQ(MessageText(),
              "Shall the keeper refill all the feed?\n(You must watch the video ad to the end)");
    Tap("Btn_Message0");  // "Yes"
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(Refills(0), 0);
    game->StepSeconds(1.3f);
    EXPECT_FALSE(AdOnScreen());
    // Stage value 1 opens two areas of five pens, so pens 0 to 9 are refilled once and those from
    // 10 on stay at 0.
    for (std::size_t pen = 0; pen < parts.pens.size(); ++pen)
        EXPECT_EQ(Refills(pen), pen < 10 ? 1 : 0) << "pen " << pen;
    EXPECT_EQ(MessageText(), "The zoo keeper refilled all animal feed.");
    Tap("Btn_Message0");
    // The keeper leaves on the report that no pen is empty, which the test has to make itself.
    parts.ads->Siku_Set(false);
    game->Step();
    EXPECT_FALSE(Shown("Btn_Siiku"));
}

TEST_F(ZooKeeperTest, WithoutAVideoTheKeeperGivesTheNoAdNoticeAndStays) {
    LaunchWithKeeper(0);
    // Taken away after the launch and before the question is answered, so the "Yes" finds no video
    // to play.
    parts.ads->_adMobManager = nullptr;
    Tap("Btn_Siiku");
    Tap("Btn_Message0");
    EXPECT_EQ(MessageText(), "Unfortunately, the ad could not load.");
    EXPECT_FALSE(AdOnScreen());
    Tap("Btn_Message0");
    game->StepSeconds(2.0f);
    EXPECT_TRUE(Shown("Btn_Siiku"));
    EXPECT_EQ(Refills(0), 0);
}

TEST_F(ZooKeeperTest, TurningTheKeeperDownStartsNothing) {
    LaunchWithKeeper(3);
    Tap("Btn_Siiku");
    Tap("Btn_Message1");  // "No"
    game->StepSeconds(2.0f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FALSE(Shown("Message_Text"));
    EXPECT_EQ(Refills(0), 0);
    EXPECT_TRUE(Shown("Btn_Siiku"));
}

// The two answers of an offer (the first drawn larger, the second dimmed) stand inside the box and
// apart, whoever asks.
TEST_F(ZooKeeperTest, AnOffersTwoAnswersStandInsideTheBoxApart) {
    // The named object must exist, so each pass first asserts that the offer's second button is
    // shown.
    auto rect = [](std::string_view name) {
        return engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->canvasRect();
    };
    auto expectLaidOut = [&] {
        const engine::Rect panel = rect("Message_Panel");
        const engine::Rect first = rect("Btn_Message0");
        const engine::Rect second = rect("Btn_Message1");
        for (const engine::Rect& button : {first, second}) {
            EXPECT_GE(button.xMin(), panel.xMin());
            EXPECT_LE(button.xMax(), panel.xMax());
        }
        // Strictly greater: buttons whose edges just touch would fail too.
        EXPECT_GT(second.xMin(), first.xMax());
    };
    LaunchWithKeeper(0);
    Tap("Btn_Siiku", {-20.0f, 30.0f});
    ASSERT_TRUE(Shown("Btn_Message1"));
    expectLaidOut();
    Tap("Btn_Message1");  // "No"
    TearDown();
    // No offer draws are needed, as this pass opens the question and leaves it unanswered.
    LaunchWithVisitor({});
    Tap("Btn_Eigyo");
    ASSERT_TRUE(Shown("Btn_Message1"));
    expectLaidOut();
}

}  // namespace
