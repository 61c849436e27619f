/*
 * Checks when a running enumeration of a dictionary stays valid and when its next step must fail.
 * The pair, key and value enumerators are wrapped in one type-erased face, so a parameterized test
 * can take each through the same steps. A case builds the sample table, advances an enumerator,
 * applies a named change and then looks at the next step. The enumerator has to exist before the
 * change, since it is the state it started from that the dictionary is compared with. The
 * remaining tests cover compaction during a walk, clearing, the checked current item and a loop
 * that alters its own dictionary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "framework/collections/InvalidOperationException.h"
#include "framework/collections/TestDictionary.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;
using collections_test::PairsOf;
using collections_test::StringDictionary;

// The three enumerators of a dictionary behind one face, so that each case runs against all of them.
struct AnyEnumerator {
    std::function<bool()> moveNext;
    std::function<void()> reset;
    std::function<void()> checkedCurrent;
};

template <typename TEnumerator>
AnyEnumerator Wrap(TEnumerator enumerator) {
    // All three functions hold the same heap object, so a step through one is seen by the others.
    // Capturing the enumerator by value in each would give three separate positions.
    auto shared = std::make_shared<TEnumerator>(std::move(enumerator));
    return {[shared] { return shared->MoveNext(); }, [shared] { shared->Reset(); },
            [shared] { shared->CheckedCurrent(); }};
}

enum class Kind { Pairs, Keys, Values };

AnyEnumerator EnumeratorOf(const StringDictionary& dictionary, Kind kind) {
    switch (kind) {
        case Kind::Pairs:
            return Wrap(dictionary.GetEnumerator());
        case Kind::Keys:
            return Wrap(dictionary.Keys().GetEnumerator());
        case Kind::Values:
            return Wrap(dictionary.Values().GetEnumerator());
    }
    // Reached only by a value outside the three kinds; the functions are then empty, and calling
    // one throws std::bad_function_call.
    return {};
}

enum class Progress { Fresh, Midway, Finished };

// Fresh takes no step, Midway takes one and so stands on "a" in the sample, and Finished steps
// until the enumerator answers false. A failed assertion here returns from this helper only, not
// from the calling test.
void Advance(AnyEnumerator& enumerator, Progress progress) {
    if (progress == Progress::Midway) {
        ASSERT_TRUE(enumerator.moveNext());
    }
    if (progress == Progress::Finished) {
        while (enumerator.moveNext()) {
        }
    }
}

struct Change {
    const char* name;
    std::function<void(StringDictionary&)> apply;
};

// A dictionary of a, b, c after a removal of x: count 4, one freed slot.
StringDictionary Sample() {
    auto dictionary = DictionaryOf({{"a", 1}, {"x", 0}, {"b", 2}, {"c", 3}});
    dictionary.Remove("x");
    return dictionary;
}

// Each entry must end a running enumeration, even an overwrite that stores the value already
// there. The inserted "d" fits into the slot freed by "x", so the insertion cases need no growth
// to be noticed.
const Change kChanges[] = {
    {"Insertion", [](auto& d) { d.Add("d", 4); }},
    {"InsertionThroughTheIndexer", [](auto& d) { d.SetItem("d", 4); }},
    {"Overwrite", [](auto& d) { d.SetItem("a", 9); }},
    {"OverwriteWithTheSameValue", [](auto& d) { d.SetItem("a", 1); }},
    {"Removal", [](auto& d) { d.Remove("b"); }},
    {"PairRemoval",
     [](auto& d) {
         // The pair form removes only when the value matches too: "b" holds 2, so this is a real
         // removal.
         d.Remove(TestDictionary::Pair{"b", 2});
     }},
    {"Clear", [](auto& d) { d.Clear(); }},
    {"ClearOfRemovedPairs",
     [](auto& d) {
         // With every pair gone, an enumerator that merely looked for a next pair would answer
         // false; the test demands an exception instead.
         for (const char* key : {"a", "b", "c"})
             d.Remove(key);
         d.Clear();
     }},
};

class EnumeratorChangeTest : public testing::TestWithParam<std::tuple<Change, Kind, Progress>> {};

// Eight changes, three kinds and three stages make 72 cases. A finished enumerator must fail as
// well, rather than repeat that it is at the end.
TEST_P(EnumeratorChangeTest, StepAndRestartFailAfterTheChange) {
    const auto& [change, kind, progress] = GetParam();
    auto dictionary = Sample();
    auto enumerator = EnumeratorOf(dictionary, kind);
    Advance(enumerator, progress);
    change.apply(dictionary);
    const auto stepped = Caught<InvalidOperationException>([&] { enumerator.moveNext(); });
    ASSERT_TRUE(stepped);
    EXPECT_STREQ(stepped->what(), "InvalidOperation_EnumFailedVersion");
    EXPECT_TRUE(Caught<InvalidOperationException>([&] { enumerator.reset(); }));
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Change, Kind, Progress>>& info) {
    static const char* const kinds[] = {"Pairs", "Keys", "Values"};
    static const char* const progress[] = {"Fresh", "Midway", "Finished"};
    const auto& [change, kind, step] = info.param;
    // The enum values index the arrays above, so both must keep the same order and gain a name
    // with each new enumerator. Clear, Keys and Midway give "ClearKeysMidway"; the test framework
    // needs such names to be unique.
    return std::string(change.name) + kinds[static_cast<int>(kind)] + progress[static_cast<int>(step)];
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EnumeratorChangeTest,
    testing::Combine(testing::ValuesIn(kChanges), testing::Values(Kind::Pairs, Kind::Keys, Kind::Values),
                     testing::Values(Progress::Fresh, Progress::Midway, Progress::Finished)),
    CaseName);

// None of these may disturb a running enumeration. The refused duplicate is caught inside its
// entry, because an exception leaving it would end the test before the enumerator is tried.
const Change kNonChanges[] = {
    {"RemovalOfAMissingKey", [](auto& d) { d.Remove("z"); }},
    {"PairRemovalWithAnotherValue",
     [](auto& d) {
         // "a" holds 1, not 5, so nothing is removed.
         d.Remove(TestDictionary::Pair{"a", 5});
     }},
    {"RefusedDuplicate", [](auto& d) { Caught<ArgumentException>([&] { d.Add("a", 5); }); }},
    {"TrimExcess", [](auto& d) { d.TrimExcess(); }},
    {"Reads",
     [](auto& d) {
         std::int32_t value = 0;
         d.TryGetValue("a", value);
         d.ContainsKey("b");
         d.ContainsValue(3);
         d.Keys();
         d.Values();
         PairsOf(d);
     }},
};

class EnumeratorNonChangeTest : public testing::TestWithParam<Change> {};

// The walk stands on "a" when the action runs and must still give "b" and "c". TrimExcess is the
// hard case: "b" moves from slot 2 to slot 1, so a position kept as a plain slot number would skip
// it.
TEST_P(EnumeratorNonChangeTest, LeavesRunningEnumeratorsValid) {
    auto dictionary = Sample();
    auto enumerator = dictionary.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    GetParam().apply(dictionary);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().Key, "b");
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().Key, "c");
    EXPECT_FALSE(enumerator.MoveNext());
    // A restart is refused after a change, so its success here also shows that none was recorded.
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
}

INSTANTIATE_TEST_SUITE_P(NonChanges, EnumeratorNonChangeTest, testing::ValuesIn(kNonChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryEnumeratorTest, ACompactionPastFreedSlotsSkipsNoPair) {
    auto dictionary = DictionaryOf({{"a", 1}, {"x", 0}, {"y", 0}, {"b", 2}, {"c", 3}, {"d", 4}});
    dictionary.Remove("x");
    dictionary.Remove("y");
    for (const auto kind : {Kind::Pairs, Kind::Keys, Kind::Values}) {
        // Each kind gets its own copy, since the compaction below would otherwise leave no freed
        // slots for the next kind.
        auto copy = dictionary;
        auto enumerator = EnumeratorOf(copy, kind);
        ASSERT_TRUE(enumerator.moveNext());  // a
        ASSERT_TRUE(enumerator.moveNext());  // b, past both freed slots
        copy.TrimExcess();                   // b moves from slot 3 to slot 1
        // After "b" in slot 3 the next slot would be 4, but four compacted pairs fill only slots 0
        // to 3. An uncorrected position would end here with a rest of 0.
        int rest = 0;
        while (enumerator.moveNext())
            ++rest;
        EXPECT_EQ(rest, 2) << "c and d";
    }
    auto enumerator = dictionary.GetEnumerator();
    enumerator.MoveNext();
    enumerator.MoveNext();
    dictionary.TrimExcess();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), (TestDictionary::Pair{"c", 3}));
}

// With no slot ever used there is nothing to clear, so the step answers a plain end instead of
// throwing.
TEST(DictionaryEnumeratorTest, ClearOfANeverFilledDictionaryIsNoChange) {
    StringDictionary dictionary;
    auto enumerator = dictionary.GetEnumerator();
    dictionary.Clear();
    EXPECT_FALSE(enumerator.MoveNext());
}

TEST(DictionaryEnumeratorTest, CheckedCurrentOnlyBetweenTheFirstAndTheLastStep) {
    const auto dictionary = DictionaryOf({{"a", 1}});
    auto enumerator = dictionary.GetEnumerator();
    // Captures the enumerator by reference, so each call tests its state at that moment. One read
    // that succeeds, or fails with another message, makes the answer false.
    const auto refused = [&] {
        return collections_test::AllRefuseOutsideTheWalk(
            {[&] { enumerator.CheckedCurrent(); }, [&] { enumerator.Key(); }, [&] { enumerator.Value(); }});
    };
    EXPECT_TRUE(refused()) << "before the first step";
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Key(), "a");
    EXPECT_EQ(enumerator.Value(), 1);
    EXPECT_EQ(enumerator.CheckedCurrent(), (TestDictionary::Pair{"a", 1}));
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_TRUE(refused()) << "after the last step";
    EXPECT_EQ(enumerator.Current(), TestDictionary::Pair{}) << "the unchecked item is the empty pair";
    EXPECT_FALSE(enumerator.MoveNext()) << "stepping on past the end stays at the end";

    auto keys = dictionary.Keys().GetEnumerator();
    EXPECT_TRUE(Caught<InvalidOperationException>([&] { keys.CheckedCurrent(); }));
    ASSERT_TRUE(keys.MoveNext());
    EXPECT_EQ(keys.CheckedCurrent(), "a");
}

TEST(DictionaryEnumeratorTest, ALoopThatChangesTheDictionaryFailsAtItsNextStep) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}});
    int visited = 0;
    const auto error = Caught<InvalidOperationException>([&] {
        for (const auto& pair : dictionary) {
            ++visited;
            // The overwrite itself succeeds; the exception comes from the loop's advance to "b",
            // which is why only one visit is counted.
            dictionary.SetItem(pair.Key, 0);
        }
    });
    EXPECT_TRUE(error);
    EXPECT_EQ(visited, 1);
}

}  // namespace
