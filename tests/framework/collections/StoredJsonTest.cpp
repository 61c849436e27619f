/*
 * Tests the round trip of stored tables through JSON text. A dictionary and a lookup are written
 * with StoredJson::Write, read back with Parse, and handed to a new container, whose Store() must
 * equal the original's. The bad texts cover two stages of refusal: the JSON reader rejects text it
 * cannot turn into the stored arrays, and the table check rejects arrays that read well but do not
 * form a sound table.
 */
#include "framework/collections/StoredJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/collections/CorruptTableException.h"
#include "framework/collections/TestDictionary.h"
#include "framework/collections/TestLookup.h"
#include "tests/framework/collections/CollectionsTestSupport.h"

namespace {

using namespace com::quenby::loomcraft;
using collections_test::Caught;
using collections_test::DictionaryOf;
using collections_test::PairsOf;

// Lists the members in the order the Json type holds them. The expected lists are not
// alphabetical, with entriesNext ahead of entriesKey, so they hold just as long as that type keeps
// insertion order.
std::vector<std::string> MemberNames(const StoredJson::Json& json) {
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items())
        names.push_back(name);
    return names;
}

TEST(StoredJsonTest, DictionaryComesBackFromItsTextAsItWas) {
    auto original = DictionaryOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    // Leaves a freed slot in the middle, so freeCount and freeList carry real content through the
    // text.
    original.Remove("b");
    const std::string text = StoredJson::Write(original.Store()).dump();
    EXPECT_EQ(MemberNames(StoredJson::Json::parse(text)),
              (std::vector<std::string>{"buckets", "count", "entriesHashCode", "entriesNext", "entriesKey",
                                        "entriesValue", "freeCount", "freeList"}));

    TestDictionary reloaded(StoredJson::Parse<TestDictionary::Stored>(text));
    EXPECT_EQ(reloaded.Store(), original.Store());
    EXPECT_EQ(PairsOf(reloaded), PairsOf(original));
    EXPECT_EQ(reloaded.Item("d"), 4);
    reloaded.Add("e", 5);  // reuses b's freed slot, as the original would
    original.Add("e", 5);
    // Equal stores after the same Add show that the free list came back usable, not merely equal
    // in content.
    EXPECT_EQ(reloaded.Store(), original.Store());
}

TEST(StoredJsonTest, LookupComesBackFromItsTextAsItWas) {
    TestLookup original;
    original.Add("a", 1);
    original.Add("b", 2);
    original.Add("a", 3);
    original.Add("c", 4);  // grows to 7
    const std::string text = StoredJson::Write(original.Store()).dump();
    // A lookup's text has no freeCount or freeList member, unlike a dictionary's.
    EXPECT_EQ(MemberNames(StoredJson::Json::parse(text)),
              (std::vector<std::string>{"buckets", "count", "entriesHashCode", "entriesNext", "entriesKey",
                                        "entriesValue"}));
    const TestLookup reloaded(StoredJson::Parse<TestLookup::Stored>(text));
    EXPECT_EQ(reloaded.Store(), original.Store());
    std::vector<std::int32_t> values;
    // The walk over a's values follows the reloaded chain links, so it checks that they work as
    // well as compare equal.
    for (const std::int32_t value : reloaded.Item("a"))
        values.push_back(value);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 3}));
}

struct BadText {
    const char* name;
    std::string text;
    bool corrupt;  // a readable text whose table is refused, else the JSON reader's error
};

class StoredJsonBadTextTest : public testing::TestWithParam<BadText> {};

TEST_P(StoredJsonBadTextTest, IsRefusedBeforeUse) {
    const BadText& c = GetParam();
    // Reading and building sit in one call, so an error from either stage reaches Caught; the flag
    // in the case tells which one is expected.
    const auto load = [&] { TestDictionary(StoredJson::Parse<TestDictionary::Stored>(c.text)); };
    if (c.corrupt) {
        EXPECT_TRUE(Caught<CorruptTableException>(load));
    } else {
        EXPECT_TRUE(Caught<nlohmann::json::exception>(load));
    }
}

// Bucket 0 heads slot 0, whose next is slot 0 again. Hash 0 does belong in bucket 0 of 3 and the
// arrays have equal lengths, so the loop is the single defect; a search for another key with that
// hash would never end.
const std::string kLooping =
    R"({"buckets":[0,-1,-1],"count":1,"entriesHashCode":[0,0,0],"entriesNext":[0,-1,-1],)"
    R"("entriesKey":["","",""],"entriesValue":[0,0,0],"freeCount":0,"freeList":-1})";

// The first three texts fail in the reader: one breaks off, one lacks freeList, one has a string
// where an array belongs. ShortArrays reads well, but its three buckets stand against arrays of
// one slot.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredJsonBadTextTest,
    testing::Values(BadText{"NotJson", "{\"buckets\":[", false},
                    BadText{"MissingFreeList",
                            R"({"buckets":[],"count":0,"entriesHashCode":[],)"
                            R"("entriesNext":[],"entriesKey":[],"entriesValue":[],"freeCount":0})",
                            false},
                    BadText{"WrongType",
                            R"({"buckets":"none","count":0,"entriesHashCode":[],)"
                            R"("entriesNext":[],"entriesKey":[],"entriesValue":[],)"
                            R"("freeCount":0,"freeList":-1})",
                            false},
                    BadText{"LoopingChain", kLooping, true},
                    BadText{"ShortArrays",
                            R"({"buckets":[-1,-1,-1],"count":0,"entriesHashCode":[0],)"
                            R"("entriesNext":[-1],"entriesKey":[""],"entriesValue":[0],)"
                            R"("freeCount":0,"freeList":-1})",
                            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
