/*
 * Checks that AspectCamera narrows its camera to a centred 4:3 strip and leaves the bars to a
 * background camera that two such cameras share. The test builds both cameras, steps once so that
 * the view rectangles are set, checks the numbers, then removes the second camera and reads pixels
 * from a capture.
 */
#include "foundation/AspectCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

void BuildAspectScene(engine::Scene&) {
    GameObject* main = GameObject::Create("Main Camera");
    main->transform().localPosition = {0, 0, -10};
    main->AddComponent<engine::Camera>()->backgroundColor = engine::Color::white();
    main->AddComponent<AspectCamera>()->backgroundColor = engine::Color::From255(255, 0, 0);
    GameObject* second = GameObject::Create("Second Camera");
    second->AddComponent<engine::Camera>()->depth = 1;
    second->AddComponent<AspectCamera>();
    GameObject::Create("Block")->AddComponent<engine::SpriteRenderer>("Block", engine::Vector2(40, 40));
}

TEST(AspectCameraTest, BarsShowTheBackgroundColourAndNoWorld) {
    engine::testing::HeadlessGame game(
        {.scene = "Aspect",
         .registerScenes = [] { engine::SceneManager::RegisterScene("Aspect", BuildAspectScene); },
         .screenSize = {640, 1136}});
    game.Step();
    auto* main = GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    // 4:3 on a tall screen: full width, height 0.75 × 640 / 1136, centred.
    const float h = 0.75f / (1136.0f / 640.0f);
    EXPECT_FLOAT_EQ(main->rect.height, h);
    // On 640 x 1136 h is about 0.423, so the strip begins at about 0.289, near pixel 328. Of the
    // pixels read below, y 20 lies in the bar and y 568 in the middle of the view.
    EXPECT_FLOAT_EQ(main->rect.y, (1.0f - h) * 0.5f);
    EXPECT_EQ(main->rect.width, 1.0f);
    EXPECT_EQ(GameObject::FindObjectsOfType<engine::Camera>().size(), 3u) << "one shared background camera";
    auto* background = AspectCamera::_backgroundCamera.get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->depth, -99.0f);

    // The second camera has depth 1 and would draw over the main one in the same strip. The step
    // lets its removal take effect before the picture is taken.
    GameObject::Destroy(GameObject::Find("Second Camera"));
    game.Step();
    auto picture = game.Capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixel(320, 20), engine::Color::From255(255, 0, 0)) << "the bar shows the colour";
    EXPECT_NE(picture->GetPixel(320, 568), engine::Color::From255(255, 0, 0)) << "the view shows the world";
}

}  // namespace
