/*
 * Tests tuples of two to four items that compare, hash and print by their contents. Record gives
 * the tuple template a concrete derived class, and Hashed is an item with a chosen hash and a
 * comparison counter, which makes the combining formula and the early stop of Equals observable.
 * The last test joins hash and equality by using a tuple as a dictionary key.
 */
#include "framework/collections/SerializableTuple.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using com::quenby::loomcraft::SerializableTuple;

// An item whose hash is given, and which counts how often it is compared.
struct Hashed {
    std::int32_t hash = 0;
    int* comparisons = nullptr;

    std::int32_t GetHashCode() const { return hash; }
    bool Equals(const Hashed& other) const {
        // Counts through the pointer of the item that Equals is called on; the default null
        // pointer turns counting off.
        if (comparisons != nullptr) ++*comparisons;
        return hash == other.hash;
    }
    std::string ToString() const { return "#" + std::to_string(hash); }
};

// Items are taken by value and moved into the base. The default constructor leaves them empty or
// zero.
template <typename... T>
class Record : public SerializableTuple<T...> {
  public:
    Record() = default;
    explicit Record(T... items) : SerializableTuple<T...>(std::move(items)...) {}
};

TEST(SerializableTupleTest, EqualItemsMakeEqualTuplesThatAreStillTwoObjects) {
    const Record<std::string, std::int32_t> a("a", 7);
    const Record<std::string, std::int32_t> b("a", 7);
    const Record<std::string, std::int32_t> c("a", 8);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(&a, &b);
    EXPECT_FALSE(a.Equals(c));
    EXPECT_EQ(a.Item1(), "a");
    EXPECT_EQ(a.Item2(), 7);
}

TEST(SerializableTupleTest, FirstDifferenceStopsTheComparison) {
    int laterComparisons = 0;
    const Record<std::int32_t, Hashed> a(1, Hashed{5, &laterComparisons});
    const Record<std::int32_t, Hashed> b(2, Hashed{5, &laterComparisons});
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(laterComparisons, 0);
    const Record<std::int32_t, Hashed> c(1, Hashed{5, &laterComparisons});
    EXPECT_TRUE(a.Equals(c));
    // Both items point to the same counter, yet one comparison adds 1, not 2, as just the left
    // item counts.
    EXPECT_EQ(laterComparisons, 1);
}

TEST(SerializableTupleTest, AbsentItemsHashToZeroAndWriteAsEmptyText) {
    const Record<std::optional<std::string>, std::optional<std::int32_t>> empty(std::nullopt, std::nullopt);
    // Two zero hashes combine to (0 * 33) ^ 0, which is 0 again.
    EXPECT_EQ(empty.GetHashCode(), 0);
    EXPECT_EQ(empty.ToString(), "(, )");
    EXPECT_TRUE(empty.Equals(Record<std::optional<std::string>, std::optional<std::int32_t>>()));
    EXPECT_FALSE(
        empty.Equals(Record<std::optional<std::string>, std::optional<std::int32_t>>("", std::nullopt)))
        << "an absent item differs from an empty one";
}

TEST(SerializableTupleTest, HashesCombineTheItemHashes) {
    const Hashed h1{1}, h2{2}, h3{3}, h4{4};
    // Two items combine as (h1 * 33) ^ h2, here 33 ^ 2 = 35.
    EXPECT_EQ((Record<Hashed, Hashed>(h1, h2).GetHashCode()), 35);
    // A third item is folded onto that result: 35 * 33 = 1155, and 1155 ^ 3 = 1152.
    EXPECT_EQ((Record<Hashed, Hashed, Hashed>(h1, h2, h3).GetHashCode()), 1152);
    // Four items are combined in pairs: 35 from the first two, 99 ^ 4 = 103 from the last two,
    // then 1155 ^ 103 = 1252. Folding them one by one would give 38020.
    EXPECT_EQ((Record<Hashed, Hashed, Hashed, Hashed>(h1, h2, h3, h4).GetHashCode()), 1252);
    // The products wrap in 32 bits rather than overflow.
    const Hashed big{0x7FFFFFFF};
    // The low 32 bits of the product are 0x7FFFFFDF, and ^ 1 gives 0x7FFFFFDE. The expected value
    // is computed unsigned because signed overflow is undefined in C++.
    EXPECT_EQ((Record<Hashed, Hashed>(big, h1).GetHashCode()),
              static_cast<std::int32_t>((0x7FFFFFFFu * 33u) ^ 1u));
}

TEST(SerializableTupleTest, TextFormListsTheItemsInOrder) {
    EXPECT_EQ((Record<std::string, std::int32_t>("a", 7).ToString()), "(a, 7)");
    EXPECT_EQ((Record<std::int32_t, bool, double>(-3, true, 0.5).ToString()), "(-3, true, 0.5)");
    // The empty string leaves nothing between its separators, so its place in the list stays
    // visible.
    EXPECT_EQ((Record<Hashed, std::string, std::int64_t, std::string>(Hashed{9}, "", 1, "z").ToString()),
              "(#9, , 1, z)");
    const Record<std::string, std::int32_t, std::int32_t, std::int32_t> defaults;
    EXPECT_EQ(defaults.ToString(), "(, 0, 0, 0)");
    EXPECT_EQ(defaults.Item4(), 0);
}

TEST(SerializableTupleTest, TupleKeysAStoredDictionary) {
    using Key = Record<std::string, std::int32_t>;
    // Lookups pass newly built keys, so a stored pair is found by its items and not by object
    // identity. The absent key shares its second item with a stored one.
    collections_test::OpenDictionary<Key, std::int32_t> dictionary;
    dictionary.Add(Key("a", 1), 10);
    dictionary.Add(Key("a", 2), 20);
    EXPECT_EQ(dictionary.Item(Key("a", 2)), 20);
    EXPECT_FALSE(dictionary.ContainsKey(Key("b", 1)));
}

}  // namespace
