#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct ScriptSample {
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
    ASSERT_TRUE(FontLibrary::Get().Available(sample.script)) << sample.name;
    const TextLayout layout = TextLayout::Build(sample.text, {.fontSize = 32});
    ASSERT_EQ(layout.lines().size(), 1u);
    std::string drawn;
    for (const auto& piece : layout.lines()[0].pieces) {
        drawn += piece.text;
        std::string cleaned;
        for (const CodePoint& point : TextScript::Decode(piece.text, cleaned)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(piece.font, point.value))
                << sample.name << ": U+" << std::hex << static_cast<unsigned>(point.value);
        }
    }
    EXPECT_EQ(drawn, std::string(sample.text));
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
    EXPECT_GT(ink, 400) << sample.name;
    EXPECT_TRUE(shot->Save(std::string("/tmp/mirelund_text_") + sample.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTextTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
