/*
 * Checks where UI elements land, from the fit of the 640 x 1136 reference space on a screen,
 * through anchors, pivots and parent scale, to which button a pointer reaches. The Letterbox tests
 * are plain arithmetic and need no game. The others build elements in a headless game, then
 * compare canvas rectangles in reference units or count the clicks that buttons receive. Pointer
 * events queued by hand are in screen pixels, which differ from reference units once the screen
 * has bars.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One screen size and the fit expected for it; name becomes the end of the test's name, so it must
// be unique and keep to letters, digits and underscores.
struct FitCase {
    const char* name;
    Vector2 screen;
    float scale;
    Vector2 offset;
};

class LetterboxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, FitsTheReferenceUniformlyAndCentred) {
    const FitCase& c = GetParam();
    const Letterbox fit = Letterbox::Fit(c.screen);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-3f);
    // The reference corners land inside the screen, and screen points map back where they came from.
    const Rect whole = fit.ToScreen(Rect(0, 0, 640, 1136));
    EXPECT_GE(whole.xMin(), -1e-3f);
    EXPECT_GE(whole.yMin(), -1e-3f);
    EXPECT_LE(whole.xMax(), c.screen.x + 1e-3f);
    EXPECT_LE(whole.yMax(), c.screen.y + 1e-3f);
    const Vector2 back = fit.ToReference(fit.ToScreen(Vector2(123, 456)));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
}

// The scale is the smaller of width / 640 and height / 1136, and the spare room is split evenly.
// For 1080 x 2400 the ratios are 1.6875 and about 2.11, so the scale is 1.6875, the height used is
// 1917, and the offset is (2400 - 1917) / 2 = 241.5.
INSTANTIATE_TEST_SUITE_P(
    Screens, LetterboxTest,
    ::testing::Values(
        FitCase{"reference", {640, 1136}, 1.0f, {0, 0}}, FitCase{"half", {320, 568}, 0.5f, {0, 0}},
        FitCase{"wide_pillarbox", {1920, 1080}, 1080.0f / 1136.0f, {(1920 - 640 * 1080.0f / 1136.0f) / 2, 0}},
        FitCase{"tall_letterbox", {1080, 2400}, 1080.0f / 640.0f, {0, (2400 - 1136 * 1080.0f / 640.0f) / 2}},
        FitCase{"square", {800, 800}, 800.0f / 1136.0f, {(800 - 640 * 800.0f / 1136.0f) / 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A scale of zero could not be undone by ToReference, so an empty screen gets scale 1 and a point
// maps to itself.
TEST(LetterboxTest, ZeroSizedScreenKeepsTheIdentity) {
    const Letterbox fit = Letterbox::Fit({0, 0});
    EXPECT_FLOAT_EQ(fit.scale, 1.0f);
    EXPECT_EQ(fit.ToReference({5, 6}), Vector2(5, 6));
}

// One canvas; each test adds the elements it measures.
class RectLayoutTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game_{{.scene = "Layout", .registerScenes = [] {
                                     SceneManager::RegisterScene("Layout", [](Scene&) {
                                         GameObject::Create("Canvas")->AddComponent<Canvas>();
                                     });
                                 }}};
    // Has to stay below game_: members are initialised in the order they are declared, and the
    // scene must be built before Find can see its canvas.
    GameObject* canvas_ = GameObject::Find("Canvas");

    static RectTransform* Element(const char* name, GameObject* parent) {
        return GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }
};

TEST_F(RectLayoutTest, AnchorsPivotAndPositionPlaceTheRect) {
    RectTransform* corner = Element("Corner", canvas_);
    corner->anchorMin = corner->anchorMax = {1, 1};  // top right
    corner->pivot = {1, 1};
    corner->sizeDelta = {100, 50};
    corner->SetAnchoredPosition({-10, -20});
    // The anchor is the canvas corner (640, 1136). The offset puts the pivot at (630, 1116), and
    // with the pivot at the element's own top right the size is taken off: (530, 1066).
    EXPECT_EQ(corner->canvasRect(), Rect(530, 1066, 100, 50));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -20));

    RectTransform* band = Element("Band", canvas_);
    band->Stretch({20, 0}, {20, 0});
    // Comes after Stretch, which sets the anchors itself. With both y anchors at 0, sizeDelta.y is
    // the height, while the width stays 640 less two margins of 20.
    band->anchorMin.y = band->anchorMax.y = 0;  // bottom edge, full width less the margins
    band->sizeDelta.y = 80;
    band->pivot = {0.5f, 0};
    band->SetAnchoredPosition({0, 30});
    EXPECT_EQ(band->canvasRect(), Rect(20, 30, 600, 80));
}

TEST_F(RectLayoutTest, ChildrenFollowTheirParentsPositionAndScale) {
    RectTransform* panel = Element("Panel", canvas_);
    panel->sizeDelta = {400, 300};
    panel->SetAnchoredPosition({0, 100});
    RectTransform* child = Element("Child", panel->gameObject());
    child->Stretch({10, 10}, {10, 10});
    // The panel is centred at (320, 668), so its lower-left corner is (120, 518); margins of 10
    // give (130, 528) and take 20 off each side length.
    EXPECT_EQ(child->canvasRect(), Rect(130, 528, 380, 280));

    // A bounce tween scales the panel about its pivot; the child scales with it.
    panel->transform().localScale = {1.5f, 1.5f, 1};
    // Scaling about the centre (320, 668) gives 600 x 450 from (20, 443). The child's margins grow
    // as well, from 10 to 15, which puts it at (35, 458).
    EXPECT_EQ(panel->canvasRect(), Rect(20, 443, 600, 450));
    EXPECT_EQ(child->canvasRect(), Rect(35, 458, 570, 420));

    // Moving the object's local position moves the element like its anchored position.
    panel->transform().localPosition.x += 50;
    EXPECT_EQ(panel->anchoredPosition(), Vector2(50, 100));
}

TEST_F(RectLayoutTest, HigherSortingOrderTakesThePointerThenLaterCanvasesOfTheSameOrder) {
    int lower = 0, upper = 0, later = 0;
    // The buttons share a name and a place, so the presses below go by position: (320, 568) is the
    // middle of the canvas.
    const auto addButton = [](int order, int& count) {
        GameObject* canvas = GameObject::Create("Layer");
        canvas->AddComponent<Canvas>(order);
        GameObject* button = GameObject::Create("Btn", canvas);
        RectTransform::Add(button, {0, 0}, {300, 300});
        button->AddComponent<Image>(Color::white());
        button->AddComponent<Button>()->AddListener([&count] { ++count; });
    };
    addButton(5, upper);
    // Added after the order 5 canvas, yet it must not take the press: sorting order counts before
    // age.
    addButton(1, lower);
    game_.Press({320, 568});
    game_.Release({320, 568});
    addButton(5, later);
    game_.Press({320, 568});
    game_.Release({320, 568});
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(later, 1);
}

TEST(LetterboxedScreenTest, ClickByNameHitsTheButtonOnAPillarboxedScreen) {
    // Declared before the game, because the listener holds a reference to it.
    int clicks = 0;
    testing::HeadlessGame game({.scene = "Wide",
                                .registerScenes =
                                    [&] {
                                        SceneManager::RegisterScene("Wide", [&](Scene&) {
                                            GameObject* canvas = GameObject::Create("Canvas");
                                            canvas->AddComponent<Canvas>();
                                            GameObject* button = GameObject::Create("Btn_Corner", canvas);
                                            // Anchored at the lower-left corner after it was added.
                                            auto* rect = RectTransform::Add(button, {0, 0}, {80, 80});
                                            rect->anchorMin = rect->anchorMax = {0, 0};
                                            rect->pivot = {0, 0};
                                            button->AddComponent<Image>(Color::white());
                                            button->AddComponent<Button>()->AddListener([&] { ++clicks; });
                                        });
                                    },
                                .screenSize = {1600, 1136}});
    ASSERT_TRUE(game.Click("Btn_Corner"));
    EXPECT_EQ(clicks, 1);
    // The bar left of the reference space is no part of the canvas.
    game.Queue(InputEvent::PointerDown({10, 10}));
    // Read as reference units, (10, 10) would lie on the button; as pixels it lies in the bar, 470
    // units left of the canvas.
    game.Queue(InputEvent::PointerUp({10, 10}));
    game.Step();
    EXPECT_EQ(clicks, 1);
    // Inside the corner button, in pixels: the reference origin sits at x = (1600 - 640) / 2.
    game.Queue(InputEvent::PointerDown({490, 10}));
    game.Queue(InputEvent::PointerUp({490, 10}));
    game.Step();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
