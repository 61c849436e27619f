/*
 * Tests that damaged stored tables are refused when a container is built from them.
 * SoundDictionary and SoundLookup produce valid tables, a named damage alters one spot or chain,
 * and the constructor must then throw CorruptTableException. The damages go through array lengths,
 * counts, bucket heads, chain links, hashes and the free list. The final test is the counterpart:
 * undamaged tables, empty ones among them, must load unchanged.
 */
#include "framework/collections/StoredTableCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/collections/CorruptTableException.h"
#include "framework/collections/TestDictionary.h"
#include "framework/collections/TestLookup.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;

// A sound stored dictionary with a freed slot: a, (freed b), c, d in a table of 7.
TestDictionary::Stored SoundDictionary() {
    // Four pairs go to slots 0 to 3, and the fourth makes the table grow to 7. Slots 4 to 6 remain
    // unused, which lets a damage point inside the arrays yet above count.
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    dictionary.Remove("b");
    return dictionary.Store();
}

// The slot that heads a non-empty chain of the table.
template <typename TStored>
std::size_t HeadedBucket(const TStored& stored) {
    // Where a key lands depends on its hash, so the damages search for a used bucket instead of
    // naming one. The sound tables hold live pairs, so the search succeeds there; a table with no
    // chain gives 0.
    for (std::size_t bucket = 0; bucket < stored.buckets.size(); ++bucket) {
        if (stored.buckets[bucket] >= 0) return bucket;
    }
    return 0;
}

struct DictionaryDamage {
    const char* name;
    std::function<void(TestDictionary::Stored&)> damage;
};

class DamagedDictionaryTest : public testing::TestWithParam<DictionaryDamage> {};

TEST_P(DamagedDictionaryTest, IsRefusedOnLoading) {
    auto stored = SoundDictionary();
    GetParam().damage(stored);
    // Building the container is the whole test; no operation on it is needed for the refusal.
    EXPECT_TRUE(Caught<CorruptTableException>([&] { TestDictionary loaded(stored); }));
}

// Limits come in near and far forms. With count 4 and capacity 7, bucket value 7 is outside the
// arrays, while 5 is inside them but names an unused slot. Slot 1 is the freed one: putting it at
// the head of a chain, or pointing its next at itself, breaks the split between live and free
// slots. Exactly one slot is free, so a freeCount of 2 is too high and an empty free list is too
// short.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedDictionaryTest,
    testing::Values(DictionaryDamage{"ShortKeyArray", [](auto& s) { s.entriesKey.pop_back(); }},
                    DictionaryDamage{"ShortBuckets", [](auto& s) { s.buckets.pop_back(); }},
                    DictionaryDamage{"CountAboveCapacity", [](auto& s) { s.count = 8; }},
                    DictionaryDamage{"NegativeCount", [](auto& s) { s.count = -1; }},
                    DictionaryDamage{"BucketOutside", [](auto& s) { s.buckets[HeadedBucket(s)] = 7; }},
                    DictionaryDamage{"BucketAboveCount", [](auto& s) { s.buckets[HeadedBucket(s)] = 5; }},
                    DictionaryDamage{"NextOutside", [](auto& s) { s.entriesNext[0] = 1000; }},
                    DictionaryDamage{"ChainLoopsOnItself", [](auto& s) { s.entriesNext[0] = 0; }},
                    DictionaryDamage{"ChainLoopsBack",
                                     [](auto& s) {
                                         // Every live slot into bucket 0, chained 3 -> 2 -> 0 -> 3.
                                         s.buckets.assign(7, -1);
                                         // The head is slot 3, the last live one, and the links
                                         // below lead from it through the others.
                                         s.buckets[0] = 3;
                                         // Gives the hashes 7, 21 and 28, all 0 modulo 7, so the
                                         // slots do belong in bucket 0 and the loop alone is at
                                         // fault.
                                         for (int slot : {0, 2, 3})
                                             s.entriesHashCode[slot] = 7 * (slot + 1);
                                         s.entriesNext[3] = 2;
                                         s.entriesNext[2] = 0;
                                         // Closes the loop; -1 here would end a valid chain.
                                         s.entriesNext[0] = 3;
                                     }},
                    DictionaryDamage{"SlotOnWrongChain",
                                     [](auto& s) { s.entriesHashCode[s.buckets[HeadedBucket(s)]] += 1; }},
                    DictionaryDamage{"LiveSlotOnNoChain", [](auto& s) { s.buckets[HeadedBucket(s)] = -1; }},
                    DictionaryDamage{"FreedSlotOnAChain", [](auto& s) { s.buckets[HeadedBucket(s)] = 1; }},
                    DictionaryDamage{"BadHash", [](auto& s) { s.entriesHashCode[1] = -2; }},
                    DictionaryDamage{"FreeCountTooHigh", [](auto& s) { s.freeCount = 2; }},
                    DictionaryDamage{"FreeCountNegative", [](auto& s) { s.freeCount = -1; }},
                    DictionaryDamage{"FreeListOutside", [](auto& s) { s.freeList = 9; }},
                    DictionaryDamage{"FreeListEmpty", [](auto& s) { s.freeList = -1; }},
                    DictionaryDamage{"FreeListIntoALiveSlot", [](auto& s) { s.freeList = 0; }},
                    DictionaryDamage{"FreeListLoops", [](auto& s) { s.entriesNext[1] = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound stored lookup: a, b, a, c in a table of 7.
TestLookup::Stored SoundLookup() {
    // The repeated a takes slots 0 and 2. The fourth pair makes the table grow to 7.
    TestLookup lookup;
    for (const char* key : {"a", "b", "a", "c"})
        lookup.Add(key, 1);
    return lookup.Store();
}

struct LookupDamage {
    const char* name;
    std::function<void(TestLookup::Stored&)> damage;
};

class DamagedLookupTest : public testing::TestWithParam<LookupDamage> {};

TEST_P(DamagedLookupTest, IsRefusedOnLoading) {
    auto stored = SoundLookup();
    GetParam().damage(stored);
    EXPECT_TRUE(Caught<CorruptTableException>([&] { TestLookup loaded(stored); }));
}

// A lookup has no free slots, so count must match the slots on chains exactly: at 3, slot 3 is on
// a chain but not counted; at 5, slot 4 is counted but on no chain.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedLookupTest,
    testing::Values(LookupDamage{"ShortValueArray", [](auto& s) { s.entriesValue.pop_back(); }},
                    LookupDamage{"CountAboveCapacity", [](auto& s) { s.count = 8; }},
                    LookupDamage{"CountBelowTheChains", [](auto& s) { s.count = 3; }},
                    LookupDamage{"CountAboveTheChains", [](auto& s) { s.count = 5; }},
                    LookupDamage{"BucketOutside", [](auto& s) { s.buckets[HeadedBucket(s)] = -5; }},
                    LookupDamage{"ChainLoops", [](auto& s) { s.entriesNext[2] = 2; }},
                    LookupDamage{"ChainOldestFirst",
                                 [](auto& s) {
                                     // Slots 0 and 2 hold "a": relink its chain as 0 -> 2.
                                     const auto bucket = static_cast<std::size_t>(s.entriesHashCode[0]) % 7;
                                     // New pairs go to the head of a chain, so links must lead to
                                     // lower slots. The chain built here ends properly and has no
                                     // loop, but runs from 0 up to 2, and that is enough for
                                     // refusal.
                                     s.buckets[bucket] = 0;
                                     s.entriesNext[0] = 2;
                                     s.entriesNext[2] = -1;
                                 }},
                    LookupDamage{"NegativeHash", [](auto& s) { s.entriesHashCode[1] = -1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredTableCheckTest, SoundTablesLoad) {
    // Builds the sound lookup twice, which works because the same Add calls give the same arrays.
    EXPECT_EQ(TestLookup(SoundLookup()).Store(), SoundLookup());
    const auto stored = SoundDictionary();
    EXPECT_EQ(TestDictionary(stored).Store(), stored);
    // A dictionary that never held a pair must load too.
    EXPECT_EQ(TestDictionary(TestDictionary().Store()).Count(), 0);
    auto trimmed = DictionaryOf({});
    // Trimming an empty dictionary leaves no buckets, and the check must accept arrays of length
    // zero.
    trimmed.TrimExcess();
    EXPECT_EQ(TestDictionary(trimmed.Store()).Store().buckets.size(), 0u);
}

}  // namespace
