/*
 * Draws one sample line of every text grid on a white page and checks the captured picture for
 * dark pixels in each row. SamplesIn picks the lines, BuildSamplePage lays them out, and HasInk
 * looks at the same rows again, so both sides depend on RowY and the two row constants. The suite
 * runs once for each of three languages.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "texts/Language_Other.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The page is 1136 high and 25 grids at 44 take 1100 of it; a 26th row would need 1144 and run off
// the bottom.
constexpr float kRowHeight = 44.0f;
constexpr float kRowWidth = 600.0f;

// One line of every grid: the first line of its last row that has a text in this language.
struct Sample {
    std::string grid;
    int row = 0;
    std::string line;
};

// Scans each grid from its last row upward, so the sampled row can differ by language:
// Language_Btn gives row 25 or later in Chinese but an earlier one in English and Thai, where
// those rows are empty. A grid without a text adds no sample, which the test notices by the count.
std::vector<Sample> SamplesIn(int language) {
    std::vector<Sample> samples;
    for (std::size_t g = 0; g < kLanguageGridShapes.size(); ++g) {
        const Language_Grid grid(static_cast<Language_Grid_Id>(g));
        for (int row = grid.Rows() - 1; row >= 0; --row) {
            const std::string& text = grid(row, language);
            if (text.empty()) continue;
            samples.push_back({std::string(grid.Name()), row, text.substr(0, text.find('\n'))});
            break;
        }
    }
    return samples;
}

// Gives a row's lower edge measured from the page's centre, up being positive: row 0 lies at 568 -
// 44 = 524 and row 24 at 568 - 1100 = -532, still above the page's bottom at -568.
float RowY(std::size_t index) {
    return 1136.0f / 2 - kRowHeight * (static_cast<float>(index) + 1.0f);
}

// A page that lists one sample line of every grid, top to bottom, black on white.
void BuildSamplePage(const std::vector<Sample>& samples) {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::GameObject* page = engine::GameObject::Create("Page", root);
    engine::RectTransform::Add(page, {0, 0}, {640, 1136});
    page->AddComponent<engine::Image>(engine::Color::white());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        engine::GameObject* label = engine::GameObject::Create(samples[i].grid, root);
        engine::RectTransform::Add(label, {0, RowY(i) + kRowHeight / 2}, {kRowWidth, kRowHeight});
        auto* text = label->AddComponent<engine::Text>(samples[i].line, 20, engine::Color::black());
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 8;
        text->resizeTextMaxSize = 20;
    }
}

// Takes the lower edge from RowY and adds 568 to count from the page's bottom, so row 0 spans 1092
// to 1136; 20 to 620 is the label's width of 600 centred on the 640 page. With black text on
// white, the red channel alone tells ink from paper.
bool HasInk(const engine::Texture& shot, const engine::testing::HeadlessGame& game, float top) {
    const engine::Vector2 low = game.ToScreen({20.0f, 568.0f + top});
    const engine::Vector2 high = game.ToScreen({620.0f, 568.0f + top + kRowHeight});
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            if (shot.GetPixel(x, y).r < 0.5f) return true;
        }
    }
    return false;
}

class SamplePage : public testing::TestWithParam<int> {};

// Every grid shows on screen in every language: a line that drew nothing (a face that is missing,
// a text lost on the way) leaves its row blank. MIRELUND_TEXT_SAMPLES names a folder to keep the
// pages in for a look.
TEST_P(SamplePage, ShowsALineOfEveryGrid) {
    for (engine::Script script : {engine::Script::Latin, engine::Script::Han, engine::Script::Thai}) {
        if (!engine::FontLibrary::Get().Available(script)) GTEST_SKIP() << "a system face is not installed";
    }
    const int language = GetParam();
    const std::vector<Sample> samples = SamplesIn(language);
    ASSERT_EQ(samples.size(), kLanguageGridShapes.size()) << "every grid has a text in every language";

    engine::testing::HeadlessOptions options;
    options.scene = "TextSamples";
    // Both lambdas hold their own copy of the samples, so neither depends on how long the local
    // vector lives.
    options.registerScenes = [samples] {
        engine::SceneManager::RegisterScene("TextSamples",
                                            [samples](engine::Scene&) { BuildSamplePage(samples); });
    };
    engine::testing::HeadlessGame game(options);
    game.Step(2);
    const std::unique_ptr<engine::Texture> shot = game.Capture();
    ASSERT_NE(shot, nullptr);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_TRUE(HasInk(*shot, game, RowY(i)))
            << samples[i].grid << " row " << samples[i].row << ": " << samples[i].line;
    }
    if (const char* folder = std::getenv("MIRELUND_TEXT_SAMPLES")) {
        EXPECT_TRUE(shot->Save(std::filesystem::path(folder) / fmt::format("texts_{}.png", language)));
    }
}

std::string LanguageName(const testing::TestParamInfo<int>& info) {
    constexpr std::array<const char*, 3> kNames = {"Chinese", "English", "Thai"};
    // The parameter indexes the array directly, so a value added to the suite needs a name here
    // too.
    return kNames[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Languages, SamplePage, testing::Values(0, 1, 2), LanguageName);

}  // namespace
