/*
 * Covers two UI behaviours that share no code: how the debug rich text parser treats a stray "<",
 * and which canvas takes a press when one was kept from an earlier scene. The first compares
 * parsed runs with a table. The second loads two scenes in a headless game and changes a sorting
 * order between clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugGuiRichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    // Runs hold text, size and colour, with 24 and white where no tag applies. In the first case
    // the "<" before b opens no tag, so the colour tag after it still counts. In the last, the
    // first of two brackets is text and the second begins the size tag.
    const std::vector<Case> cases = {
        {"a<b <color=red>x</color>", {{"a<b ", 24, white}, {"x", 24, red}}},
        {"<size=18>1 < 2</size>", {{"1 < 2", 18, white}}},
        {"<<size=18>x</size>", {{"<", 24, white}, {"x", 18, white}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugGuiRichText::Parse(c.text, 24, white), c.runs) << c.text;
}

// A cover on a canvas kept from an earlier scene still sits over the new scene's button when its
// canvas sorts higher, and lets the press through once it sorts lower.
TEST(HitTestAcrossCanvases, KeptCanvasAboveTakesThePressUntilItSortsBelow) {
    using namespace engine;
    // Static, so that the scene builders and the listener can reach them without captures. The
    // count is zeroed below because it would survive a repeated run.
    static int clicks = 0;
    static Canvas* cover = nullptr;
    clicks = 0;
    engine::testing::HeadlessGame game({.scene = "First", .registerScenes = [] {
                                            SceneManager::RegisterScene("First", [](Scene&) {
                                                GameObject* kept = GameObject::Create("KeptCanvas");
                                                cover = kept->AddComponent<Canvas>(10);
                                                GameObject* image = GameObject::Create("Cover", kept);
                                                image->AddComponent<RectTransform>()->Stretch();
                                                // Part transparent, yet it still takes the pointer.
                                                image->AddComponent<Image>(Color::From255(0, 0, 0, 120));
                                                GameObject::DontDestroyOnLoad(kept);
                                            });
                                            SceneManager::RegisterScene("Second", [](Scene&) {
                                                GameObject* canvas = GameObject::Create("Canvas");
                                                canvas->AddComponent<Canvas>(5);
                                                GameObject* button = GameObject::Create("Btn_Go", canvas);
                                                RectTransform::Add(button, {0, 0}, {200, 80});
                                                button->AddComponent<Image>(Color::From255(90, 160, 220));
                                                button->AddComponent<Button>()->AddListener([] { ++clicks; });
                                            });
                                        }});
    SceneManager::LoadScene("Second");
    // The new scene is looked at after a frame has run.
    game.Step();
    ASSERT_NE(GameObject::Find("Cover"), nullptr) << "the kept canvas survives the load";
    // Click reports that it found Btn_Go and presses at its place; the canvas order then decides
    // who gets the press. The cover's 10 beats the button's 5.
    ASSERT_TRUE(game.Click("Btn_Go"));
    EXPECT_EQ(clicks, 0);
    // The pointer is still good after the load because its canvas was kept. At 1 the cover sorts
    // below 5, and the same click reaches the button.
    cover->sortingOrder = 1;
    ASSERT_TRUE(game.Click("Btn_Go"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
