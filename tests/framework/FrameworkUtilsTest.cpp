/*
 * Covers reading and writing a config as JSON, a random player id that survives a restart, and a
 * JSON reader that keeps member order and limits nesting. The first group uses the engine fixture
 * because it looks at the log and the stored preferences; the reader tests need neither and are
 * plain tests.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkUtils.h"
#include "framework/OrderedJsonReader.h"
#include "framework/tracker/QTapdbConfig.h"
#include "tests/framework/FrameworkTestBase.h"

using namespace com::quenby::loomcraft;

namespace {

class FrameworkUtilsTest : public FrameworkTest {};

TEST_F(FrameworkUtilsTest, DeserializeDropsByteOrderMarksAndRefusesGarbage) {
    const auto config = FrameworkUtils::JsonDeserialize<QTapdbConfig::QConfigFile>(
        "\xEF\xBB\xBF{\"TapDB_Tracker_AppID\":\"a\"}\xEF\xBB\xBF");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->TapDB_Tracker_AppID, "a");

    // Broken text and well-formed JSON of the wrong shape, an array where an object is needed,
    // both end in an empty result instead of an exception.
    EXPECT_FALSE(FrameworkUtils::JsonDeserialize<QTapdbConfig::QConfigFile>("{oops").has_value());
    EXPECT_FALSE(FrameworkUtils::JsonDeserialize<QTapdbConfig::QConfigFile>("[1]").has_value());
    EXPECT_TRUE(LoggedContaining("[FrameworkUtils]JSON not readable"));
}

TEST_F(FrameworkUtilsTest, SerializeIsCompactOrIndented) {
    const QTapdbConfig::QConfigFile config{"a", "b", "c"};
    EXPECT_EQ(FrameworkUtils::JsonSerialize(config, false),
              R"({"TapDB_Tracker_AppID":"a","TapDB_Tracker_ChannelID":"b","GameVersion_ID":"c"})");
    EXPECT_NE(FrameworkUtils::JsonSerialize(config, true).find("\n"), std::string::npos);
}

TEST_F(FrameworkUtilsTest, RandomUserIdIsMadeOnceAndKept) {
    const std::string id = FrameworkUtils::GetRandomUserId();
    ASSERT_EQ(id.size(), std::string("player").size() + 32);
    EXPECT_TRUE(id.starts_with("player"));
    // The search starts at 6, just past "player", whose own letters are not all hex digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 6), std::string::npos);
    // Drops the objects and reads the preferences from disk again, so an equal id afterwards
    // proves that it was saved and not merely held in memory.
    Restart();
    EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
    EXPECT_EQ(engine::PlayerPrefs::GetString("player-uuid"), id);
}

}  // namespace

TEST(OrderedJsonReaderTest, KeepsTheTextsOrderAndTheLastValueOfATwiceNamedMember) {
    // The text names b twice: the member keeps its first place but takes the later value 2.5,
    // which leaves three members out of four written.
    const auto json = com::quenby::loomcraft::ReadOrderedJson(
        R"({"b":1,"a":{"y":[1,{"z":null}],"x":true},"b":2.5,"c":"t"})");
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json.begin().key(), "b");
    EXPECT_EQ(json["b"], 2.5);
    EXPECT_EQ(json["a"].begin().key(), "y");
    EXPECT_TRUE(json["a"]["y"][1]["z"].is_null());
    EXPECT_EQ(json.dump(), R"({"b":2.5,"a":{"y":[1,{"z":null}],"x":true},"c":"t"})");
    EXPECT_THROW(com::quenby::loomcraft::ReadOrderedJson(R"({"a":)"), nlohmann::json::parse_error);
}

// Nesting is refused past a fixed depth before anything recurses over it, whatever follows it.
TEST(OrderedJsonReaderTest, ReadsUpToItsDepthLimitAndRefusesDeeperText) {
    using com::quenby::loomcraft::kMaxJsonDepth;
    using com::quenby::loomcraft::ReadOrderedJson;
    const auto arrays = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The innermost {} is a level itself, so the loop adds depth - 1 wrappers: depth 3 gives
    // {"a":{"a":{}}}. The depth must be at least 1.
    const auto objects = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 1; i < depth; ++i)
            text += R"({"a":)";
        return text + "{}" + std::string(depth - 1, '}');
    };
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // Pairs at the limit and one deeper pin the exact border. Where arrays sit inside a member,
    // the outer object uses up one level, hence kMaxJsonDepth - 1.
    const Case cases[] = {
        {"arrays at the limit", arrays(kMaxJsonDepth), true},
        {"objects at the limit", objects(kMaxJsonDepth), true},
        {"a member at the limit, then another", "{\"a\":" + arrays(kMaxJsonDepth - 1) + ",\"b\":1}", true},
        {"arrays one deeper", arrays(kMaxJsonDepth + 1), false},
        {"objects one deeper", objects(kMaxJsonDepth + 1), false},
        {"a member 100,000 deep, then another", "{\"a\":" + arrays(100000) + ",\"b\":1}", false},
        {"objects 100,000 deep", objects(100000), false},
        {"arrays 100,000 deep, cut short", std::string(100000, '['), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.readable) {
            EXPECT_THROW(ReadOrderedJson(c.text), nlohmann::json::parse_error);
            continue;
        }
        const auto json = ReadOrderedJson(c.text);
        // The readable texts are written without spaces, so a compact dump must give back the very
        // same text.
        EXPECT_EQ(json.dump(), c.text);
    }
}
