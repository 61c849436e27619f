/*
 * Checks the dictionary through its operations and through its stored table of buckets and
 * parallel entry arrays. Insertions fill slots in order, removals put slots on a free list, and
 * clearing, trimming, copying and reloading must each leave buckets, entries and counters in
 * agreement. Several tests therefore compare the raw table as well as the pairs, since a wrong
 * link might not show until a later insertion. The parameterized suites cover growth, the bounds
 * of copies and the refusal of absent keys.
 */
#include "framework/collections/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/collections/TestDictionary.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;
using collections_test::OpenDictionary;
using collections_test::PairsOf;
using collections_test::StringDictionary;
using Pairs = std::vector<std::pair<std::string, std::int32_t>>;

TEST(SerializableDictionaryTest, NewDictionaryIsAnEmptyTableOfThree) {
    const TestDictionary dictionary;
    const auto& stored = dictionary.Store();
    EXPECT_EQ(dictionary.Count(), 0);
    // A bucket holds a slot number, and 0 is a valid one, so -1 stands for an empty bucket; the
    // free list ends the same way.
    EXPECT_EQ(stored.buckets, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(stored.entriesKey.size(), 3u);
    EXPECT_EQ(stored.count, 0);
    EXPECT_EQ(stored.freeCount, 0);
    EXPECT_EQ(stored.freeList, -1);
}

struct GrowthCase {
    int insertions;
    std::size_t capacity;
};

class DictionaryGrowthTest : public testing::TestWithParam<GrowthCase> {};

// The table grows only when an insertion finds it full. The later reads show that every pair is
// still found after its slot has been placed into a larger set of buckets.
TEST_P(DictionaryGrowthTest, GrowsThroughThePrimeTableAndKeepsEveryPair) {
    StringDictionary dictionary;
    for (int i = 0; i < GetParam().insertions; ++i)
        dictionary.Add("k" + std::to_string(i), i);
    EXPECT_EQ(dictionary.Capacity(), GetParam().capacity);
    // A wrong count ends the test here, before Item could throw for a missing key.
    ASSERT_EQ(dictionary.Count(), GetParam().insertions);
    for (int i = 0; i < GetParam().insertions; ++i)
        EXPECT_EQ(dictionary.Item("k" + std::to_string(i)), i);
}

// The cases sit around the full marks: 3 pairs fit in 3, the fourth needs 7, the eighth 17. For
// 200 the sizes run 3, 7, 17, 37, 89, 197, and the 198th insertion moves on to 431.
INSTANTIATE_TEST_SUITE_P(Insertions, DictionaryGrowthTest,
                         testing::Values(GrowthCase{3, 3}, GrowthCase{4, 7}, GrowthCase{7, 7},
                                         GrowthCase{8, 17}, GrowthCase{18, 37}, GrowthCase{200, 431}));

// A requested capacity is rounded up, so 100 becomes 107; a negative one fails with the same
// message as the prime lookup.
TEST(SerializableDictionaryTest, InitialCapacityIsTheNextTablePrime) {
    EXPECT_EQ(StringDictionary(100).Capacity(), 107u);
    const auto error = Caught<ArgumentException>([] { StringDictionary(-1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Arg_HTCapacityOverflow");
}

// Add refuses an existing key and leaves its value alone. SetItem replaces the value in the same
// slot, or inserts when the key is new.
TEST(SerializableDictionaryTest, DuplicateAddFailsAndOverwriteReplaces) {
    TestDictionary dictionary;
    dictionary.Add("a", 1);
    const auto error = Caught<ArgumentException>([&] { dictionary.Add("a", 2); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Argument_AddingDuplicate");
    EXPECT_EQ(dictionary.Item("a"), 1);
    EXPECT_EQ(dictionary.Count(), 1);

    dictionary.SetItem("a", 2);
    EXPECT_EQ(dictionary.Item("a"), 2);
    EXPECT_EQ(dictionary.Count(), 1);
    dictionary.SetItem("b", 3);
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"a", 2}, {"b", 3}}));
}

TEST(SerializableDictionaryTest, ReadsOfAMissingKey) {
    const auto dictionary = DictionaryOf({{"a", 1}});
    EXPECT_TRUE(Caught<KeyNotFoundException>([&] { dictionary.Item("z"); }));
    // Starts at a value that cannot come from the dictionary, to show that a failed lookup
    // overwrites the caller's variable with 0 instead of leaving it.
    std::int32_t value = 99;
    EXPECT_FALSE(dictionary.TryGetValue("z", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(dictionary.ContainsKey("z"));
    EXPECT_TRUE(dictionary.ContainsValue(1));
    EXPECT_FALSE(dictionary.ContainsValue(2));
}

// "b" occupied slot 1, so the free list starts at 1 after its removal. The next insertion takes
// that slot, which is why "d" is enumerated between "a" and "c" and not last.
TEST(SerializableDictionaryTest, FreedSlotsAreReusedInPlace) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_TRUE(dictionary.Remove("b"));
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"a", 1}, {"c", 3}}));
    EXPECT_EQ(dictionary.Store().freeCount, 1);
    EXPECT_EQ(dictionary.Store().freeList, 1);
    EXPECT_FALSE(dictionary.ContainsValue(0)) << "a freed slot holds no value";

    dictionary.Add("d", 4);
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"a", 1}, {"d", 4}, {"c", 3}}));
    // The stored count covers used slots, freed ones included, so reusing a slot leaves it at 3;
    // the number of live pairs is this count less the freed slots.
    EXPECT_EQ(dictionary.Store().count, 3);
    EXPECT_EQ(dictionary.Store().freeCount, 0);
    EXPECT_EQ(dictionary.Store().freeList, -1);
}

// The free list works as a stack. Slot 0 is freed first and slot 2 second, so "x" goes to slot 2
// and "y" to slot 0.
TEST(SerializableDictionaryTest, FreedSlotsComeBackNewestFirst) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    dictionary.Remove("a");
    dictionary.Remove("c");
    dictionary.Add("x", 5);
    dictionary.Add("y", 6);
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"y", 6}, {"b", 2}, {"x", 5}, {"d", 4}}));
}

// Four pairs grew the table to 7, and clearing keeps that size while emptying the buckets and the
// free list.
TEST(SerializableDictionaryTest, ClearKeepsTheCapacity) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    dictionary.Remove("b");
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_EQ(dictionary.Capacity(), 7u);
    EXPECT_EQ(dictionary.Store().count, 0);
    EXPECT_EQ(dictionary.Store().freeList, -1);
    EXPECT_EQ(dictionary.Store().buckets, std::vector<std::int32_t>(7, -1));
    EXPECT_EQ(dictionary.Store().entriesHashCode, std::vector<std::int32_t>(7, 0));
    // A zero here would read as a link to slot 0, but no bucket leads to these slots after the
    // clear, so the links are not followed.
    EXPECT_EQ(dictionary.Store().entriesNext, (std::vector<std::int32_t>{0, 0, 0, 0, -1, -1, -1}))
        << "the used slots are zeroed, the never used ones stay as made";
    EXPECT_EQ(dictionary.Store().entriesKey, std::vector<std::string>(7));
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    dictionary.Add("e", 5);
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"e", 5}}));
}

// Five pairs remain of seven, and the capacity becomes exactly 5, which is not a row of the prime
// table. The next insertion finds the table full and growth returns to the table: twice 5 is 10,
// so 11.
TEST(SerializableDictionaryTest, TrimExcessCompactsInSlotOrder) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}});
    dictionary.Remove("b");
    dictionary.Remove("e");
    const Pairs before = PairsOf(dictionary);
    dictionary.TrimExcess();
    EXPECT_EQ(dictionary.Capacity(), 5u);
    EXPECT_EQ(dictionary.Store().count, 5);
    EXPECT_EQ(dictionary.Store().freeCount, 0);
    EXPECT_EQ(dictionary.Store().freeList, -1);
    EXPECT_EQ(PairsOf(dictionary), before);
    dictionary.Add("h", 8);
    EXPECT_EQ(dictionary.Capacity(), 11u);
    EXPECT_EQ(dictionary.Item("h"), 8);
}

// Trimming with no pairs leaves zero buckets, so each lookup has to answer before it picks one.
// The next insertion grows from 0 to the smallest prime, 3.
TEST(SerializableDictionaryTest, TrimmedEmptyDictionaryFindsNothingAndStartsAgain) {
    auto dictionary = DictionaryOf({{"a", 1}});
    dictionary.Remove("a");
    dictionary.TrimExcess();
    EXPECT_EQ(dictionary.Capacity(), 0u);
    std::int32_t value = 7;
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_FALSE(dictionary.TryGetValue("a", value));
    EXPECT_FALSE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.ContainsValue(0));
    EXPECT_TRUE(Caught<KeyNotFoundException>([&] { dictionary.Item("a"); }));
    EXPECT_TRUE(PairsOf(dictionary).empty());
    dictionary.Add("b", 2);
    EXPECT_EQ(dictionary.Capacity(), 3u);
    EXPECT_EQ(dictionary.Item("b"), 2);
}

// The pair forms treat key and value together: a matching key with another value is neither found
// nor removed.
TEST(SerializableDictionaryTest, PairCollectionComparesTheValue) {
    using Pair = TestDictionary::Pair;
    auto dictionary = DictionaryOf({{"a", 1}});
    EXPECT_TRUE(dictionary.Contains(Pair{"a", 1}));
    EXPECT_FALSE(dictionary.Contains(Pair{"a", 2}));
    EXPECT_FALSE(dictionary.Remove(Pair{"a", 2}));
    EXPECT_EQ(dictionary.Count(), 1);
    EXPECT_TRUE(dictionary.Remove(Pair{"a", 1}));
    EXPECT_EQ(dictionary.Count(), 0);
    dictionary.Add(Pair{"b", 2});
    EXPECT_EQ(dictionary.Item("b"), 2);
    EXPECT_FALSE(dictionary.IsReadOnly());
}

struct CopyCase {
    const char* name;
    int pairs;
    std::size_t length;
    // May equal the length, which is a valid start for a copy of nothing.
    std::int32_t index;
    const char* error;  // nullptr when the copy succeeds
};

class DictionaryCopyTest : public testing::TestWithParam<CopyCase> {};

// The values start at 1, so they differ from both the filler -1 and a default 0.
TEST_P(DictionaryCopyTest, ChecksItsBoundsBeforeWriting) {
    const CopyCase& c = GetParam();
    StringDictionary dictionary;
    for (int i = 0; i < c.pairs; ++i)
        dictionary.Add("k" + std::to_string(i), i + 1);
    std::vector<TestDictionary::Pair> array(c.length, {"untouched", -1});
    // The range error is also caught here, as a kind of ArgumentException, so one check of the
    // message serves both failures.
    const auto error = Caught<ArgumentException>([&] { dictionary.CopyTo(array, c.index); });
    if (c.error == nullptr) {
        // The streamed text is evaluated only when the assertion fails, so the empty optional is
        // not read on success.
        ASSERT_FALSE(error) << error->what();
        for (int i = 0; i < c.pairs; ++i)
            EXPECT_EQ(array[c.index + i].Value, i + 1);
        return;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), c.error);
    // Every element must still be the filler, which rules out a copy that writes some pairs before
    // it notices the lack of room.
    EXPECT_EQ(std::count(array.begin(), array.end(), TestDictionary::Pair{"untouched", -1}),
              static_cast<std::ptrdiff_t>(c.length));
}

// With length 4, index 4 is accepted for no pairs, short of room for one pair, and index 5 is out
// of range whatever the count. "Fits" needs two places and has 3 - 1 = 2; "OneShort" needs three
// and has the same two.
INSTANTIATE_TEST_SUITE_P(Cases, DictionaryCopyTest,
                         testing::Values(CopyCase{"EmptyAtTheEnd", 0, 4, 4, nullptr},
                                         CopyCase{"OnePairAtTheEnd", 1, 4, 4, "Arg_ArrayPlusOffTooSmall"},
                                         CopyCase{"PastTheEnd", 0, 4, 5, "ArgumentOutOfRange_Index"},
                                         CopyCase{"Negative", 0, 4, -1, "ArgumentOutOfRange_Index"},
                                         CopyCase{"Fits", 2, 3, 1, nullptr},
                                         CopyCase{"OneShort", 3, 3, 1, "Arg_ArrayPlusOffTooSmall"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The index is refused even though an empty dictionary has nothing to copy. A std::array serves as
// the target as well as a vector.
TEST(SerializableDictionaryTest, OutOfRangeCopyNamesAndCarriesTheIndex) {
    const TestDictionary dictionary;
    std::array<TestDictionary::Pair, 2> array{};
    const auto error = Caught<ArgumentOutOfRangeException>([&] { dictionary.CopyTo(array, 3); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ParamName(), "index");
    EXPECT_EQ(error->ActualValue(), 3);
}

TEST(SerializableDictionaryTest, KeyHashesAreStableFnv1a) {
    // Fixed values: a table stored by one build must be found by every later one.
    const auto dictionary = DictionaryOf({{"a", 1}, {"", 2}, {"foobar", 3}});
    // The codes are the 32-bit FNV-1a values with the top bit cleared, so they are not negative as
    // int32: "a" hashes to 0xE40C292C and is stored as 0x640C292C.
    EXPECT_EQ(dictionary.Store().entriesHashCode,
              (std::vector<std::int32_t>{0x640C292C, 0x011C9DC5, 0x3F9CF968}));
}

// Removing "b" and "d" leaves holes in slots 1 and 3, so the stored table has a free list with two
// entries to carry over, not just live pairs.
TEST(SerializableDictionaryTest, StoreAndReloadKeepsTheTableAsItWas) {
    auto original = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});
    original.Remove("b");
    original.Remove("d");
    const TestDictionary reloaded(original.Store());
    EXPECT_EQ(reloaded.Store(), original.Store());
    EXPECT_EQ(PairsOf(reloaded), PairsOf(original));
    for (const auto& [key, value] : PairsOf(original))
        EXPECT_EQ(reloaded.Item(key), value);

    // Both go on identically: the free list and the chains came back as they were.
    TestDictionary continued(original.Store());
    // "x" takes slot 3, "y" slot 1 and "z" the unused slot 5. Equal tables afterwards show that
    // both copies made the same choices, which equal pairs alone would not prove.
    for (auto* dictionary :
         std::vector<SerializableDictionary<std::string, std::int32_t>*>{&original, &continued}) {
        dictionary->Add("x", 10);
        dictionary->Add("y", 11);
        dictionary->Add("z", 12);
        dictionary->Remove("a");
    }
    EXPECT_EQ(continued.Store(), original.Store());
}

// The source must be left as a working empty dictionary, not merely one that can be destroyed, so
// it is read and filled again after the move.
TEST(SerializableDictionaryTest, MovedFromDictionaryIsEmptyAndUsable) {
    auto source = DictionaryOf({{"a", 1}});
    const StringDictionary target(std::move(source));
    EXPECT_EQ(target.Item("a"), 1);
    EXPECT_EQ(source.Count(), 0);  // NOLINT(bugprone-use-after-move): the moved-from state is defined
    EXPECT_FALSE(source.ContainsKey("a"));
    source.Add("b", 2);
    EXPECT_EQ(source.Item("b"), 2);
}

// Keys that can be absent: every operation that takes one refuses an absent key by name.
using OptionalKeyDictionary = OpenDictionary<std::optional<std::string>, std::int32_t>;

struct AbsentKeyCase {
    const char* operation;
    std::function<void(OptionalKeyDictionary&)> call;
};

class AbsentKeyTest : public testing::TestWithParam<AbsentKeyCase> {};

// The table is compared before and after, so an operation that inserts or frees a slot before it
// checks the key is found out. One present key makes sure there is something to disturb.
TEST_P(AbsentKeyTest, IsRefusedAsKey) {
    OptionalKeyDictionary dictionary;
    dictionary.Add(std::string("a"), 1);
    const auto before = dictionary.Store();
    const auto error = Caught<ArgumentNullException>([&] { GetParam().call(dictionary); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ParamName(), "key");
    EXPECT_EQ(dictionary.Store(), before);
}

// Reads and tests refuse an absent key just as writes do; they do not answer "not found". The pair
// form must check the key inside the pair.
INSTANTIATE_TEST_SUITE_P(
    Operations, AbsentKeyTest,
    testing::Values(AbsentKeyCase{"Add", [](auto& d) { d.Add(std::nullopt, 1); }},
                    AbsentKeyCase{"SetItem", [](auto& d) { d.SetItem(std::nullopt, 1); }},
                    AbsentKeyCase{"Item", [](auto& d) { d.Item(std::nullopt); }},
                    AbsentKeyCase{"TryGetValue",
                                  [](auto& d) {
                                      std::int32_t value = 0;
                                      d.TryGetValue(std::nullopt, value);
                                  }},
                    AbsentKeyCase{"ContainsKey", [](auto& d) { d.ContainsKey(std::nullopt); }},
                    AbsentKeyCase{"Remove", [](auto& d) { d.Remove(std::nullopt); }},
                    AbsentKeyCase{"ContainsPair",
                                  [](auto& d) {
                                      d.Contains({std::nullopt, 1});
                                  }}),
    [](const auto& info) { return std::string(info.param.operation); });

// An absent value, unlike an absent key, is ordinary data and equals another absent one.
TEST(SerializableDictionaryTest, AbsentValueMatchesAnAbsentStoredValue) {
    OpenDictionary<std::string, std::optional<std::int32_t>> dictionary;
    dictionary.Add("a", 1);
    // Slots that hold no pair must not count, because an optional left at its default would match
    // here.
    EXPECT_FALSE(dictionary.ContainsValue(std::nullopt));
    dictionary.Add("b", std::nullopt);
    EXPECT_TRUE(dictionary.ContainsValue(std::nullopt));
}

}  // namespace
