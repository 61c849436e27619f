/*
 * Checks that the seeded generator repeats its sequence and that its ranges keep their bounds. The
 * generator's state is shared by all callers, so tests that depend on the sequence seed it first
 * through InitState.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Reseeds before drawing, so the result depends on the arguments alone and not on earlier tests.
std::vector<int> Draws(std::uint32_t seed, int count) {
    engine::Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(engine::Random::Range(0, 1000));
    return out;
}

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
    // Fixed values: a change of generator would change every saved game's stage layout.
    EXPECT_EQ(Draws(1, 5), (std::vector<int>{199, 446, 908, 995, 314}));
    engine::Random::InitState(1);
    // The raw first draw for seed 1; modulo 1000 it is 199, the first number in the list above.
    EXPECT_EQ(engine::Random::NextUInt(), 1412771199u);
}

TEST(Random, IntRangeIsHalfOpenAndReachesEveryValue) {
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2, -1, 0, 1 and 2; the upper bound 3 is excluded.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, EmptyOrReversedIntRangeYieldsMin) {
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    EXPECT_EQ(engine::Random::Range(9, 2), 9);
}

TEST(Random, FloatRangeIsClosedInEitherOrder) {
    engine::Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = engine::Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        // The bounds are given in reverse here, and the result must still lie between -1 and 1.
        const float r = engine::Random::Range(1.0f, -1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
        const float u = engine::Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

}  // namespace
