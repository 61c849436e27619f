/*
 * Tests an adapter that offers a typed dictionary through std::any keys and values. It works on
 * the dictionary it is given, so writes through it show up in the typed object and typed changes
 * show up in it. Reads treat a key of another type as missing, while writes refuse it, and an
 * empty std::any counts as an absent argument. The later tests cover copying and enumeration,
 * where pairs come out in slot order, so several of them first remove and add to make that order
 * differ from insertion order.
 */
#include "framework/collections/UntypedDictionary.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/collections/InvalidOperationException.h"
#include "framework/collections/TestDictionary.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;
using Untyped = UntypedDictionary<std::string, std::int32_t>;

TEST(UntypedDictionaryTest, ReadsOfOtherTypesOrMissingKeysFindNothing) {
    auto dictionary = DictionaryOf({{"a", 1}});
    Untyped untyped(dictionary);
    // std::any matches exact types, so the key is built as a std::string here; the literal alone
    // would be stored as a character pointer and find nothing, as tested below.
    EXPECT_EQ(std::any_cast<std::int32_t>(untyped.Item(std::string("a"))), 1);
    EXPECT_FALSE(untyped.Item(std::string("z")).has_value());
    EXPECT_FALSE(untyped.Item(7).has_value());
    EXPECT_FALSE(untyped.Item("a").has_value()) << "a character pointer is not a string key";
    EXPECT_TRUE(untyped.Contains(std::string("a")));
    EXPECT_FALSE(untyped.Contains(7));
    // Removing a key of the wrong type does nothing and raises no error.
    untyped.Remove(7);
    EXPECT_EQ(dictionary.Count(), 1);
    untyped.Remove(std::string("a"));
    EXPECT_EQ(dictionary.Count(), 0);
    // Compares addresses: the adapter hands out the dictionary's own key collection, not a copy.
    EXPECT_EQ(&untyped.Keys(), &dictionary.Keys());
    EXPECT_FALSE(untyped.IsFixedSize() || untyped.IsReadOnly() || untyped.IsSynchronized());
}

TEST(UntypedDictionaryTest, AbsentKeyIsRefusedByEveryOperation) {
    auto dictionary = DictionaryOf({{"a", 1}});
    Untyped untyped(dictionary);
    // Empty braces make an empty std::any, which is the absent key. That is an error even for
    // reads, unlike a key of the wrong type.
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { Untyped::IsCompatibleKey({}); }, [&] { untyped.Item({}); },
                                            [&] { untyped.Contains({}); }, [&] { untyped.Remove({}); }}) {
        const auto error = Caught<ArgumentNullException>(call);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->ParamName(), "key");
    }
}

struct WriteCase {
    const char* name;
    std::any key;
    std::any value;
    bool absent;  // an argument-null error rather than a wrong-type one
    const char* param;
};

class UntypedWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(UntypedWriteTest, RefusesInOrderAndChangesNothing) {
    const WriteCase& c = GetParam();
    auto dictionary = DictionaryOf({{"a", 1}});
    const auto before = dictionary.Store();
    Untyped untyped(dictionary);
    // SetItem and Add must refuse with the same errors in the same order, so both run against the
    // same case.
    for (const auto& write : std::vector<std::function<void()>>{[&] { untyped.SetItem(c.key, c.value); },
                                                                [&] { untyped.Add(c.key, c.value); }}) {
        bool absent = false;
        const auto wrong = Caught<ArgumentException>([&] {
            // Caught looks for the general argument error, which also takes in the argument-null
            // one. The inner catch notes the narrower type and rethrows, so that the outer result
            // can still supply the name and message.
            try {
                write();
            } catch (const ArgumentNullException&) {
                absent = true;
                throw;
            }
        });
        ASSERT_TRUE(wrong);
        EXPECT_EQ(absent, c.absent);
        EXPECT_EQ(wrong->ParamName(), c.param);
        EXPECT_EQ(wrong->Message(), c.absent ? "" : "Arg_WrongType");
    }
    // Compares the whole table, so a slot claimed or a pair written before the refusal would show.
    EXPECT_EQ(dictionary.Store(), before);
}

// The first three cases have two faults at once and so fix the order of the checks: absent key,
// absent value, key type, value type. A key of 7 with an empty value, for example, is reported
// under value, but with a string value under key. The last case has a good key and a double where
// an integer is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntypedWriteTest,
    testing::Values(WriteCase{"AbsentKeyFirst", std::any{}, std::any{}, true, "key"},
                    WriteCase{"AbsentValueBeforeTheKeyType", std::any{7}, std::any{}, true, "value"},
                    WriteCase{"KeyTypeBeforeTheValueType", std::any{7}, std::any{std::string("x")}, false,
                              "key"},
                    WriteCase{"ValueType", std::any{std::string("b")}, std::any{2.5}, false, "value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UntypedDictionaryTest, WritesGoThroughTheTypedOperations) {
    auto dictionary = DictionaryOf({{"a", 1}});
    Untyped untyped(dictionary);
    untyped.SetItem(std::string("a"), std::int32_t{5});
    untyped.Add(std::string("b"), std::int32_t{6});
    EXPECT_EQ(dictionary.Item("a"), 5);
    EXPECT_EQ(dictionary.Item("b"), 6);
    // Add keeps the typed rule on duplicates, while SetItem above replaced the value of an
    // existing key.
    const auto duplicate = Caught<ArgumentException>([&] { untyped.Add(std::string("b"), std::int32_t{7}); });
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->Message(), "Argument_AddingDuplicate");
}

TEST(UntypedDictionaryTest, AnEmptyValueIsTheAbsentValueWhereThereIsOne) {
    collections_test::OpenDictionary<std::string, std::optional<std::int32_t>> dictionary;
    UntypedDictionary<std::string, std::optional<std::int32_t>> untyped(dictionary);
    // The value type has an empty state here, so the empty std::any is stored as std::nullopt.
    // With a plain integer value it is refused as absent.
    untyped.Add(std::string("a"), {});
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    EXPECT_EQ(dictionary.Item("a"), std::nullopt);
}

TEST(UntypedDictionaryTest, CopyToEntriesFillsTheirPlacesInSlotOrder) {
    auto dictionary = DictionaryOf({{"x", 0}, {"a", 1}, {"b", 2}});
    dictionary.Remove("x");
    dictionary.Add("c", 3);  // takes x's freed slot, so it comes first
    // Leaves c in slot 0, a in slot 1 and a freed slot 2, which the copy must pass over.
    dictionary.Remove("b");
    Untyped untyped(dictionary);
    std::vector<DictionaryEntry> entries(3);
    untyped.CopyTo(entries, 1);
    // Places before the start index are not touched.
    EXPECT_FALSE(entries[0].Key.has_value());
    EXPECT_EQ(std::any_cast<std::string>(entries[1].Key), "c");
    EXPECT_EQ(std::any_cast<std::int32_t>(entries[1].Value), 3);
    EXPECT_EQ(std::any_cast<std::string>(entries[2].Key), "a");
    EXPECT_EQ(std::any_cast<std::int32_t>(entries[2].Value), 1);

    // An index beyond the length of 3 is an error of the index itself. Index 2 is within range but
    // leaves one place for two pairs, which is reported as too little room.
    EXPECT_TRUE(Caught<ArgumentOutOfRangeException>([&] { untyped.CopyTo(entries, 4); }));
    const auto tooShort = Caught<ArgumentException>([&] { untyped.CopyTo(entries, 2); });
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->Message(), "Arg_ArrayPlusOffTooSmall");
}

TEST(UntypedDictionaryTest, EnumerationHandsOutErasedEntriesInSlotOrder) {
    auto dictionary = DictionaryOf({{"x", 0}, {"a", 1}, {"b", 2}});
    dictionary.Remove("x");
    dictionary.Add("c", 3);  // takes x's freed slot
    const Untyped untyped(dictionary);
    std::vector<std::pair<std::string, std::int32_t>> seen;
    for (const DictionaryEntry& entry : untyped)
        seen.emplace_back(std::any_cast<std::string>(entry.Key), std::any_cast<std::int32_t>(entry.Value));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::int32_t>>{{"c", 3}, {"a", 1}, {"b", 2}}));

    // The same check runs before the first step and after the last, so it is kept as a function
    // that tries all four accessors.
    auto enumerator = untyped.GetEnumerator();
    const auto refused = [&] {
        return collections_test::AllRefuseOutsideTheWalk(
            {[&] { enumerator.Current(); }, [&] { enumerator.Entry(); }, [&] { enumerator.Key(); },
             [&] { enumerator.Value(); }});
    };
    EXPECT_TRUE(refused()) << "before the first step";
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(std::any_cast<std::string>(enumerator.Key()), "c");
    EXPECT_EQ(std::any_cast<std::int32_t>(enumerator.Entry().Value), 3);
    while (enumerator.MoveNext()) {
    }
    EXPECT_TRUE(refused()) << "after the last step";

    // Reset brings the enumerator back to the start, so the failure below can come from nothing
    // but the change.
    enumerator.Reset();
    // Replacing the value of an existing key counts as a change too, although no pair is added or
    // moved.
    dictionary.SetItem("a", 9);
    const auto stale = Caught<InvalidOperationException>([&] { enumerator.MoveNext(); });
    ASSERT_TRUE(stale);
    EXPECT_STREQ(stale->what(), "InvalidOperation_EnumFailedVersion");
}

TEST(UntypedDictionaryTest, TypedEnumeratorGivesTheCurrentPairAsAnEntry) {
    const auto dictionary = DictionaryOf({{"a", 1}});
    auto enumerator = dictionary.GetEnumerator();
    // The typed enumerator also has no current pair before its first step.
    EXPECT_TRUE(Caught<InvalidOperationException>([&] { enumerator.Entry(); }));
    ASSERT_TRUE(enumerator.MoveNext());
    const DictionaryEntry entry = enumerator.Entry();
    EXPECT_EQ(std::any_cast<std::string>(entry.Key), "a");
    EXPECT_EQ(std::any_cast<std::int32_t>(entry.Value), 1);
}

TEST(UntypedDictionaryTest, CopyToAnyElementsWritesPairsAndToPairsIsTheTypedCopy) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}});
    const Untyped untyped(dictionary);
    std::vector<std::any> elements(3);
    untyped.CopyTo(elements, 1);
    EXPECT_FALSE(elements[0].has_value());
    // Elements of type std::any receive whole typed pairs, not DictionaryEntry objects, so a
    // reader must cast to Pair.
    EXPECT_EQ(std::any_cast<TestDictionary::Pair>(elements[1]), (TestDictionary::Pair{"a", 1}));
    EXPECT_EQ(std::any_cast<TestDictionary::Pair>(elements[2]), (TestDictionary::Pair{"b", 2}));
    const auto tooShort = Caught<ArgumentException>([&] { untyped.CopyTo(elements, 2); });
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->Message(), "Arg_ArrayPlusOffTooSmall");

    std::vector<TestDictionary::Pair> pairs(2);
    // A vector of typed pairs needs no erasure and gets the pairs directly. Index 3 is past its
    // length of 2 and is refused as out of range.
    untyped.CopyTo(pairs, 0);
    EXPECT_EQ(pairs, (std::vector<TestDictionary::Pair>{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(Caught<ArgumentOutOfRangeException>([&] { untyped.CopyTo(pairs, 3); }));
}

}  // namespace
