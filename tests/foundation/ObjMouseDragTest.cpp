/*
 * Drags an object with the pointer in a headless game and checks that it follows in x and y while
 * its z stays put.
 */
#include "foundation/ObjMouseDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

void BuildDragScene(engine::Scene&) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = 5.68f;  // 100 reference units a world unit
    GameObject* toy = GameObject::Create("Toy");
    toy->transform().localPosition = {0, 0, 0.5f};
    toy->AddComponent<engine::BoxCollider2D>();
    toy->AddComponent<ObjMouseDrag>();
}

// At 100 reference units to a world unit, a drag of 100 right and 200 down moves the toy by (1,
// -2). Its z of 0.5 differs from both zero and the camera's -10, so a depth taken from either
// would show.
TEST(ObjMouseDragTest, TheObjectFollowsAPointerThatPressedOnItAndKeepsItsDepth) {
    engine::testing::HeadlessGame game({.scene = "Drag", .registerScenes = [] {
                                            engine::SceneManager::RegisterScene("Drag", BuildDragScene);
                                        }});
    game.Step();
    GameObject* toy = GameObject::Find("Toy");
    game.Drag({320, 568}, {420, 368}, 5);
    EXPECT_NEAR(toy->transform().position().x, 1.0f, 0.01f);
    EXPECT_NEAR(toy->transform().position().y, -2.0f, 0.01f);
    EXPECT_FLOAT_EQ(toy->transform().position().z, 0.5f);

    // The press falls at world (-2.2, 3.32), well away from the toy at (1, -2).
    game.Drag({100, 900}, {320, 568}, 5);  // pressed beside it: it stays
    EXPECT_NEAR(toy->transform().position().x, 1.0f, 0.01f);
}

}  // namespace
