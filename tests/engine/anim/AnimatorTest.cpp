/*
 * Checks how an Animator turns parameters, elapsed time and a controller's states into a current
 * state, a sprite name, a position and event calls. Each test gets a fresh object carrying a
 * sprite renderer, a component that logs the events it receives, and an animator with a shared
 * four-state controller. A test sets parameters or calls Play, steps the engine in fixed frames,
 * then reads the outcome from the animator, the sprite, the transform or the event log. Parameter
 * changes need at least one stepped frame before the state follows, whereas Play is checked with
 * no frame in between.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/common/LogCapture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;

constexpr float kFrame = 1.0f / 60.0f;

// Answers animation events as a character's particle hooks do.
class Hooks : public engine::Component {
  public:
    // Events name their handler by string, so the names bound here must match those in the
    // controller's event lists.
    static void Methods(engine::MethodTable<Hooks>& table) {
        table.Bind("Spray", &Hooks::Spray);
        table.Bind("Step", &Hooks::Step);
        table.Bind("Vanish", &Hooks::Vanish);
    }
    void Spray() { calls.push_back("Spray"); }
    // The event's own argument arrives as foot: the Drill event carrying 2 is logged as "Step2".
    void Step(int foot) { calls.push_back("Step" + std::to_string(foot)); }
    void Vanish() {
        calls.push_back("Vanish");
        // Switches the object off from inside an event call, while the animator is still playing
        // the state that raised it.
        gameObject()->SetActive(false);
    }
    std::vector<std::string> calls;
};

// A player-like controller: the integer "Ugoki" picks the pose from any state, a trigger plays a
// one-shot wave that returns to standing when it has played.
std::shared_ptr<AnimatorController> PlayerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInt("Ugoki", 1).AddBool("Happy").AddTrigger("Wave");
    controller->AddState({.name = "Stand", .length = 1.0f, .frames = {{0.0f, "stand"}}});
    // The sprite keys are listed out of time order on purpose of the checks: drill_a must show
    // from 0 s and drill_b from 0.25 s whatever their order here.
    controller->AddState({.name = "Drill",
                          .length = 0.5f,
                          .frames = {{0.25f, "drill_b"}, {0.0f, "drill_a"}},
                          .events = {{0.0f, "Spray", {}}, {0.25f, "Step", 2}}});
    controller->AddState({.name = "Wave", .length = 0.4f, .loop = false, .frames = {{0.0f, "wave"}}});
    controller->AddState({.name = "Jump",
                          .length = 1.0f,
                          .loop = false,
                          .positionKeys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}},
                          .events = {{0.5f, "Vanish", {}}, {0.6f, "Spray", {}}}});
    // A transition without a from state can be taken from any state; the wave's two name theirs.
    controller->AddTransition({.to = "Drill", .conditions = {{"Ugoki", AnimatorConditionMode::Equals, 4}}});
    controller->AddTransition({.to = "Stand", .conditions = {{"Ugoki", AnimatorConditionMode::Equals, 1}}});
    controller->AddTransition(
        {.from = "Stand", .to = "Wave", .conditions = {{"Wave", AnimatorConditionMode::If}}});
    // Has no condition: an exit time of 1.0 means the full 0.4 s length has played.
    controller->AddTransition({.from = "Wave", .to = "Stand", .exitTime = 1.0f});
    controller->AddTransition(
        {.to = "Jump",
         .conditions = {{"Ugoki", AnimatorConditionMode::Equals, 7}, {"Happy", AnimatorConditionMode::If}}});
    return controller;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        object_ = engine::GameObject::Create("Player");
        sprite_ = object_->AddComponent<engine::SpriteRenderer>();
        hooks_ = object_->AddComponent<Hooks>();
        animator_ = object_->AddComponent<engine::Animator>();
        animator_->SetController(PlayerController());
    }
    void TearDown() override { engine::Engine::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(kFrame);
    }

    engine::GameObject* object_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    Hooks* hooks_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, PoseParameterPicksTheStateWithoutRestartingIt) {
    EXPECT_EQ(animator_->currentStateName(), "Stand");
    EXPECT_EQ(sprite_->sprite, "stand");
    animator_->SetInteger("Ugoki", 4);
    Frames(1);
    EXPECT_EQ(animator_->currentStateName(), "Drill");
    EXPECT_EQ(sprite_->sprite, "drill_a");
    // About 0.33 s more, past the 0.25 s key. Were Drill re-entered on each frame while the value
    // stays 4, its time would never reach 0.3 s.
    Frames(20);  // held at 4: the state runs on
    EXPECT_GT(animator_->stateTime(), 0.3f);
    EXPECT_EQ(sprite_->sprite, "drill_b");
    animator_->SetInteger("Ugoki", 1);
    Frames(1);
    EXPECT_EQ(animator_->currentStateName(), "Stand");
}

TEST_F(AnimatorTest, EventsFireAtTheirTimesOnEveryLoop) {
    animator_->SetInteger("Ugoki", 4);
    // One frame enters Drill, then 58/60 s is about 0.97 s: events fall at 0, 0.25, 0.5 and 0.75
    // s, and the third loop's Spray at 1.0 s is not reached.
    Frames(1 + 58);  // just under a second of a half-second loop
    const std::vector<std::string> expected = {"Spray", "Step2", "Spray", "Step2"};
    EXPECT_EQ(hooks_->calls, expected);
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    animator_->SetTrigger("Wave");
    Frames(1);
    EXPECT_EQ(animator_->currentStateName(), "Wave");
    EXPECT_FALSE(animator_->GetBool("Wave"));
    Frames(30);  // 0.5 s: the 0.4 s wave has played
    EXPECT_EQ(animator_->currentStateName(), "Stand");
    Frames(30);
    EXPECT_EQ(animator_->currentStateName(), "Stand");  // the trigger does not fire twice
}

TEST_F(AnimatorTest, TransformKeysAndEventThatSwitchesTheObjectOff) {
    animator_->SetInteger("Ugoki", 7);
    Frames(2);
    EXPECT_EQ(animator_->currentStateName(), "Stand");  // both conditions must hold
    animator_->SetBool("Happy", true);
    // 29/60 s is about 0.48 s, which puts y near 0.97 on the way from 0 to 2 and stops just short
    // of the Vanish event at 0.5 s.
    Frames(1 + 29);
    EXPECT_NEAR(object_->transform().localPosition.y, 1.0f, 0.05f);  // half way up
    Frames(30);
    EXPECT_FALSE(object_->activeSelf());
    EXPECT_EQ(hooks_->calls, std::vector<std::string>{"Vanish"});  // the later event belongs to nobody
}

TEST_F(AnimatorTest, PlayWrapsNormalisedTimeAndTimeScaleZeroHoldsThePose) {
    // Keeps the parameter in step with the state played below; left at 1, it would satisfy the
    // transition to Stand.
    animator_->SetInteger("Ugoki", 4);
    // 2.6 lengths wrap to 0.6, which is 0.3 s into the half-second loop and so past the drill_b
    // key.
    animator_->Play("Drill", 0, 2.6f);
    EXPECT_NEAR(animator_->normalizedTime(), 0.6f, 1e-4f);
    EXPECT_EQ(sprite_->sprite, "drill_b");
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(animator_->normalizedTime(), 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesAreLoggedAndIgnored) {
    testcommon::LogCapture log{engine::LogLevel::Debug};
    // One log line is expected from each call: an undeclared parameter, a bool written to an
    // integer, and a state that does not exist.
    animator_->SetInteger("Speed", 3);
    animator_->SetBool("Ugoki", true);
    animator_->Play("Fly");
    log.Stop();
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(animator_->GetInteger("Ugoki"), 1);
    EXPECT_EQ(animator_->currentStateName(), "Stand");
}
