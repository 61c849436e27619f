/*
 * Pins the prime table that sets the dictionary's capacities, along with the lookup and growth
 * functions that read it. GetPrime picks a row for a requested minimum, and ExpandPrime picks the
 * next size from a current one. The exact numbers matter because they decide how many buckets a
 * table has.
 */
#include "framework/collections/HashHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/collections/ArgumentException.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using collections_test::Caught;
using com::quenby::loomcraft::ArgumentException;
using com::quenby::loomcraft::HashHelpers;

// True when the rows appear one after another somewhere in the prime table.
bool TableHoldsRun(const std::vector<std::int32_t>& rows) {
    const auto primes = HashHelpers::Primes();
    // The rows must be adjacent: {3, 11} would fail, since 7 stands between them.
    return std::search(primes.begin(), primes.end(), rows.begin(), rows.end()) != primes.end();
}

TEST(HashHelpersTest, TableHasTheKnownRows) {
    const auto primes = HashHelpers::Primes();
    // Stops the test on a wrong size, because the comparison with the first 23 rows below has no
    // end check of its own.
    ASSERT_EQ(primes.size(), 104u);
    EXPECT_TRUE(std::is_sorted(primes.begin(), primes.end()));
    const std::vector<std::int32_t> first{3,   7,   11,  17,  23,  29,  37,  47,  59,  71,  89, 107,
                                          131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), primes.begin()));
    EXPECT_TRUE(TableHoldsRun({5999471, 7199369, 8639249, 10367101}));
    EXPECT_TRUE(TableHoldsRun({1708971541, 2050765853, 2146435069}));
    EXPECT_EQ(primes.back(), HashHelpers::MaxPrimeArrayLength);
    EXPECT_EQ(HashHelpers::MaxPrimeArrayLength, 2146435069);
    EXPECT_EQ(HashHelpers::GetMinPrime(), 3);
}

struct PrimeCase {
    std::int32_t min;
    std::int32_t prime;
};

class GetPrimeTest : public testing::TestWithParam<PrimeCase> {};

TEST_P(GetPrimeTest, AnswersTheFirstTablePrimeNotBelow) {
    EXPECT_EQ(HashHelpers::GetPrime(GetParam().min), GetParam().prime);
}

// A minimum that is itself a row is answered unchanged, while 7199370 moves on to 8639249. One
// above the last row, 2146435070 comes back as it is although it is even, so beyond the table the
// answer need not be prime.
INSTANTIATE_TEST_SUITE_P(Rows, GetPrimeTest,
                         testing::Values(PrimeCase{0, 3}, PrimeCase{1, 3}, PrimeCase{3, 3}, PrimeCase{4, 7},
                                         PrimeCase{8, 11}, PrimeCase{100, 107}, PrimeCase{7199369, 7199369},
                                         PrimeCase{7199370, 8639249}, PrimeCase{2146435069, 2146435069},
                                         PrimeCase{2146435070, 2146435070}));

TEST(HashHelpersTest, NegativeMinimumIsACapacityOverflow) {
    const auto error = Caught<ArgumentException>([] { HashHelpers::GetPrime(-1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Arg_HTCapacityOverflow");
}

// Growth doubles and then takes the next row: 3 gives 6 and so 7, 7 gives 14 and so 17.
TEST(HashHelpersTest, GrowthRunsThroughTheKnownCapacities) {
    const std::vector<std::int32_t> expected{3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419};
    std::vector<std::int32_t> capacities{3};
    while (capacities.size() < expected.size())
        capacities.push_back(HashHelpers::ExpandPrime(capacities.back()));
    EXPECT_EQ(capacities, expected);
    EXPECT_EQ(HashHelpers::ExpandPrime(988988137), 2050765853);
    // Twice 2050765853 exceeds the int32 range, so growth stops at the largest row; from there it
    // fails.
    EXPECT_EQ(HashHelpers::ExpandPrime(2050765853), HashHelpers::MaxPrimeArrayLength);
    const auto error =
        Caught<ArgumentException>([] { HashHelpers::ExpandPrime(HashHelpers::MaxPrimeArrayLength); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Arg_HTCapacityOverflow");
}

}  // namespace
