/*
 * Checks two small scene helpers with one shared scene: Camera_Out_Destroy, which removes an
 * object once its picture has left the view, and Kasanarijyun, which derives depth from height.
 * The tests move or read the objects directly and let single steps do the work.
 */
#include "foundation/Camera_Out_Destroy.h"
#include "foundation/Kasanarijyun.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

void BuildSkyScene(engine::Scene&) {
    GameObject* camera = GameObject::Create("Main Camera");
    // The camera stands at z = -10 facing the objects, so a smaller z is nearer to it. With an
    // orthographic size of 5 centred on y = 0, the top edge of the view is at y = 5.
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform().localPosition = {0, 4, 0};
    auto* picture = cloud->AddComponent<engine::SpriteRenderer>("Cloud");
    cloud->AddComponent<Camera_Out_Destroy>()->_targetRenderer = picture;
    GameObject* lower = GameObject::Create("Lower");
    lower->transform().localPosition = {1, -3, 0};
    lower->AddComponent<Kasanarijyun>();
    GameObject* higher = GameObject::Create("Higher");
    higher->transform().localPosition = {1, 2, 0};
    higher->AddComponent<Kasanarijyun>();
}

class SkyTest : public testing::Test {
  protected:
    SkyTest()
        : game({.scene = "Sky",
                .registerScenes = [] { engine::SceneManager::RegisterScene("Sky", BuildSkyScene); }}) {
        game.Step();
    }
    engine::testing::HeadlessGame game;
};

TEST_F(SkyTest, APictureStaysWhileAnyPartIsInViewAndGoesOnceItLeft) {
    GameObject* cloud = GameObject::Find("Cloud");
    // At 5.4 the picture still reaches below the edge at 5, and at 5.6 it no longer does, so the
    // two heights enclose the limit at half a unit above the edge.
    cloud->transform().localPosition.y = 5.4f;  // its lower edge still shows
    game.Step();
    // Has to stop the test on failure, because the next line writes through the pointer to the
    // cloud.
    ASSERT_NE(GameObject::Find("Cloud"), nullptr);
    cloud->transform().localPosition.y = 5.6f;
    game.Step();
    EXPECT_EQ(GameObject::Find("Cloud"), nullptr);
}

TEST_F(SkyTest, LowerObjectsAreDrawnInFront) {
    // Depth is a thousandth of the height: -3 gives -0.003 and 2 gives 0.002. The lower object
    // ends up nearer to the camera, and its height itself must stay as it was.
    EXPECT_FLOAT_EQ(GameObject::Find("Lower")->transform().localPosition.z, -0.003f);
    EXPECT_FLOAT_EQ(GameObject::Find("Higher")->transform().localPosition.z, 0.002f);
    EXPECT_FLOAT_EQ(GameObject::Find("Lower")->transform().localPosition.y, -3.0f);
}

}  // namespace
