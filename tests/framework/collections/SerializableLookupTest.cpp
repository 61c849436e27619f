/*
 * Tests a lookup that keeps several values under one key in parallel slot arrays, with bucket
 * chains to find them. LookupOf builds a table by plain Add calls, while ValuesOf and KeysOf
 * flatten an enumeration so that a whole order can be compared at once. The tests then hold three
 * kinds of reader against later changes: snapshots from Item, groupings, and running enumerators.
 * Several also read the arrays through Store(), so they pin table sizes and slot order along with
 * the visible results. The last group uses an optional key type to reach the refusal of absent
 * keys.
 */
#include "framework/collections/SerializableLookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/collections/TestLookup.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using Values = std::vector<std::int32_t>;

// Adds the pairs in list order, so the slots of the new lookup follow the list. A repeated key
// appends a further value and does not replace the earlier one.
TestLookup LookupOf(const std::vector<std::pair<std::string, std::int32_t>>& pairs) {
    TestLookup lookup;
    for (const auto& [key, value] : pairs)
        lookup.Add(key, value);
    return lookup;
}

// Works for a snapshot and for a grouping alike, since it needs just begin and end. Walking the
// range is also what triggers the check for a changed lookup, so some tests call it for that error
// and drop the result.
template <typename TRange>
Values ValuesOf(const TRange& range) {
    Values values;
    for (const std::int32_t value : range)
        values.push_back(value);
    return values;
}

// Takes one key per grouping, so a key with several values is listed once.
std::vector<std::string> KeysOf(const TestLookup& lookup) {
    std::vector<std::string> keys;
    for (const auto& grouping : lookup)
        keys.push_back(grouping.Key());
    return keys;
}

TEST(SerializableLookupTest, KeysHoldTheirValuesInInsertionOrder) {
    const auto lookup = LookupOf({{"a", 1}, {"b", 2}, {"a", 3}});
    // Count is the number of pairs, not of keys: three here under two keys.
    EXPECT_EQ(lookup.Count(), 3);
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1, 3}));
    EXPECT_EQ(lookup.Item("a").Count(), 2);
    std::int32_t value = 0;
    EXPECT_TRUE(lookup.TryGetValue("a", value));
    EXPECT_EQ(value, 3) << "the newest value";
    EXPECT_EQ(KeysOf(lookup), (std::vector<std::string>{"a", "b"}));
    // A missing key yields an empty collection rather than an error.
    EXPECT_EQ(lookup.Item("c").Count(), 0);
    EXPECT_FALSE(lookup.Contains("c"));
    // A miss writes the output too: value still holds 3 from the read above and must come back as
    // 0.
    EXPECT_FALSE(lookup.TryGetValue("c", value));
    EXPECT_EQ(value, 0);
}

TEST(SerializableLookupTest, TheSamePairTwiceIsStoredTwice) {
    const auto lookup = LookupOf({{"a", 1}, {"a", 1}});
    EXPECT_EQ(lookup.Count(), 2);
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1, 1}));
}

TEST(SerializableLookupTest, OnePairInANewTableIsOneGrouping) {
    const auto lookup = LookupOf({{"", 5}});
    EXPECT_EQ(KeysOf(lookup), (std::vector<std::string>{""}));
    std::vector<Values> groups;
    // One pair leaves other slots of the table unused, and those must not show up as further
    // groupings.
    for (const auto& grouping : lookup)
        groups.push_back(ValuesOf(grouping));
    EXPECT_EQ(groups, (std::vector<Values>{{5}}));
}

TEST(SerializableLookupTest, FourthAppendGrowsAndKeepsEveryKeysOrder) {
    auto lookup = LookupOf({{"a", 1}, {"b", 2}, {"a", 3}});
    // The table has to grow for the fourth pair, and with 7 buckets the chains must be linked anew
    // without disturbing the order of values within a key.
    lookup.Add("b", 4);
    EXPECT_EQ(lookup.Store().buckets.size(), 7u);
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1, 3}));
    EXPECT_EQ(ValuesOf(lookup.Item("b")), (Values{2, 4}));
    // Thirty more pairs make 34 in all, which end up in 37 slots; a must keep 1, 3 through that
    // growth as well.
    for (int i = 0; i < 30; ++i)
        lookup.Add("c", i);
    EXPECT_EQ(lookup.Store().buckets.size(), 37u);
    EXPECT_EQ(lookup.Item("c").Count(), 30);
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1, 3}));
}

// Each way a snapshot is read after the lookup changed.
struct StaleRead {
    const char* name;
    std::function<void(const TestLookup::LookupCollection&)> read;
};

class StaleSnapshotTest : public testing::TestWithParam<StaleRead> {};

TEST_P(StaleSnapshotTest, FailsOnceTheLookupChanged) {
    auto lookup = LookupOf({{"a", 1}, {"a", 2}});
    const auto snapshot = lookup.Item("a");
    // The change concerns another key and still makes a's snapshot stale: the check is on the
    // lookup as a whole, not on one key.
    lookup.Add("b", 3);
    const auto error = Caught<InvalidOperationException>([&] { GetParam().read(snapshot); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "InvalidOperation_EnumFailedVersion");
    // Count is exempt from the check and still answers with the size the snapshot was taken at.
    EXPECT_EQ(snapshot.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Reads, StaleSnapshotTest,
                         testing::Values(StaleRead{"Enumerate", [](const auto& s) { ValuesOf(s); }},
                                         StaleRead{"Contains", [](const auto& s) { s.Contains(1); }},
                                         StaleRead{"CopyTo",
                                                   [](const auto& s) {
                                                       // Exactly enough room for a's two values, so
                                                       // staleness is the one reason left for CopyTo to
                                                       // fail.
                                                       Values array(2);
                                                       s.CopyTo(array, 0);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing to walk, enumeration and Contains give their empty answers even after Clear has
// changed the lookup. CopyTo makes its check first, although it would write nothing.
TEST(SerializableLookupTest, StaleEmptySnapshotStillEnumeratesButRefusesToCopy) {
    auto lookup = LookupOf({{"a", 1}});
    const auto empty = lookup.Item("z");
    lookup.Clear();
    EXPECT_TRUE(ValuesOf(empty).empty());
    EXPECT_FALSE(empty.Contains(1));
    Values array(1);
    EXPECT_TRUE(Caught<InvalidOperationException>([&] { empty.CopyTo(array, 0); }));
}

TEST(SerializableLookupTest, SnapshotCopyWritesOldestFirstWithinTheArray) {
    const auto lookup = LookupOf({{"a", 1}, {"b", 9}, {"a", 2}, {"a", 3}});
    Values array(5, -1);
    // Index 2 leaves three places for a's three values; b's 9, stored between them, is skipped.
    lookup.Item("a").CopyTo(array, 2);
    EXPECT_EQ(array, (Values{-1, -1, 1, 2, 3}));

    Values shortArray(4, -1);
    // The room is not checked ahead of the writing. From index 2, the values 1 and 2 land in
    // places 2 and 3 and the third fails at place 4, so whoever catches the error holds a partly
    // filled array.
    EXPECT_TRUE(Caught<IndexOutOfRangeException>([&] { lookup.Item("a").CopyTo(shortArray, 2); }));
    EXPECT_EQ(shortArray, (Values{-1, -1, 1, 2})) << "places before the first outside one stay written";
    EXPECT_TRUE(Caught<IndexOutOfRangeException>([&] { lookup.Item("a").CopyTo(shortArray, -1); }));
}

TEST(SerializableLookupTest, SnapshotIsReadOnly) {
    const auto lookup = LookupOf({{"a", 1}});
    const auto snapshot = lookup.Item("a");
    EXPECT_TRUE(snapshot.IsReadOnly());
    EXPECT_TRUE(Caught<NotSupportedException>([&] { snapshot.Add(2); }));
    EXPECT_TRUE(Caught<NotSupportedException>([&] { snapshot.Remove(1); }));
    EXPECT_TRUE(Caught<NotSupportedException>([&] { snapshot.Clear(); }));
    EXPECT_TRUE(snapshot.Contains(1));
    EXPECT_FALSE(snapshot.Contains(2));
    // Enumerators over values and over groupings both run forward once; to start again, take a new
    // one.
    auto values = snapshot.GetEnumerator();
    EXPECT_TRUE(Caught<NotSupportedException>([&] { values.Reset(); }));
    auto groupings = lookup.GetEnumerator();
    EXPECT_TRUE(Caught<NotSupportedException>([&] { groupings.Reset(); }));
}

TEST(SerializableLookupTest, GroupingShowsThePresentValuesOfItsKey) {
    auto lookup = LookupOf({{"a", 1}});
    // The grouping is taken before the second Add and still yields the new value, because it looks
    // up its key's values when it is enumerated. A snapshot from Item would refuse at that point.
    const auto grouping = *lookup.begin();
    lookup.Add("a", 2);
    EXPECT_EQ(ValuesOf(grouping), (Values{1, 2}));
}

TEST(SerializableLookupTest, ClearKeepsTheCapacityAndForgetsEveryKey) {
    auto lookup = LookupOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    const auto snapshot = lookup.Item("a");
    lookup.Clear();
    EXPECT_EQ(lookup.Count(), 0);
    // Four pairs had grown the table to 7. Clear keeps all seven buckets and sets them to -1, the
    // mark of an empty chain.
    EXPECT_EQ(lookup.Store().buckets, std::vector<std::int32_t>(7, -1));
    EXPECT_EQ(lookup.Store().entriesNext, (std::vector<std::int32_t>{0, 0, 0, 0, -1, -1, -1}))
        << "the used slots are zeroed, the never used ones stay as made";
    EXPECT_EQ(lookup.Store().entriesValue, std::vector<std::int32_t>(7, 0));
    for (const char* key : {"a", "b", "c", "d"})
        EXPECT_FALSE(lookup.Contains(key));
    EXPECT_TRUE(KeysOf(lookup).empty());
    // Clear counts as a change, so a snapshot that holds values can no longer be enumerated.
    EXPECT_TRUE(Caught<InvalidOperationException>([&] { ValuesOf(snapshot); }));
}

TEST(SerializableLookupTest, TrimExcessGroupsThePairsByKey) {
    auto lookup = LookupOf({{"a", 1}, {"b", 2}, {"a", 3}});
    lookup.TrimExcess();
    EXPECT_EQ(lookup.Store().buckets.size(), 3u);
    // Compaction brings the values of a key side by side: the slots a, b, a become a, a, b. Their
    // order within the key stays, which is why TryGetValue below still finds 3 as the newest.
    EXPECT_EQ(lookup.Store().entriesKey, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(KeysOf(lookup), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1, 3}));
    EXPECT_EQ(ValuesOf(lookup.Item("b")), (Values{2}));
    std::int32_t value = 0;
    EXPECT_TRUE(lookup.TryGetValue("a", value));
    EXPECT_EQ(value, 3);
}

// Unlike Add and Clear, TrimExcess leaves existing readers usable even though it moves pairs to
// other slots. A change that made it count as a modification, or that left readers with old slot
// numbers, would fail here.
TEST(SerializableLookupTest, SnapshotsAndGroupingsOutliveACompaction) {
    auto lookup = LookupOf({{"a", 1}, {"b", 2}, {"c", 5}, {"a", 3}, {"b", 4}});
    const auto a = lookup.Item("a");
    const auto b = lookup.Item("b");
    // Stopped after b's first value. Compaction moves that value from slot 1 to slot 2 and b's
    // second from slot 4 to slot 3, and the walk has to go on to the second without repeating or
    // losing one.
    auto midway = b.GetEnumerator();
    ASSERT_TRUE(midway.MoveNext());
    // Stands on b after two steps. The next key, c, moves from slot 2 to slot 4, so a position
    // kept as a plain old slot number would land on b again.
    auto groupings = lookup.GetEnumerator();
    ASSERT_TRUE(groupings.MoveNext());
    ASSERT_TRUE(groupings.MoveNext());
    lookup.TrimExcess();  // slots now a, a, b, b, c
    EXPECT_EQ(ValuesOf(a), (Values{1, 3}));
    EXPECT_TRUE(a.Contains(3));
    Values array(2);
    b.CopyTo(array, 0);
    EXPECT_EQ(array, (Values{2, 4}));
    ASSERT_TRUE(midway.MoveNext());
    EXPECT_EQ(midway.Current(), 4);
    EXPECT_FALSE(midway.MoveNext());
    ASSERT_TRUE(groupings.MoveNext());
    EXPECT_EQ(groupings.Current().Key(), "c");
    EXPECT_FALSE(groupings.MoveNext());
}

TEST(SerializableLookupTest, TrimmedEmptyLookupFindsNothingAndStartsAgain) {
    TestLookup lookup;
    // Trimming an empty lookup leaves zero buckets. The reads below must answer without taking a
    // hash modulo the bucket count, and the next Add has to make a table of 3 first.
    lookup.TrimExcess();
    EXPECT_EQ(lookup.Store().buckets.size(), 0u);
    EXPECT_FALSE(lookup.Contains("a"));
    EXPECT_EQ(lookup.Item("a").Count(), 0);
    EXPECT_TRUE(KeysOf(lookup).empty());
    lookup.Add("a", 1);
    EXPECT_EQ(lookup.Store().buckets.size(), 3u);
    EXPECT_EQ(ValuesOf(lookup.Item("a")), (Values{1}));
}

TEST(SerializableLookupTest, StoreAndReloadKeepsTheTableAsItWas) {
    auto original = LookupOf({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}, {"b", 5}});
    TestLookup reloaded(original.Store());
    EXPECT_EQ(reloaded.Store(), original.Store());
    EXPECT_EQ(KeysOf(reloaded), KeysOf(original));
    for (const char* key : {"a", "b", "c"})
        EXPECT_EQ(ValuesOf(reloaded.Item(key)), ValuesOf(original.Item(key)));
    // The same Add on both must fill the same slot and link it the same way, so the reloaded table
    // also carries on like the original. Six pairs still fit in 7 slots.
    original.Add("a", 6);
    reloaded.Add("a", 6);
    EXPECT_EQ(reloaded.Store(), original.Store());
}

// A std::string cannot be absent, so the refusal of absent keys needs a key type that has an empty
// state.
class OptionalKeyLookup : public SerializableLookup<std::optional<std::string>, std::int32_t> {};

struct AbsentKeyCase {
    const char* operation;
    std::function<void(OptionalKeyLookup&)> call;
};

class LookupAbsentKeyTest : public testing::TestWithParam<AbsentKeyCase> {};

TEST_P(LookupAbsentKeyTest, IsRefusedAsKey) {
    OptionalKeyLookup lookup;
    lookup.Add(std::string("a"), 1);
    const auto error = Caught<ArgumentNullException>([&] { GetParam().call(lookup); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ParamName(), "key");
    // The refusal comes before any change, so the pair added at the start is still the one pair
    // there.
    EXPECT_EQ(lookup.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Operations, LookupAbsentKeyTest,
                         testing::Values(AbsentKeyCase{"Add", [](auto& l) { l.Add(std::nullopt, 1); }},
                                         AbsentKeyCase{"Item", [](auto& l) { l.Item(std::nullopt); }},
                                         AbsentKeyCase{"Contains", [](auto& l) { l.Contains(std::nullopt); }},
                                         AbsentKeyCase{"TryGetValue",
                                                       [](auto& l) {
                                                           std::int32_t value = 0;
                                                           l.TryGetValue(std::nullopt, value);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
