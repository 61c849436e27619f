/*
 * Builds layouts from Latin, Chinese and Thai strings and checks the face chosen for each piece,
 * where lines end, the measured sizes and the rasterized pixels. Most cases read only the lines
 * and pieces of a built layout; the ink and outline cases go on to Rasterize and examine pixels.
 * Wrap widths are taken as a share of the text's own unwrapped width, so those cases don't depend
 * on the exact metrics of a font. LineText joins a line's pieces back into a string wherever a
 * case cares about the text and not the faces.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WordBreaks.h"
#include "engine/testing/TemporaryFolder.h"

namespace engine {
namespace {

struct ScriptSample {
    // Becomes both the suffix of the generated test name and the PNG's file name, so it must be
    // unique and fit both uses.
    const char* name;
    Script script;
    const char* text;
};

// Thai with stacked marks (tone over upper vowel, sara am after a tone mark) and Chinese punctuation.
constexpr ScriptSample kSamples[] = {
    {"latin", Script::Latin, "Frozen zoo: 1,234 coins!"},
    {"chinese", Script::Han, "冰冻动物园：救出动物，赚取金币。"},
    {"thai", Script::Thai, "สวัสดีครับ น้ำแข็ง ที่นี่ สัตว์ป่า"},
};

class ScriptTextTest : public ::testing::TestWithParam<ScriptSample> {};

TEST_P(ScriptTextTest, EveryCharacterIsDrawnWithAFaceThatHasItsGlyph) {
    const ScriptSample& sample = GetParam();
    // Stops here when the script has no face, since the glyph checks below would then say nothing
    // about the layout.
    ASSERT_TRUE(FontLibrary::Get().Available(sample.script)) << sample.name;
    const TextLayout layout = TextLayout::Build(sample.text, {.fontSize = 32});
    ASSERT_EQ(layout.lines().size(), 1u);
    std::string drawn;
    for (const auto& piece : layout.lines()[0].pieces) {
        drawn += piece.text;
        std::string cleaned;
        // The glyph is looked up in the piece's own font, so a character that fell back to another
        // face is checked against that face. The cleaned text is not used.
        for (const CodePoint& point : TextScript::Decode(piece.text, cleaned)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(piece.font, point.value))
                << sample.name << ": U+" << std::hex << static_cast<unsigned>(point.value);
        }
    }
    // The loop above sees only what is in the pieces, so a dropped character would pass it;
    // joining them must give back the sample byte for byte.
    EXPECT_EQ(drawn, std::string(sample.text));
    // Each sample starts with a character of its own script, so the first piece must have that
    // script's face. Later pieces may differ.
    EXPECT_EQ(layout.lines()[0].pieces.front().font, FontLibrary::Get().Face(sample.script, 32))
        << sample.name;
}

TEST_P(ScriptTextTest, RendersInkOnTheSoftwareSurface) {
    const ScriptSample& sample = GetParam();
    auto renderer = SdlRenderer::Offscreen(640, 120);
    ASSERT_NE(renderer, nullptr);
    const TextLayout layout = TextLayout::Build(sample.text, {.fontSize = 36});
    auto glyphs = layout.Rasterize(HorizontalAlign::Left);
    ASSERT_NE(glyphs, nullptr);
    // Black text on white lets the red channel alone tell ink from background. The texture is
    // drawn at its own size, so no scaling blurs the count.
    renderer->BeginFrame(Color::white());
    renderer->DrawTexture(
        *glyphs, Rect(10, 30, static_cast<float>(glyphs->width()), static_cast<float>(glyphs->height())),
        Color::black());
    renderer->EndFrame();
    auto shot = renderer->Capture();
    ASSERT_NE(shot, nullptr);
    int ink = 0;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x)
            ink += shot->GetPixel(x, y).r < 0.5f ? 1 : 0;
    }
    // 400 of the 640 x 120 = 76,800 pixels is about half a percent: enough to tell text from a
    // blank picture without fixing the exact shapes.
    EXPECT_GT(ink, 400) << sample.name;
    const engine::testing::TemporaryFolder folder("mirelund-text");
    EXPECT_TRUE(shot->Save(folder / (std::string(sample.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTextTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Appends the pieces in their stored order; a line without pieces gives an empty string.
std::string LineText(const TextLayout::Line& line) {
    std::string text;
    for (const auto& piece : line.pieces)
        text += piece.text;
    return text;
}

struct WrapCase {
    const char* name;
    const char* text;
    // Must be well below 1, because the test demands at least two lines.
    float widthShare;  // of the text's one-line width
    int words;         // space-separated words that must never be cut (Latin); 0 for none
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, WrapsWithinTheWidthWithoutCuttingWordsOrClusters) {
    const WrapCase& c = GetParam();
    // The first build has no wrap width and gives the one-line width; the second build wraps at a
    // share of it.
    const float full = TextLayout::Build(c.text, {.fontSize = 24}).width();
    const float width = full * c.widthShare;
    const TextLayout layout = TextLayout::Build(c.text, {.fontSize = 24, .wrapWidth = width});
    ASSERT_GE(layout.lines().size(), 2u) << c.name;
    std::string joined;
    for (const auto& line : layout.lines()) {
        const std::string text = LineText(line);
        EXPECT_LE(line.width, width + 0.5f) << c.name << ": \"" << text << "\"";
        // Must come before front() and back() below, which are undefined on an empty list of code
        // points.
        ASSERT_FALSE(text.empty()) << c.name;
        std::string cleaned;
        const auto points = TextScript::Decode(text, cleaned);
        // A combining mark at the start of a line would be parted from the character it sits on.
        EXPECT_FALSE(TextScript::JoinsPrevious(points.front().value))
            << c.name << ": a line starts with a mark";
        EXPECT_FALSE(TextScript::IsSpace(points.front().value)) << c.name;
        EXPECT_FALSE(TextScript::JoinsNext(points.back().value)) << c.name << ": a leading vowel ends a line";
        joined += text;
    }
    // Spaces are left out on both sides because a wrap may drop the one it breaks at. Everything
    // else must match in order. Comparing bytes is enough, since a space byte never occurs inside
    // a multi-byte UTF-8 character.
    std::string expected;
    for (const char* p = c.text; *p; ++p) {
        if (*p != ' ') expected += *p;
    }
    std::string got;
    for (char ch : joined) {
        if (ch != ' ') got += ch;
    }
    EXPECT_EQ(got, expected) << c.name << ": characters were lost or repeated";
    if (c.words > 0) {
        // A line with n spaces holds n + 1 words. Lines of 3, 3 and 2 words add up to the 8 of the
        // Latin case; a word cut in two would make it 9, and so would a space left at the end of a
        // line.
        int pieces = 0;
        for (const auto& line : layout.lines()) {
            const std::string text = LineText(line);
            pieces += 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
        }
        EXPECT_EQ(pieces, c.words) << c.name << ": a word was cut";
    }
}

// The long word is wider than its box and has no space to break at, so it has to be cut; its word
// count of 0 turns that check off.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TextWrapTest,
    ::testing::Values(
        WrapCase{"latin_at_spaces", "Thaw the frozen animals in the laboratory capsules", 0.4f, 8},
        WrapCase{"chinese_between_characters", "冰冻动物园里的动物都在等待解冻，快去实验室吧。", 0.35f, 0},
        WrapCase{"thai_between_clusters", "สัตว์ที่ถูกแช่แข็งรอการละลายในห้องทดลองน้ำแข็ง", 0.3f, 0},
        WrapCase{"long_latin_word", "Supercalifragilisticexpialidocious", 0.4f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Thai has no spaces between words: a line ends between words, not inside one, at every width.
TEST(TextWrapTest, ThaiLinesEndBetweenWords) {
    const std::vector<std::string> words = {"ยิ่ง", "ละลาย", "ได้", "ตัว", "เดียวกัน", "มาก"};
    std::string sentence;
    // Byte offsets at which a word ends. Thai characters take three bytes each, so the first two
    // words, of 4 and 5 code points, give 12 and 27.
    std::vector<std::size_t> joins;
    for (const std::string& word : words) {
        sentence += word;
        joins.push_back(sentence.size());
    }
    // With no breaks reported for the sentence there are no word ends for the layout to follow, so
    // the case is skipped and not failed.
    if (WordBreaks::Thai(sentence).empty()) GTEST_SKIP() << "no Thai word breaker";
    const float full = TextLayout::Build(sentence, {.fontSize = 24}).width();
    for (float share : {0.3f, 0.45f, 0.6f, 0.8f}) {
        const TextLayout layout = TextLayout::Build(sentence, {.fontSize = 24, .wrapWidth = full * share});
        ASSERT_GE(layout.lines().size(), 2u) << share;
        // Running byte offset of the line ends. It stays in step with the joins because the
        // sentence has no spaces that a wrap could drop.
        std::size_t end = 0;
        // The last line is left out: it ends where the sentence does.
        for (std::size_t i = 0; i + 1 < layout.lines().size(); ++i) {
            end += LineText(layout.lines()[i]).size();
            EXPECT_NE(std::find(joins.begin(), joins.end(), end), joins.end())
                << "at " << share << " line " << i << " ends inside a word: " << LineText(layout.lines()[i]);
        }
    }
}

TEST(TextMeasureTest, SizesGrowWithTheTextAndLines) {
    const TextLayout short_ = TextLayout::Build("ab", {.fontSize = 20});
    const TextLayout long_ = TextLayout::Build("abcd", {.fontSize = 20});
    const TextLayout twoLines = TextLayout::Build("ab\nabcd", {.fontSize = 20});
    const TextLayout bigger = TextLayout::Build("ab", {.fontSize = 40});
    EXPECT_GT(short_.width(), 0.0f);
    EXPECT_LT(short_.width(), long_.width());
    // The widest line sets the width, and two lines are exactly twice as high as one, with no
    // extra gap between them.
    EXPECT_FLOAT_EQ(twoLines.width(), long_.width());
    EXPECT_FLOAT_EQ(twoLines.height(), 2 * short_.height());
    // Twice the font size should give about twice the width; 1.8 leaves room for rounding of glyph
    // advances.
    EXPECT_GT(bigger.width(), 1.8f * short_.width());
    EXPECT_EQ(TextLayout::Build("", {.fontSize = 20}).height(), 0.0f);
    // Thai marks stack on their consonant: they add no width.
    EXPECT_FLOAT_EQ(TextLayout::Build("ที่", {.fontSize = 30}).width(),
                    TextLayout::Build("ท", {.fontSize = 30}).width());
}

TEST(TextMeasureTest, TruncationKeepsTheLinesThatFitWhole) {
    TextLayout layout = TextLayout::Build("one\ntwo\nthree\nfour", {.fontSize = 20});
    ASSERT_EQ(layout.lines().size(), 4u);
    // Changes the layout in place. Room for 2.5 lines keeps two, as the third would fit only by
    // half.
    layout.KeepLinesWithin(layout.lineHeight() * 2.5f);
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(LineText(layout.lines()[1]), "two");
}

TEST(TextMeasureTest, MalformedUtf8IsDrawnAsReplacementCharacters) {
    // C3 opens a two-byte sequence but "(" cannot continue it, so C3 alone is replaced and "("
    // stays. F0 9F is a four-byte sequence cut short by "end", and each of its two bytes gets its
    // own replacement.
    const std::string broken = std::string("ok") + '\xC3' + '\x28' + "\xF0\x9F" + "end";
    const TextLayout layout = TextLayout::Build(broken, {.fontSize = 20});
    ASSERT_EQ(layout.lines().size(), 1u);
    // The expected literal is split before "end" because the "e" would otherwise be read as part
    // of the hex escape.
    EXPECT_EQ(LineText(layout.lines()[0]),
              "ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD"
              "end");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// An outline rings every glyph in its colour: the picture grows by the width on each side, the
// glyphs keep their ink inside, and the ring shows where plain text is clear.
TEST(TextOutlineTest, RingsTheGlyphsInItsColourAroundTheirInk) {
    const TextLayout layout = TextLayout::Build("12,345", {.fontSize = 36});
    auto plain = layout.Rasterize(HorizontalAlign::Left, Color::white());
    auto ringed =
        layout.Rasterize(HorizontalAlign::Left, Color::white(), {}, {.width = 3, .colour = Color::black()});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(ringed, nullptr);
    // A width of 3 on both sides adds 6.
    EXPECT_EQ(ringed->width(), plain->width() + 6);
    EXPECT_EQ(ringed->height(), plain->height() + 6);
    int whiteInside = 0;
    int darkRing = 0;
    for (int y = 0; y < ringed->height(); ++y) {
        for (int x = 0; x < ringed->width(); ++x) {
            const Color c = ringed->GetPixel(x, y);
            // Half-transparent edge pixels mix both colours, so only nearly opaque ones are
            // judged.
            if (c.a < 0.9f) continue;
            if (c.r > 0.9f) ++whiteInside;
            if (c.r < 0.1f) {
                ++darkRing;
                // The outline moves the glyphs right and down by 3, so ringed pixel (3, 3) is
                // plain pixel (0, 0). Pixels in the margin map outside the plain picture and are
                // bounds-checked before GetPixel.
                const int px = x - 3;
                const int py = y - 3;
                const bool plainInked = px >= 0 && py >= 0 && px < plain->width() && py < plain->height() &&
                                        plain->GetPixel(px, py).a > 0.9f;
                EXPECT_FALSE(plainInked) << "the ring lies outside the glyphs at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(whiteInside, 100);
    EXPECT_GT(darkRing, 100);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Titles and figures in the rounded face: Latin letters and figures take it, Chinese and Thai keep
// their own faces.
TEST(TextRoundedFaceTest, LatinTakesTheRoundedFaceChineseAndThaiKeepTheirs) {
    if (!FontLibrary::Get().Rounded(U'1', 32)) GTEST_SKIP() << "Comfortaa is not installed";
    const TextSettings rounded{.fontSize = 32, .style = FontStyle::Rounded};
    const TextLayout figures = TextLayout::Build("12,345 Coins", rounded);
    ASSERT_FALSE(figures.lines().empty());
    // Every piece is held to the face of the digit 1, so the comma, the space and the letters may
    // not fall back to another one.
    for (const auto& piece : figures.lines()[0].pieces)
        EXPECT_EQ(piece.font, FontLibrary::Get().Rounded(U'1', 32)) << piece.text;
    for (const auto& [text, script] : {std::pair{"研究所", Script::Han}, std::pair{"ห้องแล็บ", Script::Thai}}) {
        const TextLayout kept = TextLayout::Build(text, rounded);
        ASSERT_FALSE(kept.lines().empty());
        EXPECT_EQ(kept.lines()[0].pieces.front().font, FontLibrary::Get().Face(script, 32)) << text;
    }
    // Without the rounded style the same figures keep the ordinary Latin face.
    const TextLayout plain = TextLayout::Build("12,345", {.fontSize = 32});
    EXPECT_EQ(plain.lines()[0].pieces.front().font, FontLibrary::Get().Face(Script::Latin, 32));
}

}  // namespace
}  // namespace engine
