#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Vector2 kBox{220.0f, 44.0f};

// A button-sized label in the middle of a white canvas.
class TextFitTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game_{{.scene = "Button", .registerScenes = [] {
                                     SceneManager::RegisterScene("Button", [](Scene&) {
                                         GameObject* canvas = GameObject::Create("Canvas");
                                         canvas->AddComponent<Canvas>();
                                         GameObject* back = GameObject::Create("Back", canvas);
                                         back->AddComponent<RectTransform>()->Stretch();
                                         back->AddComponent<Image>(Color::white());
                                         GameObject* label = GameObject::Create("Label", back);
                                         RectTransform::Add(label, {0, 0}, kBox);
                                         auto* text = label->AddComponent<Text>("", 30, Color::black());
                                         text->alignment = TextAnchor::MiddleCenter;
                                     });
                                 }}};
    // Has to stay below game_: members are initialised in order of declaration, and the label
    // exists once the game has started its scene.
    Text* text_ = GameObject::Find("Label")->GetComponent<Text>();

    // Ink rows and columns in reference units, found on a capture.
    struct Ink {
        int pixels = 0;
        int outside = 0;
    };
    Ink InkOnScreen() {
        game_.Step();
        auto shot = game_.Capture();
        Ink ink;
        // The corners of the box around the middle of the 640 x 1136 reference screen, x from 210
        // to 430 and y from 546 to 590, turned into pixels of the capture.
        const Vector2 low = game_.ToScreen({320.0f - kBox.x / 2, 568.0f - kBox.y / 2});
        const Vector2 high = game_.ToScreen({320.0f + kBox.x / 2, 568.0f + kBox.y / 2});
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = 0; x < shot->width(); ++x) {
                // Judges by the red channel alone, so black and blue text counts as ink while
                // white and pure red do not.
                if (shot->GetPixel(x, y).r > 0.6f) continue;
                ++ink.pixels;
                // One pixel of slack on all four sides lets soft glyph edges touch the border
                // without counting as outside.
                const bool inside = x >= low.x - 1 && x <= high.x + 1 && y >= low.y - 1 && y <= high.y + 1;
                if (!inside) ++ink.outside;
            }
        }
        return ink;
    }
};

struct FitCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* text;
    HorizontalWrapMode horizontal;
    VerticalWrapMode vertical;
    bool shrinks;
};

class TextFitCaseTest : public TextFitTest, public ::testing::WithParamInterface<FitCase> {};

// Labels longer than their English, and Thai whose marks stack above and below the line, show
// whole inside the box; a label that fits keeps the scene's size; an overflowing one is left alone.
TEST_P(TextFitCaseTest, TextThatWouldBeCutShrinksIntoItsBox) {
    const FitCase& c = GetParam();
    text_->text = c.text;
    text_->horizontalOverflow = c.horizontal;
    text_->verticalOverflow = c.vertical;
    const int drawn = text_->drawnFontSize();
    if (!c.shrinks) {
        EXPECT_EQ(drawn, 30);
        return;
    }
    EXPECT_LT(drawn, 30);
    EXPECT_GE(drawn, Text::kSmallestFittedSize);
    const TextLayout layout = TextLayout::Build(
        c.text, {.fontSize = drawn, .wrapWidth = c.horizontal == HorizontalWrapMode::Wrap ? kBox.x : 0.0f});
    EXPECT_LE(layout.height(), kBox.y + 0.5f);
    EXPECT_LE(layout.width(), kBox.x + 0.5f);
    const Ink ink = InkOnScreen();
    // Without this an empty picture would pass the next check.
    EXPECT_GT(ink.pixels, 100);
    EXPECT_EQ(ink.outside, 0) << "nothing drawn past the box";
}

// The last case repeats the string of EnglishTwoLines and differs in the overflow modes alone, so
// it is the modes that keep its size at 30.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitCaseTest,
    ::testing::Values(
        FitCase{"EnglishFits", "Details", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false},
        FitCase{"ThaiPrivacyPolicy", "นโยบายความเป็นส่วนตัว", HorizontalWrapMode::Wrap,
                VerticalWrapMode::Truncate, true},
        FitCase{"ThaiStackedMarks", "ปั้นกี๊ฎูญู่", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, true},
        FitCase{"ChineseTwoLines", "设施强化与扩建设施强化与扩建", HorizontalWrapMode::Wrap,
                VerticalWrapMode::Truncate, true},
        FitCase{"EnglishTwoLines", "Strengthen and expand facilities", HorizontalWrapMode::Wrap,
                VerticalWrapMode::Truncate, true},
        FitCase{"OneLongWord", "Supercalifragilistic", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate,
                true},
        FitCase{"OverflowIsTheScenesChoice", "Strengthen and expand facilities", HorizontalWrapMode::Overflow,
                VerticalWrapMode::Overflow, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The label's texture is made once for its string, size and colour, and made again when any of
// them changes.
TEST_F(TextFitTest, ANewColourOrStringIsDrawnAtOnce) {
    text_->text = "Coin";
    text_->color = Color(1, 0, 0);
    const auto reddest = [&] {
        game_.Step();
        auto shot = game_.Capture();
        Color best = Color::white();
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = 0; x < shot->width(); ++x) {
                const Color c = shot->GetPixel(x, y);
                // The least green plus blue finds the strongest text pixel for both colours: white
                // scores 2, pure blue 1 and pure red 0. If the old red texture were still shown
                // after the change to blue, the pixel found would be red and the checks below
                // would fail.
                if (c.g + c.b < best.g + best.b) best = c;
            }
        }
        return best;
    };
    const Color red = reddest();
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g + red.b, 0.1f);
    text_->color = Color(0, 0, 1);
    const Color blue = reddest();
    EXPECT_LT(blue.r, 0.1f);
    EXPECT_GT(blue.b, 0.9f);
    const int before = InkOnScreen().pixels;
    text_->text = "Coins and more";
    EXPECT_GT(InkOnScreen().pixels, before);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A name as the scenes write it, with '|' where a line may end: between words, never inside a word
// or a bracketed part.
struct BreakCase {
    const char* name;
    const char* marked;
};

std::string Unmarked(std::string_view marked) {
    std::string text;
    for (const char c : marked) {
        if (c != '|') text += c;
    }
    return text;
}

// Byte offsets of the text where a line may end.
std::vector<std::size_t> AllowedEnds(std::string_view marked) {
    std::vector<std::size_t> ends;
    std::size_t at = 0;
    for (const char c : marked) {
        if (c == '|') {
            ends.push_back(at);
        } else {
            ++at;
        }
    }
    return ends;
}

class TextBreakTest : public TextFitTest, public ::testing::WithParamInterface<BreakCase> {};

// Narrower and narrower boxes, each tall enough for three lines at the scene's size: the label
// shrinks down to the readable floor before it wraps, and it wraps only where a word ends, never
// inside "Kangaroo", "（稀有）", "(หายาก)" or the Thai compound "ถัดไป".
TEST_P(TextBreakTest, ShrinksToTheFloorThenWrapsOnlyBetweenWords) {
    const BreakCase& c = GetParam();
    const std::string shown = Unmarked(c.marked);
    const std::vector<std::size_t> allowed = AllowedEnds(c.marked);
    text_->text = shown;
    text_->fontSize = 30;
    const float oneLine = TextLayout::Build(shown, {.fontSize = 30}).width();
    const float tall = TextLayout::Build(shown, {.fontSize = 30}).height() * 3.0f;
    // The widest part that must stay whole, at the floor: no box narrower than it can be kept.
    float widestWhole = 0.0f;
    std::size_t from = 0;
    for (std::size_t to : AllowedEnds(c.marked)) {
        widestWhole = std::max(
            widestWhole,
            TextLayout::Build(shown.substr(from, to - from), {.fontSize = Text::kReadableSize}).width());
        from = to;
    }
    widestWhole = std::max(widestWhole,
                           TextLayout::Build(shown.substr(from), {.fontSize = Text::kReadableSize}).width());
    auto* box = text_->GetComponent<RectTransform>();
    for (float share : {0.9f, 0.75f, 0.6f, 0.45f}) {
        const float width = std::floor(oneLine * share);
        if (width < widestWhole + 1.0f) continue;
        box->sizeDelta = {width, tall};
        const TextLayout layout = text_->DrawnLayout();
        EXPECT_GE(text_->drawnFontSize(), Text::kReadableSize) << c.name << " at " << share;
        std::size_t end = 0;
        for (std::size_t i = 0; i < layout.lines().size(); ++i) {
            const auto& line = layout.lines()[i];
            EXPECT_LE(line.width, width + 0.5f) << c.name << " at " << share << " line " << i;
            for (const auto& piece : line.pieces)
                end += piece.text.size();
            while (end < shown.size() && shown[end] == ' ')
                ++end;  // the space a line ends at is not drawn
            if (i + 1 == layout.lines().size()) continue;
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), end), allowed.end())
                << c.name << " at " << share << ": a line ends inside a word after byte " << end;
        }
        EXPECT_FALSE(layout.breaksAWord()) << c.name << " at " << share;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, TextBreakTest,
                         ::testing::Values(BreakCase{"ChineseRare", "独角兽|（稀有）"},
                                           BreakCase{"ThaiRare", "ยูนิคอร์น |(หายาก)"},
                                           BreakCase{"EnglishRare", "★Kangaroo |(rare)"},
                                           BreakCase{"ThaiNext", "ถัดไป"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
