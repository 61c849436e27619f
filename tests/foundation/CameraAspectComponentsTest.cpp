/*
 * Checks two components that adapt a camera to the shape of the screen. BootCamera builds a scene
 * with a single camera at a chosen screen size, lets a callback attach the component under test,
 * and runs one step; the tests then read the result from the camera. CameraAspectComponents is
 * judged by the viewport it leaves and by its own removal, CameraAspectComponents2 by orthographic
 * size and background alpha.
 */
#include "foundation/CameraAspectComponents.h"
#include "foundation/CameraAspectComponents2.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// The camera component exists before fit runs, so a callback may preset its values. fit is a plain
// function pointer, so only lambdas without captures can be passed. The caller owns the returned
// game and keeps it while reading the camera.
std::unique_ptr<engine::testing::HeadlessGame> BootCamera(Vector2 screen, void (*fit)(GameObject*)) {
    engine::testing::HeadlessOptions options;
    options.scene = "Camera";
    options.screenSize = screen;
    options.registerScenes = [fit] {
        engine::SceneManager::RegisterScene("Camera", [fit](engine::Scene&) {
            GameObject* camera = GameObject::Create("Main Camera");
            camera->AddComponent<engine::Camera>();
            fit(camera);
        });
    };
    auto game = std::make_unique<engine::testing::HeadlessGame>(options);
    game->Step();
    return game;
}

engine::Camera* MainCamera() {
    return GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
}

struct BoxCase {
    Vector2 screen;
    Rect viewport;
};

class LetterBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(LetterBoxTest, FitsTheReferenceToTheScreenOnceAndGoes) {
    auto game = BootCamera(GetParam().screen,
                           [](GameObject* camera) { camera->AddComponent<CameraAspectComponents>(); });
    const Rect& got = MainCamera()->rect;
    const Rect& want = GetParam().viewport;
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
    // The component has to be gone after the single step, so it cannot adjust the viewport again
    // later.
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<CameraAspectComponents>(), nullptr);
}

// The sizes follow from the 1080 x 1920 ratio, 1.778. At 1080 x 2340 the ratio is 2.167, so the
// height is 1.778 / 2.167 = 0.8205, rounded to 0.82, with 0.09 above and below. At 1536 x 2048 the
// width is 0.75 and the margin 0.125 becomes 0.12, the even neighbour. 640 x 1136 differs by so
// little that rounding gives the full screen.
INSTANTIATE_TEST_SUITE_P(Screens, LetterBoxTest,
                         testing::Values(BoxCase{{1080, 2340}, {0.0f, 0.09f, 1.0f, 0.82f}},
                                         BoxCase{{1536, 2048}, {0.12f, 0.0f, 0.75f, 1.0f}},
                                         BoxCase{{1080, 1920}, {0.0f, 0.0f, 1.0f, 1.0f}},
                                         BoxCase{{640, 1136}, {0.0f, 0.0f, 1.0f, 1.0f}}));

TEST(LetterBoxRounding, AHalfHundredthGoesToTheEvenOne) {
    // t = 2, a = 1.75: a / t = 0.875 and the margin is 0.0625, both exact halves of a hundredth.
    const Rect got = CameraAspectComponents::Viewport(2.0f, 1.0f, 4.0f, 7.0f, {});
    // 87.5 hundredths lies midway between 87 and 88 and goes to 88. Together with 0.125 becoming
    // 0.12 in the table above, this rules out rounding halves always up as well as always down.
    EXPECT_FLOAT_EQ(got.width, 0.88f);
    EXPECT_FLOAT_EQ(got.x, 0.06f);
}

struct SizeCase {
    Vector2 screen;
    float size;
    bool dimmed;
};

class WidthKeeperTest : public testing::TestWithParam<SizeCase> {};

TEST_P(WidthKeeperTest, NarrowScreensStillShowTheWholeReferenceWidth) {
    auto game = BootCamera(GetParam().screen, [](GameObject* camera) {
        // Starts from a size that no case expects, so a result of 5 proves that the component
        // wrote it.
        camera->GetComponent<engine::Camera>()->orthographicSize = 9.0f;
        camera->AddComponent<CameraAspectComponents2>();
    });
    EXPECT_NEAR(MainCamera()->orthographicSize, GetParam().size, 0.01f);
    // Comparing the outcome with the flag also checks the screens that must not be dimmed.
    EXPECT_EQ(MainCamera()->backgroundColor.a == 0.1f, GetParam().dimmed);
}

// Only the screen narrower than 1080 x 1920 changes: 693.33 is 320 * 2340 / 1080, which keeps half
// the width of the view at 320 units. The wider 1536 x 2048 screen stays at 5.
INSTANTIATE_TEST_SUITE_P(Screens, WidthKeeperTest,
                         testing::Values(SizeCase{{1080, 1920}, 5.0f, false},
                                         SizeCase{{1080, 2340}, 693.33f, true},
                                         SizeCase{{1536, 2048}, 5.0f, false}));

}  // namespace
