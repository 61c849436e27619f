#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/DebugGuiRichText.h"

namespace {

using engine::Color;
using engine::DebugGuiRichText;
using engine::TextRun;

// Log lines are arbitrary text: a comparison sign in one must not hide the colour or size around it.
TEST(DebugGuiRichTextStrayBracket, LoneLessThanStaysTextAndTheTagAfterItStillApplies) {
    const Color white = Color::white();
    const Color red = Color::From255(255, 0, 0);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"a<b <color=red>x</color>", {{"a<b ", 24, white}, {"x", 24, red}}},
        {"<size=18>1 < 2</size>", {{"1 < 2", 18, white}}},
        {"<<size=18>x</size>", {{"<", 24, white}, {"x", 18, white}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugGuiRichText::Parse(c.text, 24, white), c.runs) << c.text;
}

}  // namespace
