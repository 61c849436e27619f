/*
 * Checks the coin counter's two totals: the saved one, changed by Coin_Set_Save, and the displayed
 * one in _local_coin and its text, changed by Coin_Set_Local. Coin_Set_Put joins them, crediting
 * the save at once and the display when its flying coin lands. Start comes first in each test, as
 * it gives the counter its opening total.
 */
#include "stage/UI_Coin_Manager.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/MyFunction.h"
#include "tests/stage/CoinFieldFixture.h"

namespace {

using stagetest::CoinFieldTest;

constexpr int kMax = 9999999;

TEST_F(CoinFieldTest, CounterStartsFromTheSavedTotalWithCommasAndHidesItsFlyingCoin) {
    Start(1234567);
    EXPECT_EQ(field.counter->_local_coin, 1234567);
    EXPECT_EQ(field.counter->_text_coin->text, "1,234,567");
    EXPECT_FALSE(field.counter->_coinPre->activeSelf());
}

struct ClampCase {
    int start;
    int add;
    int expected;
};

// kMax + INT_MAX does not fit a 32-bit int, so the total has to be limited without a plain int
// sum. 9999950 + 100 would be 10000050 and stops at 9999999.
constexpr ClampCase kClampCases[] = {
    {9999950, 100, kMax}, {50, -100, 0}, {0, 0, 0}, {kMax, INT_MAX, kMax}, {10, INT_MIN, 0}, {500, -200, 300},
};

TEST_F(CoinFieldTest, SavedAndDisplayedTotalsStayWithinZeroAndTheMaximum) {
    Start(0);
    for (const ClampCase& c : kClampCases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
        // Coin_Set_Save leaves the displayed total alone, so each total gets the start value by
        // hand.
        SaveData::Instance().My_Coin = c.start;
        field.counter->Coin_Set_Save(c.add);
        EXPECT_EQ(Saved(), c.expected);

        field.counter->_local_coin = c.start;
        field.counter->Coin_Set_Local(c.add);
        EXPECT_EQ(field.counter->_local_coin, c.expected);
        EXPECT_EQ(field.counter->_text_coin->text, MyFunction::Comma(c.expected));
        game->StepSeconds(1.0f);  // lets the effects of this case end
    }
}

TEST_F(CoinFieldTest, OnlyTheDisplayedSideRingsTheTillWhenSpending) {
    Start(1000);
    field.counter->Coin_Set_Save(-300);
    EXPECT_EQ(PlayingSE("Regi"), 0);
    EXPECT_EQ(field.counter->_local_coin, 1000);

    field.counter->Coin_Set_Local(-300);
    EXPECT_EQ(PlayingSE("Regi"), 1);
    EXPECT_EQ(field.counter->_text_coin->text, "700");

    // The first ring has to end before the count can show that a gain adds none.
    game->StepSeconds(2.0f);
    field.counter->Coin_Set_Local(300);
    EXPECT_EQ(PlayingSE("Regi"), 0);
}

TEST_F(CoinFieldTest, FlyingCoinCreditsTheSaveAtOnceAndTheDisplayOnArrival) {
    Start(100);
    field.counter->Coin_Set_Put(35, {0.0f, -3.0f});
    EXPECT_EQ(Saved(), 135);
    EXPECT_EQ(field.counter->_local_coin, 100);
    engine::GameObject* flying = field.counter->gameObject()->FindChild("Coin_Fly(Clone)");
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->activeSelf());

    game->StepSeconds(0.3f);
    EXPECT_EQ(field.counter->_local_coin, 100) << "arrived too early";
    game->StepSeconds(3.0f);
    EXPECT_EQ(field.counter->_local_coin, 135);
    EXPECT_EQ(field.counter->_text_coin->text, "135");
    EXPECT_EQ(field.counter->gameObject()->FindChild("Coin_Fly(Clone)"), nullptr);
    // The landing must not credit the save again, which would give 170.
    EXPECT_EQ(Saved(), 135);
}

TEST_F(CoinFieldTest, ScreenClosedBeforeTheCoinArrivesKeepsTheSavedCoin) {
    Start(100);
    field.counter->Coin_Set_Put(20, {0.0f, 0.0f});
    // The counter goes while the coin is still in flight, so the 120 has to come from the credit
    // made at the throw.
    engine::GameObject::Destroy(field.counter->gameObject());
    game->StepSeconds(3.0f);
    EXPECT_EQ(Saved(), 120);
}

}  // namespace
