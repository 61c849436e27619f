/*
 * Plays the Tween_Poyon bounce on a small canvas scene and follows the object's scale frame by
 * frame. The fixture loads the scene and finds the star; each test then calls Move_Start and
 * advances the game clock itself.
 */
#include "foundation/Tween_Poyon.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

void BuildStarScene(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* star = GameObject::Create("Star", canvas);
    engine::RectTransform::Add(star, {0, 0}, {80, 80});
    auto* bounce = star->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.5f;
    bounce->Start_scale = 1.0f;
    bounce->End_scale = 1.5f;
}

class BounceTest : public testing::Test {
  protected:
    BounceTest()
        : game({.scene = "Star",
                .registerScenes = [] { engine::SceneManager::RegisterScene("Star", BuildStarScene); }}) {
        // The scene has to be loaded by a step before Star can be found. The pointer is borrowed
        // from the scene and must not be used once the object is destroyed.
        game.Step();
        star = GameObject::Find("Star");
    }
    engine::Vector3 Scale() const { return star->transform().localScale; }

    engine::testing::HeadlessGame game;
    GameObject* star = nullptr;
};

TEST_F(BounceTest, ScalesUpInOneHalfAndBackInTheOther) {
    star->GetComponent<Tween_Poyon>()->Move_Start();
    float highest = 0.0f;
    int highestFrame = 0;
    // Half a second is about 30 frames, so a full bounce takes about 60; the remaining 12 let the
    // scale settle at its start value.
    for (int frame = 1; frame <= 72; ++frame) {
        game.Step();
        if (Scale().x > highest) {
            highest = Scale().x;
            highestFrame = frame;
        }
        EXPECT_FLOAT_EQ(Scale().y, Scale().x);
    }
    EXPECT_FLOAT_EQ(highest, 1.5f);
    EXPECT_NEAR(highestFrame, 30, 1) << "half a second up";
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);
    EXPECT_EQ(Scale().z, 0.0f) << "flat UI";
}

TEST_F(BounceTest, NothingBouncesWhenTheObjectIsGone) {
    star->GetComponent<Tween_Poyon>()->Move_Start();
    // 0.3 seconds is before the top at 0.5, so the object goes while the bounce is still growing.
    game.StepSeconds(0.3f);
    GameObject::Destroy(star);
    game.StepSeconds(1.0f);
    EXPECT_EQ(GameObject::Find("Star"), nullptr);
}

}  // namespace
