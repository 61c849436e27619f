/*
 * Checks which things lying over a button keep a click from reaching it. Each case registers a
 * scene that builds the button and one overlay, starts a headless game on it, clicks the button by
 * name and compares the click counter with the expected result. A covering image or a blocking
 * group takes the click; an image that is no raycast target, a passing group, a lower canvas or an
 * inactive image lets it through.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

enum class Overlay {
    None,
    FullScreenImage,
    ImageNotRaycastTarget,
    BlockingGroup,
    PassingGroup,
    LowerCanvas,
    InactiveImage
};

struct OverlayCase {
    const char* name;
    Overlay overlay;
    bool clicks;
};

// A button in the middle of a canvas, and something over it.
struct ButtonScene {
    // Static, so the listener can count without capturing anything. It outlives each scene, so
    // Build has to set it back to zero or clicks would carry over into the next case.
    static inline int clicks = 0;

    static void Build(Scene&, Overlay overlay) {
        clicks = 0;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>(5);
        GameObject* button = GameObject::Create("Btn_Go", canvas);
        RectTransform::Add(button, {0, 0}, {200, 80});
        button->AddComponent<Image>(Color::From255(90, 160, 220));
        button->AddComponent<Button>()->AddListener([] { ++clicks; });
        if (overlay == Overlay::None) return;

        GameObject* host = canvas;
        // The cover gets a canvas of its own with order 1, below the button's canvas with order 5,
        // so it must not take the click although it fills the screen.
        if (overlay == Overlay::LowerCanvas) {
            host = GameObject::Create("Below");
            host->AddComponent<Canvas>(1);
        }
        GameObject* cover = GameObject::Create("Cover", host);
        cover->AddComponent<RectTransform>()->Stretch();
        // Alpha 120 makes the cover see-through, yet the full-screen case still expects it to stop
        // the click.
        auto* image = cover->AddComponent<Image>(Color::From255(0, 0, 0, 120));
        if (overlay == Overlay::ImageNotRaycastTarget) image->raycastTarget = false;
        if (overlay == Overlay::InactiveImage) cover->SetActive(false);
        if (overlay == Overlay::BlockingGroup || overlay == Overlay::PassingGroup) {
            // The group sits on a parent of the cover: its setting reaches the whole subtree.
            GameObject* group = GameObject::Create("Group", canvas);
            group->AddComponent<RectTransform>()->Stretch();
            // Both group cases share this path and differ only in the flag. The cover itself stays
            // an ordinary raycast target, so only the group can let the click pass.
            group->AddComponent<CanvasGroup>()->blocksRaycasts = overlay == Overlay::BlockingGroup;
            cover->SetParent(group);
        }
    }
};

class ButtonUnderOverlayTest : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(ButtonUnderOverlayTest, ClickReachesTheButtonOnlyWhenNothingTakesThePointerAboveIt) {
    const OverlayCase& c = GetParam();
    testing::HeadlessGame game({.scene = "Buttons", .registerScenes = [&] {
                                    // The lambda holds c by reference, which works because the
                                    // parameter outlives the game in this test.
                                    SceneManager::RegisterScene(
                                        "Buttons", [&](Scene& s) { ButtonScene::Build(s, c.overlay); });
                                }});
    // Click must return true in the blocked cases as well, so its result does not tell whether the
    // button reacted; only the counter does.
    ASSERT_TRUE(game.Click("Btn_Go"));
    EXPECT_EQ(ButtonScene::clicks, c.clicks ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Overlays, ButtonUnderOverlayTest,
                         ::testing::Values(OverlayCase{"none", Overlay::None, true},
                                           OverlayCase{"full_screen_image", Overlay::FullScreenImage, false},
                                           OverlayCase{"image_not_raycast_target",
                                                       Overlay::ImageNotRaycastTarget, true},
                                           OverlayCase{"group_blocking", Overlay::BlockingGroup, false},
                                           OverlayCase{"group_letting_through", Overlay::PassingGroup, true},
                                           OverlayCase{"image_on_lower_canvas", Overlay::LowerCanvas, true},
                                           OverlayCase{"inactive_image", Overlay::InactiveImage, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
