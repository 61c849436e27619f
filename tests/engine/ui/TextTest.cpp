/*
 * Checks how Text measures and draws a string: preferred sizes, best fit, glyphs of several
 * scripts and rich text colours. The fixture puts a 300 x 200 label of size 24 on a bare canvas.
 * The measuring tests hold the label's answers against a TextLayout they build themselves, while
 * the drawing tests first put a white back behind the label, then step, capture and count pixels
 * in the label's known rectangle.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A canvas with one label of the given size in its middle.
class TextTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game_{{.scene = "Label", .registerScenes = [] {
                                     SceneManager::RegisterScene("Label", [](Scene&) {
                                         GameObject* canvas = GameObject::Create("Canvas");
                                         canvas->AddComponent<Canvas>();
                                         GameObject* label = GameObject::Create("Label", canvas);
                                         RectTransform::Add(label, {0, 0}, {300, 200});
                                         label->AddComponent<Text>("", 24);
                                     });
                                 }}};
    Text* text_ = GameObject::Find("Label")->GetComponent<Text>();
};

TEST_F(TextTest, PreferredWidthIgnoresWrappingAndPreferredHeightWrapsAtTheElementWidth) {
    text_->text = "A fine day to thaw a penguin in the laboratory";
    // The height of one line at the label's size is the unit for the checks below: wrapping at 300
    // must give at least two of them, Overflow exactly one.
    const float oneLineHeight = TextLayout::Build("A", {.fontSize = 24}).height();
    EXPECT_GT(text_->preferredWidth(), 300.0f) << "measured on one line";
    EXPECT_GE(text_->preferredHeight(), 2 * oneLineHeight) << "wrapped at 300";
    text_->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(text_->preferredHeight(), oneLineHeight);
    text_->text = "あ";  // the dialog sizes its glyph cell from this
    EXPECT_GT(text_->preferredWidth(), 20.0f);
    EXPECT_LE(text_->preferredWidth(), 26.0f);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    text_->text = "Receive the grant";
    text_->resizeTextForBestFit = true;
    text_->resizeTextMinSize = 10;
    text_->resizeTextMaxSize = 80;
    const int size = text_->drawnFontSize();
    // Strictly inside the limits: a size of 80 could come from the cap rather than from the box,
    // and the check of size + 1 below would then prove nothing.
    ASSERT_GT(size, 10);
    ASSERT_LT(size, 80);
    // Wraps at the label's width and allows half a unit of slack. The right size passes while the
    // next larger one fails.
    const auto fits = [&](int candidate) {
        const TextLayout layout = TextLayout::Build(text_->text, {.fontSize = candidate, .wrapWidth = 300});
        return layout.width() <= 300.5f && layout.height() <= 200.5f;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));
    text_->text = "";
    EXPECT_EQ(text_->drawnFontSize(), 80) << "nothing to fit: the largest size";
}

struct ScriptShot {
    const char* name;
    const char* text;
};

class TextScreenshotTest : public TextTest, public ::testing::WithParamInterface<ScriptShot> {};

// Written to /tmp so that a person can look at them: glyphs present, Thai marks on their consonants.
TEST_P(TextScreenshotTest, TextOfEachScriptInksItsRectangle) {
    text_->text = GetParam().text;
    text_->fontSize = 40;
    text_->color = Color::black();
    text_->alignment = TextAnchor::MiddleCenter;
    GameObject* back = GameObject::Create("Back", GameObject::Find("Canvas"));
    back->AddComponent<RectTransform>()->Stretch();
    back->AddComponent<Image>(Color::white());
    back->transform().localPosition.z = 0;
    // The back was created after the label, so the label moves under it to be drawn on top of the
    // white instead of behind it.
    GameObject::Find("Label")->SetParent(back);
    game_.Step();
    auto shot = game_.Capture();
    ASSERT_NE(shot, nullptr);
    int inside = 0, outside = 0;
    // Looks at one pixel in four, so 150 hits stand for roughly 600 inked pixels.
    for (int y = 0; y < shot->height(); y += 2) {
        for (int x = 0; x < shot->width(); x += 2) {
            if (shot->GetPixel(x, y).r > 0.5f) continue;
            // The 300 x 200 label centred on 640 x 1136: 320 - 150 = 170 and 568 - 100 = 468. The
            // rectangle is symmetric about the middle, so it does not matter from which edge y is
            // counted.
            const bool inRect = x >= 170 && x < 470 && y >= 468 && y < 668;
            (inRect ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 150) << GetParam().name;
    EXPECT_EQ(outside, 0) << GetParam().name;
    const engine::testing::TemporaryFolder folder("mirelund-ui-text");
    EXPECT_TRUE(shot->Save(folder / (std::string(GetParam().name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextScreenshotTest,
                         ::testing::Values(ScriptShot{"latin", "Frozen zoo\nThaw them all"},
                                           ScriptShot{"chinese", "冰冻动物园\n解冻所有动物"},
                                           ScriptShot{"thai", "สวนสัตว์น้ำแข็ง\nละลายน้ำแข็งที่นี่"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Counts the strongly red and the dark pixels of the top and the bottom half of the label's box.
struct Inks {
    // One Inks belongs to one line of text. A pixel cannot count as both, since red asks for a red
    // channel above 0.6 and dark for one below 0.3.
    int red = 0;
    int dark = 0;
};

TEST_F(TextTest, RichTextDrawsEachParagraphInItsColourAndHidesTheTags) {
    text_->text = "<color=red>WWWW\nWWWW</color>\nWWWW";
    text_->color = Color::black();
    text_->fontSize = 40;
    text_->richText = true;
    GameObject* back = GameObject::Create("Back", GameObject::Find("Canvas"));
    back->AddComponent<RectTransform>()->Stretch();
    back->AddComponent<Image>(Color::white());
    GameObject::Find("Label")->SetParent(back);
    EXPECT_FLOAT_EQ(text_->preferredWidth(), TextLayout::Build("WWWW", {.fontSize = 40}).width())
        << "no tags shown";
    game_.Step();
    auto shot = game_.Capture();
    ASSERT_NE(shot, nullptr);
    const float line = TextLayout::Build("W", {.fontSize = 40}).lineHeight();
    std::array<Inks, 3> rows{};
    // The label's box runs from 468 to 668 pixels below the top of the 1136-pixel screen (pixels are
    // read from the bottom), its text from the box's top.
    for (int top = 468; top < 668; ++top) {
        const auto row = static_cast<std::size_t>(static_cast<float>(top - 468) / line);
        if (row >= rows.size()) break;
        for (int x = 170; x < 470; ++x) {
            // Top 468 reads y 1136 - 1 - 468 = 667; the extra 1 is there because rows count from
            // 0.
            const Color c = shot->GetPixel(x, shot->height() - 1 - top);
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) ++rows[row].red;
            if (c.r < 0.3f && c.g < 0.3f && c.b < 0.3f) ++rows[row].dark;
        }
    }
    EXPECT_GT(rows[0].red, 50);
    EXPECT_GT(rows[1].red, 50) << "the red run goes on past its line break";
    EXPECT_EQ(rows[2].red, 0);
    EXPECT_GT(rows[2].dark, 50);
}

}  // namespace
}  // namespace engine
