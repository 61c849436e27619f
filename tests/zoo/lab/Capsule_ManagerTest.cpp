/*
 * Tests the capsule rules that need no scene: which animal a stored number opens to, how long its
 * kind thaws and how a time is written. The draw is random, so its weights are checked by counting
 * many seeded openings against the expected share. A number that belongs to no kind gives no
 * animal and a thaw time of 0.
 */
#include "zoo/lab/Capsule_Manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/core/Random.h"

namespace {

using Pick = Capsule_Manager::Zoo_Pick;

// How often each animal number comes out of `draws` openings of one stored number.
std::map<int, int> Draw(int stored, std::uint32_t seed, int draws) {
    // A fixed seed makes the counts the same on every run, so a tolerance either holds or fails
    // for good.
    engine::Random::InitState(seed);
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) {
        const auto pick = Capsule_Manager::Zoo_Chusen(stored);
        // ASSERT needs a function returning void, so this is an EXPECT and the next line guards
        // the access itself.
        EXPECT_TRUE(pick.has_value());
        if (pick) ++seen[pick->nam];
    }
    return seen;
}

// Five animals weighted 3, 3, 3, 3, 1: each common one comes 3 times in 13, the rare one once.
TEST(Zoo_Chusen, FiveAnimalsComeThreeInThirteenEachAndTheRareOneInThirteen) {
    constexpr int kDraws = 13000;
    for (const std::uint32_t seed : {1u, 77u, 20240601u}) {
        for (const int stored : {110, 117, 330}) {
            const std::map<int, int> seen = Draw(stored, seed, kDraws);
            const int first = stored == 330 ? 20 : 0;
            // Asserted first because at() below throws when an animal never came up.
            ASSERT_EQ(seen.size(), 5u) << stored;
            // Five standard deviations either way.
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(seen.at(first + k), kDraws * 3 / 13, 240) << stored << " seed " << seed;
            // 13000 / 13 gives 1000 expected, with a standard deviation of about 30, so 150 is
            // again roughly five of them.
            EXPECT_NEAR(seen.at(first + 4), kDraws / 13, 150) << stored << " seed " << seed;
        }
    }
}

TEST(Zoo_Chusen, KindsWithFewerAnimalsDrawOnlyThoseAndTheirRareOneLess) {
    EXPECT_EQ(Capsule_Manager::Zoo_Chusen(280), (Pick{3, 0}));
    EXPECT_EQ(Capsule_Manager::Zoo_Chusen(236), (Pick{2, 7}));
    // Weights 3 and 1 split 4000 openings into 3000 and 1000.
    const std::map<int, int> two = Draw(240, 5u, 4000);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two.at(8), 3000, 140);
    EXPECT_NEAR(two.at(9), 1000, 140);
    const std::map<int, int> four = Draw(299, 5u, 10000);
    ASSERT_EQ(four.size(), 4u);
    // With weights 3, 3, 3 and 1 the rare animal comes once in 10, here 1000 times.
    EXPECT_NEAR(four.at(4), 1000, 150);
    for (const int stored : {165, 205})
        EXPECT_EQ(Capsule_Manager::Zoo_Chusen(stored)->stg, 1);
}

TEST(Zoo_Chusen, ANumberOfNoKindYieldsNothing) {
    for (const int stored : {-1, 0, 105, 340, 1010})
        EXPECT_FALSE(Capsule_Manager::Zoo_Chusen(stored).has_value()) << stored;
}

TEST(Kaitou_Time, EveryPartOfAKindThawsForTheKindsTime) {
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(110), 55);
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(119), 55);
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(284), 360);
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(339), 290);
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(100), 0);
    EXPECT_EQ(Capsule_Manager::Kaitou_Time_Of(340), 0);
}

TEST(Time_Text, ShowsHoursMinutesAndSecondsTwoDigitsEach) {
    EXPECT_EQ(Capsule_Manager::Time_Text(0), "00:00:00");
    EXPECT_EQ(Capsule_Manager::Time_Text(359), "00:05:59");
    // Hours neither wrap at 24 nor lose their third digit; the remaining 61 seconds become 01:01.
    EXPECT_EQ(Capsule_Manager::Time_Text(3600 * 101 + 61), "101:01:01");
}

}  // namespace
