/*
 * Checks how elapsed time turns into coins, feed and stamps. Time away is settled in one go, on
 * the first pass after loading or on a resume, and its total appears in a popup; while the zoo
 * runs, a real-time pass pays feeding by feeding. Tests place stamps relative to now, load the
 * zoo, then let time pass with frames (StepSeconds) or as a jump of the clock (AdvanceClock). The
 * saved total changes at once, while the display can lag until the popup closes or a flying coin
 * lands, so the two are checked separately.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/zoo/ZooFixture.h"
#include "zoo/Zoo_Set.h"

namespace zootest {
namespace {

// Area 0: pen 0 (numbers 0 to 4) feeds every 37 seconds, pen 2 (10 to 14) every 15.
constexpr int kPen0Interval = 37;
constexpr int kPen2Interval = 15;
constexpr int kRareTop = 144;  // number 4 at level 5
constexpr int kPlain = 12;     // number 0 at level 1
constexpr int kPen2Plain = 5;  // number 10 at level 1

class ZooIncomeTest : public ZooTest {
  protected:
    double SecondsSinceStamp(int stg, int nam) const {
        // Subtracts as integers before converting, because a double could round two large tick
        // counts and lose the small gap between them.
        return static_cast<double>(game->clockTicks() - Stamp(stg, nam)) / kTicksPerSecond;
    }
};

TEST_F(ZooIncomeTest, AwayIncomeShowsWithCommasAndReachesTheDisplayWhenThePopupCloses) {
    Load([this](SaveData& save) {
        Thaw(save, 0, 4, 25);
        // 375 seconds hold ten whole intervals of 37. The 5 spare seconds keep the count at ten
        // even if loading takes a moment, and 10 * 144 gives the 1,440 in the popup.
        Stamp(0, 4) = Before(10 * kPen0Interval + 5);
    });
    EXPECT_FALSE(PopupShown()) << "nothing is settled before the first pass";
    WaitForFirstPass();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "1,440");
    EXPECT_EQ(Saved(), 10 * kRareTop);
    EXPECT_EQ(Displayed(), 0) << "the display waits for the popup";
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[0], 10);

    game->Press({320.0f, 800.0f});  // off the button: nothing
    game->Release({320.0f, 800.0f});
    EXPECT_TRUE(PopupShown());
    ASSERT_TRUE(game->Click("Btn_Rieki_Exit"));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Displayed(), 10 * kRareTop);
}

TEST_F(ZooIncomeTest, TwoAndAHalfIntervalsPayTwiceAndCarryTheHalf) {
    Load([this](SaveData& save) {
        Thaw(save, 0, 0, 1);
        // 92.5 seconds pay two feedings, 2 * 12 = 24, and leave 18.5 seconds towards the third.
        Stamp(0, 0) = Before(2.5 * kPen0Interval);
    });
    WaitForFirstPass();
    EXPECT_EQ(Saved(), 2 * kPlain);
    EXPECT_EQ(PopupText(), "24");
    // The stamp moves on by whole intervals, not up to now; otherwise the half interval would be
    // lost at every settlement.
    EXPECT_NEAR(SecondsSinceStamp(0, 0), 0.5 * kPen0Interval, 1.0);
}

TEST_F(ZooIncomeTest, NothingDueShowsNoPopupAndANewAnimalEarnsAfterOneInterval) {
    Load([](SaveData& save) { Thaw(save, 0, 10, 1); });  // stamp 0: never fed yet
    WaitForFirstPass();
    EXPECT_FALSE(PopupShown());
    EXPECT_NEAR(SecondsSinceStamp(0, 10), 0.0, 0.1) << "the first pass starts its interval";
    // Stops at 14.5 seconds, before the interval ends. The next step reaches 16.5, just past the
    // feeding expected at about 16.
    game->StepSeconds(kPen2Interval - 0.5f);
    EXPECT_EQ(Saved(), 0);
    game->StepSeconds(2.0f);  // the real-time pass pays a whole second after the interval
    EXPECT_EQ(Saved(), kPen2Plain);
    EXPECT_EQ(Displayed(), kPen2Plain) << "an animal on another page pays both totals at once";
    // One feeding uses one unit, so a pen that starts with 20 holds 19.
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[2], 19);
}

TEST_F(ZooIncomeTest, AnAnimalOnScreenSendsAFlyingCoinThatTheDisplayGetsOnArrival) {
    Load([this](SaveData& save) {
        Thaw(save, 0, 10, 1);
        // Twelve of the fifteen seconds have passed, so nothing is due at loading and the feeding
        // falls after the page has been changed, with the animal in view.
        Stamp(0, 10) = Before(kPen2Interval - 3);
    });
    ASSERT_TRUE(game->Click("Btn_Zoo_1"));
    Settle();
    // Steps frame by frame and stops at the payment, so that the display can be read before the
    // coin lands. The limit of 600 frames ends the loop if no payment comes.
    for (int i = 0; i < 600 && Saved() == 0; ++i)
        game->Step();
    ASSERT_EQ(Saved(), kPen2Plain);
    EXPECT_EQ(Displayed(), 0) << "the coin is still on its way";
    game->StepSeconds(2.0f);
    EXPECT_EQ(Displayed(), kPen2Plain);
}

TEST_F(ZooIncomeTest, APenShortOfFeedFeedsTheFirstAnimalFirstAndFreezesBothStamps) {
    std::int64_t first = 0;
    std::int64_t second = 0;
    Load([&](SaveData& save) {
        Thaw(save, 0, 0, 1);
        Thaw(save, 0, 1, 1);
        // Twenty feedings are due, ten for each animal, but the pen holds three units, so 3 * 12 =
        // 36 coins are paid.
        Feed(save, 0, 0) = 3;
        first = Stamp(0, 0) = Before(10 * kPen0Interval);
        second = Stamp(0, 1) = Before(10 * kPen0Interval);
    });
    WaitForFirstPass();
    EXPECT_EQ(Saved(), 3 * kPlain);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[0], 0);
    // The stamps keep their exact old values, even for the animal that ate, so equality is tested
    // here and not nearness.
    EXPECT_EQ(Stamp(0, 0), first);
    EXPECT_EQ(Stamp(0, 1), second);
    game->StepSeconds(5.0f);
    EXPECT_EQ(Saved(), 3 * kPlain) << "an empty pen pays nothing";
}

TEST_F(ZooIncomeTest, AStampInTheFutureWaitsUntilTheClockHasPassedItByTheInterval) {
    std::int64_t future = 0;
    Load([&](SaveData& save) {
        Thaw(save, 0, 10, 1);
        // A negative age puts the stamp 30 seconds ahead of the clock.
        future = Stamp(0, 10) = Before(-30);
    });
    WaitForFirstPass();
    EXPECT_EQ(Saved(), 0);
    EXPECT_NEAR(static_cast<double>(Stamp(0, 10) - future) / kTicksPerSecond, 0.0, 1.0);
    // At 44 seconds the clock is 14 past the stamp, one short of the interval. Three more seconds
    // bring it to 17, beyond the extra second of the real-time pass.
    game->StepSeconds(30.0f + kPen2Interval - 1.0f);
    EXPECT_EQ(Saved(), 0);
    game->StepSeconds(3.0f);
    EXPECT_EQ(Saved(), kPen2Plain);
}

TEST_F(ZooIncomeTest, AStalledFrameIsSettledByTheAwayRulesAndLosesNoFeeding) {
    Load([](SaveData& save) { Thaw(save, 0, 10, 1); });
    WaitForFirstPass();
    game->StepSeconds(1.0f);
    // The machine sleeps between two frames for three intervals and five seconds.
    game->AdvanceClock(3 * kPen2Interval + 5);
    // A single frame sees the whole jump. About 51 seconds have gone since the stamp: three
    // feedings use 45 of them and 6 remain.
    game->Step();
    EXPECT_EQ(Saved(), 3 * kPen2Plain);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[2], 17);
    EXPECT_NEAR(SecondsSinceStamp(0, 10), 6.0, 1.0) << "the seconds beyond the last feeding stay";
}

TEST_F(ZooIncomeTest, MinimisingPausesTheZooAndRestoringSettlesThePauseInThePopup) {
    Load([](SaveData& save) { Thaw(save, 0, 10, 1); });
    WaitForFirstPass();
    game->SetPaused(true);
    // 62 seconds make four whole intervals, worth 4 * 5 = 20 coins. The frames stepped next, while
    // still paused, must not pay them early.
    game->AdvanceClock(4 * kPen2Interval + 2);
    game->Step(30);
    EXPECT_EQ(Saved(), 0) << "nothing is paid while the window is down";
    game->SetPaused(false);
    // Checked without another step, because the settlement happens inside the resume itself.
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "20");
    EXPECT_EQ(Saved(), 4 * kPen2Plain);
}

TEST_F(ZooIncomeTest, LosingFocusAloneKeepsTheZooPayingInRealTime) {
    Load([](SaveData& save) { Thaw(save, 0, 10, 1); });
    WaitForFirstPass();
    game->SetFocus(false);
    // In real time a feeding follows the last one by the interval and a second.
    game->StepSeconds(2 * (kPen2Interval + 1) + 1);
    EXPECT_EQ(Saved(), 2 * kPen2Plain) << "the window in view pays while another one is in front";
    game->SetFocus(true);
    EXPECT_FALSE(PopupShown()) << "nothing was away";
    EXPECT_EQ(Saved(), 2 * kPen2Plain);
}

TEST_F(ZooIncomeTest, FocusComingBackToAMinimisedWindowSettlesNothingUntilItIsRestored) {
    Load([](SaveData& save) { Thaw(save, 0, 10, 1); });
    WaitForFirstPass();
    game->SetPaused(true);
    game->SetFocus(false);
    game->AdvanceClock(4 * kPen2Interval + 2);
    game->Step(30);
    // Focus returns while the window is still paused. The pause has to stay owed in full until
    // SetPaused(false), which then settles it once.
    game->SetFocus(true);
    EXPECT_EQ(Saved(), 0);
    EXPECT_FALSE(PopupShown());
    game->SetPaused(false);
    EXPECT_EQ(PopupText(), "20");
    EXPECT_EQ(Saved(), 4 * kPen2Plain);
}

TEST_F(ZooIncomeTest, AResumeWhileThePopupIsOpenAddsToItsTotal) {
    Load([this](SaveData& save) {
        Thaw(save, 0, 4, 25);
        // 75 seconds give number 4 two feedings, 2 * 144 = 288. Number 10 has no stamp yet, so it
        // adds nothing to this first total.
        Stamp(0, 4) = Before(2 * kPen0Interval + 1);
        Thaw(save, 0, 10, 1);
    });
    WaitForFirstPass();
    ASSERT_EQ(PopupText(), "288");
    game->SetPaused(true);
    // With the second carried over, number 4 is 39 seconds behind and eats once. Number 10 is 38
    // seconds behind and eats twice, so 288 + 144 + 10 = 442.
    game->AdvanceClock(kPen0Interval + 1);
    game->SetPaused(false);
    // Another 144 from number 4 and two feedings of number 10.
    EXPECT_EQ(PopupText(), "442");
    ASSERT_TRUE(game->Click("Btn_Rieki_Exit"));
    EXPECT_EQ(Displayed(), 442);
    EXPECT_EQ(Saved(), 442);
}

TEST_F(ZooIncomeTest, AStampFromADamagedSaveNeitherWrapsRoundNorPaysMoreThanTheFeed) {
    Load([](SaveData& save) {
        Thaw(save, 0, 10, 1);
        // The gap is vast but still positive, so the pen's 20 units set the limit: 20 * 5 = 100
        // coins.
        Stamp(0, 10) = 1;  // the first tick of the calendar
        Thaw(save, 0, 15, 1);
        Stamp(0, 15) = std::numeric_limits<std::int64_t>::max() / 2;
    });
    WaitForFirstPass();
    EXPECT_EQ(Saved(), 20 * kPen2Plain) << "every unit of feed of the pen, and no more";
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[2], 0);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[3], 20) << "a stamp far ahead waits";
}

// A damaged save with far more feed than a pen can hold and an animal thousands of intervals behind:
// one settlement pays at most a thousand feedings, and the rest of the gap is dropped, whether the
// next settlement comes from a resume or from the real-time pass.
TEST_F(ZooIncomeTest, TheCycleGuardStopsAtAThousandFeedingsAndDropsTheRestOfTheGap) {
    Load([this](SaveData& save) {
        Thaw(save, 0, 3, 1);  // first in the list, so number 10 is its second animal
        // Number 3 is in the list but its pen is empty, so the coins counted below come from
        // number 10 alone.
        Feed(save, 0, 0) = 0;
        save.Tyuto_Kobetu[2] = true;
        Thaw(save, 0, 10, 1);
        Feed(save, 0, 2) = 5000;
        // 3000 intervals are due and 5000 units are there, so neither time nor feed ends the
        // settlement before the guard does: 1000 feedings pay 5000 coins and leave 4000 units.
        Stamp(0, 10) = Before(3000.0 * kPen2Interval + 1);
    });
    WaitForFirstPass();
    EXPECT_TRUE(game->LogContains("0/1■Do whileの無限ループが回避されました。"));
    EXPECT_EQ(Saved(), 1000 * kPen2Plain);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[2], 4000);
    EXPECT_NEAR(SecondsSinceStamp(0, 10), 0.0, 0.1) << "the next feeding runs from now";
    // Frames first, then a pause and resume, so both ways of paying get a chance at the dropped
    // gap.
    game->Step(30);
    game->SetPaused(true);
    game->SetPaused(false);
    EXPECT_EQ(Saved(), 1000 * kPen2Plain) << "no later pass pays the dropped gap";
    game->StepSeconds(kPen2Interval + 2.0f);
    EXPECT_EQ(Saved(), 1001 * kPen2Plain) << "then the animal eats in real time";
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[2], 3999);
}

}  // namespace
}  // namespace zootest
