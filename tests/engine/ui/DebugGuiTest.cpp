#include "engine/ui/DebugGuiRichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::DebugGuiRichText;
using engine::TextRun;

TEST(DebugGuiRichText, SizeAndColourTagsNestAndEverythingElseStaysText) {
    const Color white = Color::white();
    const Color red = Color::From255(255, 0, 0);
    const Color yellow = Color::From255(255, 255, 0);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", 24, white}}},
        {"<size=18>09:05:08: a</size>\n<size=18>09:05:07: b</size>\n",
         {{"09:05:08: a", 18, white}, {"\n", 24, white}, {"09:05:07: b", 18, white}, {"\n", 24, white}}},
        {"<color=red>boom\ntrace</color>", {{"boom\ntrace", 24, red}}},
        {"<size=30>big <color=yellow>warm</color> end</size>",
         {{"big ", 30, white}, {"warm", 30, yellow}, {" end", 30, white}}},
        {"<color=nosuch>x</color>", {{"<color=nosuch>x</color>", 24, white}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 24, white}}},
        {"a < b </size> <b>c", {{"a < b </size> <b>c", 24, white}}},
        {"<size=99999>huge", {{"huge", DebugGuiRichText::kMaxSize, white}}},
        {"unclosed <size=10", {{"unclosed <size=10", 24, white}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugGuiRichText::Parse(c.text, 24, white), c.runs) << c.text;
}

}  // namespace
