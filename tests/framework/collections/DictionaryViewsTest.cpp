/*
 * Checks the key and value views of a dictionary, the lock they share with it and the debug views
 * built on top of them. The views hold no pairs of their own: they read the dictionary's table at
 * each call, so the tests change the dictionary after taking a view and expect the view to follow.
 * Changes through a view are refused, and copies out of one check their bounds before they write.
 * Debug views work the other way round and hand out a fresh list per request, which later changes
 * do not touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/collections/CollectionDebugView.h"
#include "framework/collections/IDictionaryDebugView.h"
#include "framework/collections/TestDictionary.h"
#include "framework/collections/UntypedDictionary.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;

// Walks a view with its own iterators and copies the items, so the result stays comparable after
// the dictionary changes.
template <typename TView>
auto ItemsOf(const TView& view) {
    // Dereferencing may yield a const reference, which a vector cannot hold, so the element type
    // is stripped to the plain value type.
    std::vector<std::remove_cvref_t<decltype(*view.begin())>> items;
    for (const auto& item : view)
        items.push_back(item);
    return items;
}

// The references are taken while only "a" exists, yet they must show "b" and "c" after the
// additions and the removal.
TEST(DictionaryViewsTest, ViewsAreMadeOnceAndShowTheLiveTable) {
    auto dictionary = DictionaryOf({{"a", 1}});
    const auto& keys = dictionary.Keys();
    const auto& values = dictionary.Values();
    EXPECT_EQ(&keys, &dictionary.Keys());
    EXPECT_EQ(&values, &dictionary.Values());
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    dictionary.Remove("a");
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_EQ(ItemsOf(keys), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ItemsOf(values), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(keys.Contains("c"));
    EXPECT_FALSE(keys.Contains("a"));
    EXPECT_TRUE(values.Contains(3)) << "a value is found under any key";
    EXPECT_FALSE(values.Contains(1));
    EXPECT_TRUE(keys.IsReadOnly());
    EXPECT_TRUE(values.IsReadOnly());
}

TEST(DictionaryViewsTest, ViewsRefuseEveryChange) {
    auto dictionary = DictionaryOf({{"a", 1}});
    // A copy of the table, not a reference; a reference would compare the table with itself at the
    // end and hide a change made before the throw.
    const auto before = dictionary.Store();
    const auto& keys = dictionary.Keys();
    const auto& values = dictionary.Values();
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { keys.Add("b"); }, [&] { keys.Remove("a"); }, [&] { keys.Clear(); }}) {
        const auto error = Caught<NotSupportedException>(change);
        ASSERT_TRUE(error);
        EXPECT_STREQ(error->what(), "NotSupported_KeyCollectionSet");
    }
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { values.Add(2); }, [&] { values.Remove(1); }, [&] { values.Clear(); }}) {
        const auto error = Caught<NotSupportedException>(change);
        ASSERT_TRUE(error);
        EXPECT_STREQ(error->what(), "NotSupported_ValueCollectionSet");
    }
    EXPECT_EQ(dictionary.Store(), before);
}

TEST(DictionaryViewsTest, ViewNeedsADictionary) {
    const auto error = Caught<ArgumentNullException>([] { TestDictionary::KeyCollection keys(nullptr); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ParamName(), "dictionary");
}

// Two live pairs remain, and the freed slot of "b" takes no place in the target: from index 1 they
// fill exactly places 1 and 2.
TEST(DictionaryViewsTest, ViewCopiesCheckTheirBounds) {
    auto dictionary = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}});
    dictionary.Remove("b");
    std::vector<std::string> keys(3, "-");
    dictionary.Keys().CopyTo(keys, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"-", "a", "c"}));
    std::vector<std::int32_t> values(2, 0);
    dictionary.Values().CopyTo(values, 0);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 3}));

    // Two places from index 1 leave room for one value, but two are needed. The index itself is in
    // range, so the error is about space.
    const auto tooShort = Caught<ArgumentException>([&] { dictionary.Values().CopyTo(values, 1); });
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->Message(), "Arg_ArrayPlusOffTooSmall");
    // Index 4 lies beyond the length 3, so the range error comes instead of the space error and
    // carries the refused index.
    const auto outside = Caught<ArgumentOutOfRangeException>([&] { dictionary.Keys().CopyTo(keys, 4); });
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->Message(), "ArgumentOutOfRange_Index");
    EXPECT_EQ(outside->ActualValue(), 4);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 3})) << "a refused copy writes nothing";
}

// The any_cast calls throw unless the stored type matches exactly, so they prove that keys arrive
// as std::string and values as std::int32_t.
TEST(DictionaryViewsTest, ViewsCopyIntoElementsOfAnyTypeWithTheSameTests) {
    auto dictionary = DictionaryOf({{"a", 1}, {"x", 0}, {"b", 2}});
    dictionary.Remove("x");
    std::vector<std::any> elements(3);
    dictionary.Keys().CopyTo(elements, 1);
    EXPECT_FALSE(elements[0].has_value());
    EXPECT_EQ(std::any_cast<std::string>(elements[1]), "a");
    EXPECT_EQ(std::any_cast<std::string>(elements[2]), "b");
    // Overwrites places 0 and 1, replacing the key "a" with the value 2; "b" in place 2 stays and
    // later serves as the witness for the refused copies.
    dictionary.Values().CopyTo(elements, 0);
    EXPECT_EQ(std::any_cast<std::int32_t>(elements[0]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>(elements[1]), 2);

    const auto tooShort = Caught<ArgumentException>([&] { dictionary.Values().CopyTo(elements, 2); });
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->Message(), "Arg_ArrayPlusOffTooSmall");
    const auto outside = Caught<ArgumentOutOfRangeException>([&] { dictionary.Keys().CopyTo(elements, -1); });
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->ParamName(), "index");
    EXPECT_EQ(std::any_cast<std::string>(elements[2]), "b") << "a refused copy writes nothing";
}

TEST(DictionaryViewsTest, ViewsAndTheUntypedSurfaceAnswerTheDictionarysOneLock) {
    auto dictionary = DictionaryOf({{"a", 1}});
    const UntypedDictionary<std::string, std::int32_t> untyped(dictionary);
    std::mutex& lock = dictionary.Keys().SyncRoot();
    EXPECT_EQ(&dictionary.Values().SyncRoot(), &lock);
    EXPECT_EQ(&untyped.SyncRoot(), &lock);
    EXPECT_EQ(&dictionary.SyncRoot(), &lock);
    EXPECT_FALSE(dictionary.Keys().IsSynchronized() || dictionary.Values().IsSynchronized());
    // The mutex is not recursive: if the addition or the copy below locked it on this same thread,
    // the behavior would be undefined, typically a hang.
    const std::lock_guard held(lock);
    dictionary.Add("b", 2);  // the dictionary never takes the lock itself
    const auto copy = dictionary;
    EXPECT_NE(&copy.SyncRoot(), &lock) << "a copy is another dictionary with its own lock";
}

// Each round needs a new dictionary, because only the first requests for its lock can race.
TEST(DictionaryViewsTest, RacingFirstRequestsForTheLockAllGetTheSameOne) {
    for (int round = 0; round < 20; ++round) {
        const auto dictionary = DictionaryOf({{"a", 1}});
        std::vector<const std::mutex*> seen(8);
        std::vector<std::thread> threads;
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own element, so the vector needs no lock.
        for (std::size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&, i] { seen[i] = &dictionary.SyncRoot(); });
        // Joining makes all the writes visible before the elements are compared.
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(std::ranges::count(seen, seen[0]), 8) << "round " << round;
    }
}

using KeysDebugView = DictionaryKeyCollectionDebugView<std::string, std::int32_t>;
using ValuesDebugView = DictionaryValueCollectionDebugView<std::string, std::int32_t>;
using PairsDebugView = IDictionaryDebugView<std::string, std::int32_t>;

TEST(DictionaryViewsTest, DebugViewsNeedTheirSource) {
    // Pairs the parameter name expected in the error with the construction that must raise it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"dictionary", [] { PairsDebugView view(nullptr); }},
        {"collection", [] { KeysDebugView view(nullptr); }},
        {"collection", [] { ValuesDebugView view(nullptr); }},
    };
    for (const auto& [param, make] : cases) {
        const auto error = Caught<ArgumentNullException>(make);
        ASSERT_TRUE(error) << param;
        EXPECT_EQ(error->ParamName(), param);
    }
}

// The pairs start in slots 0 to 3. Removing "x" and then "y" leaves slot 3 to be reused first and
// slot 0 second, so "c" lands at the end and "d" later at the front.
TEST(DictionaryViewsTest, DebugViewsListAFreshCopyOfTheLivePairsInSlotOrder) {
    auto dictionary = DictionaryOf({{"x", 0}, {"a", 1}, {"b", 2}, {"y", 0}});
    dictionary.Remove("x");
    dictionary.Remove("y");
    dictionary.Add("c", 3);  // takes y's freed slot, the newest freed one
    // Built from pointers to the dictionary and its views, which must therefore outlive these
    // objects.
    const PairsDebugView pairs(&dictionary);
    const KeysDebugView keys(&dictionary.Keys());
    const ValuesDebugView values(&dictionary.Values());
    EXPECT_EQ(pairs.Items(), (std::vector<TestDictionary::Pair>{{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(keys.Items(), (std::vector<std::string>{"a", "b", "c"}));
    auto listed = values.Items();
    EXPECT_EQ(listed, (std::vector<std::int32_t>{1, 2, 3}));

    // Writing to the returned list must reach neither the dictionary nor the next listing.
    listed[0] = 9;
    dictionary.Add("d", 4);
    EXPECT_EQ(dictionary.Item("a"), 1) << "a listing is the debugger's own copy";
    EXPECT_EQ(values.Items(), (std::vector<std::int32_t>{4, 1, 2, 3}))
        << "each listing is made anew; d took x's freed slot";
    dictionary.Clear();
    EXPECT_TRUE(pairs.Items().empty());
}

}  // namespace
