/*
 * Pins down the number, time and shuffle helpers. Grouping and time texts are compared with tables
 * of exact results, while the shuffles are checked by their properties: same elements, same
 * storage, and the same order from the same seed. The shuffles draw on the engine's shared random
 * state, so the tests that need a known sequence seed it first.
 */
#include "foundation/MyFunction.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

struct CommaCase {
    int n;
    const char* text;
};

class CommaTest : public ::testing::TestWithParam<CommaCase> {};

// The sign takes no part in the grouping: -999 stays without a comma and -1234 becomes "-1,234".
TEST_P(CommaTest, GroupsThreeDigitsFromTheRight) {
    EXPECT_EQ(MyFunction::Comma(GetParam().n), GetParam().text);
}

// INT_MIN has no positive counterpart in an int, so its digits can't be had by simply negating the
// number.
INSTANTIATE_TEST_SUITE_P(Counts, CommaTest,
                         ::testing::Values(CommaCase{0, "0"}, CommaCase{999, "999"}, CommaCase{1000, "1,000"},
                                           CommaCase{1234, "1,234"}, CommaCase{100000, "100,000"},
                                           CommaCase{1234567, "1,234,567"}, CommaCase{9999999, "9,999,999"},
                                           CommaCase{-1234, "-1,234"}, CommaCase{-999, "-999"},
                                           CommaCase{INT_MIN, "-2,147,483,648"}));

struct TimeCase {
    std::int64_t seconds;
    std::array<const char*, 3> texts;  // seconds, minutes, hours
};

class TimeSecondTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeSecondTextTest, GivesSecondsMinutesHoursPaddedToTwoDigits) {
    // The parts come smallest first: 3725 is 1 * 3600 + 2 * 60 + 5 and gives "05", "02", "01".
    const auto texts = MyFunction::TimeSecond_Text(GetParam().seconds);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], GetParam().texts[i]) << "part " << i;
    }
}

// Hours are not carried into days and may outgrow two digits: 363599 is 100 hours, 59 minutes and
// 59 seconds. A negative time reads as zero.
INSTANTIATE_TEST_SUITE_P(Countdowns, TimeSecondTextTest,
                         ::testing::Values(TimeCase{59, {"59", "00", "00"}},
                                           TimeCase{3725, {"05", "02", "01"}},
                                           TimeCase{36000, {"00", "00", "10"}},
                                           TimeCase{363599, {"59", "59", "100"}},
                                           TimeCase{-5, {"00", "00", "00"}},
                                           // seventy years, beyond an int of seconds
                                           TimeCase{2'207'520'005, {"05", "00", "613200"}}));

TEST(MyFunctionTest, TimeSecondSplitsIntoSecondsMinutesHours) {
    EXPECT_EQ(MyFunction::TimeSecond(3725), (std::array<int, 3>{5, 2, 1}));
}

TEST(MyFunctionTest, SuujiZeroPadsTheNumberToTheGivenWidth) {
    EXPECT_EQ(MyFunction::SuujiZero("Zoo_", 3, 7), "Zoo_007");
    // The width is a minimum, so a longer number keeps all its digits.
    EXPECT_EQ(MyFunction::SuujiZero("Zoo_", 3, 1234), "Zoo_1234");
    EXPECT_EQ(MyFunction::SuujiZero("", 0, 5), "5");
}

TEST(MyFunctionTest, ShuffleIntAryKeepsTheElementsAndMovesThem) {
    // Seeded once for all twenty runs: the random state moves on between them, so the orders
    // should differ from run to run.
    engine::Random::InitState(42);
    const std::vector<int> original = [] {
        std::vector<int> v(20);
        std::iota(v.begin(), v.end(), 0);
        return v;
    }();
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 20; ++run) {
        std::vector<int> ary = original;
        const auto same = MyFunction::ShuffleIntAry(ary);
        EXPECT_EQ(same.data(), ary.data()) << "shuffles in place";
        EXPECT_TRUE(std::is_permutation(ary.begin(), ary.end(), original.begin()));
        orders.insert(ary);
    }
    // Leaves room for a few repeated orders, yet fails if the shuffle hardly moves anything.
    EXPECT_GT(orders.size(), 15u);
}

TEST(MyFunctionTest, ShuffleIntListIsReproducibleFromTheSeed) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    engine::Random::InitState(7);
    std::vector<int>& same = MyFunction::ShuffleIntList(first);
    // The first shuffle has used up random numbers, so the seed is set again to give the second
    // the same sequence.
    engine::Random::InitState(7);
    MyFunction::ShuffleIntList(second);
    // The returned reference is the caller's own list, not a copy.
    EXPECT_EQ(&same, &first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(
        std::is_permutation(first.begin(), first.end(), std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
}

TEST(MyFunctionTest, ShuffleOfOneOrNoElementsChangesNothing) {
    std::vector<int> one{9};
    MyFunction::ShuffleIntAry(one);
    EXPECT_EQ(one, std::vector<int>{9});
    std::vector<int> none;
    MyFunction::ShuffleIntList(none);
    EXPECT_TRUE(none.empty());
}

TEST(MyFunctionTest, DebugTextsEndEveryElementWithAComma) {
    // The comma follows each element, the last one too, so an empty list gives an empty text.
    EXPECT_EQ(MyFunction::DebugListInt({3, 1}), "3,1,");
    EXPECT_EQ(MyFunction::DebugListFloat({}), "");
}

}  // namespace
