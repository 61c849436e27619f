/*
 * Runs tweens on one box and checks the values they reach, their completion calls and how many are
 * still running. Starting a tween gives a handle, the frames move it on, and it ends by reaching
 * its target, by Kill or with the destruction of its object. Only the first of these calls the
 * completion, and then only if the completion's owner still exists. Frame counts work out at
 * sixtieths of a second.
 */
#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

class Tweens : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = engine::GameObject::Create("box");
    }
    engine::GameObject* box = nullptr;
};

TEST_F(Tweens, MoveReachesItsTargetAtTheEndAndCompletesOnce) {
    int completed = 0;
    engine::Tween::MoveLocal(box, {100, 50, 0}, 0.5f, engine::Ease::Linear).OnComplete([&] { ++completed; });
    // 15 frames are 0.25 s, half of the linear 0.5 s move, hence x near 50. The 16 that follow end
    // one frame past the target time, where the position must match exactly.
    Frames(15);
    EXPECT_NEAR(box->transform().localPosition.x, 50.0f, 0.5f);
    EXPECT_EQ(completed, 0);
    Frames(16);
    EXPECT_EQ(box->transform().localPosition, engine::Vector3(100, 50, 0));
    EXPECT_EQ(completed, 1);
    // Further frames would expose a finished tween that stayed in the list and completed again.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Tween::runningCount(), 0);
}

TEST_F(Tweens, StandStillAtTimeScaleZero) {
    auto handle = engine::Tween::ScaleLocal(box, {2, 2, 0}, 0.2f);
    // Set before the first frame, so the scale must still be the untouched (1, 1, 1) after a
    // second, with the tween waiting and not dropped.
    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(box->transform().localScale, engine::Vector3(1, 1, 1));
    EXPECT_TRUE(engine::Tween::IsRunning(handle));
    engine::Time::SetTimeScale(1.0f);
    // 12 frames would be just 0.2 s; the thirteenth leaves room for rounding.
    Frames(13);
    EXPECT_EQ(box->transform().localScale, engine::Vector3(2, 2, 0));
}

TEST_F(Tweens, DieWithTheirObjectWithoutCompleting) {
    int completed = 0;
    engine::Tween::MoveLocal(box, {10, 0, 0}, 0.1f).OnComplete([&] { ++completed; });
    Frames(1);
    // One frame of about six has run, so the tween is under way when its target goes.
    engine::GameObject::Destroy(box);
    Frames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::Tween::runningCount(), 0);
}

TEST_F(Tweens, KillStopsWhereItIsWithoutCompleting) {
    int completed = 0;
    auto handle = engine::Tween::MoveLocal(box, {60, 0, 0}, 1.0f, engine::Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Frames(30);
    engine::Tween::Kill(handle);
    // Read after Kill, at about 30 of 60. The box must neither jump to the target nor go back to
    // its start.
    const float x = box->transform().localPosition.x;
    Frames(60);
    EXPECT_EQ(box->transform().localPosition.x, x);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(engine::Tween::IsRunning(handle));
}

TEST_F(Tweens, AxesAndPropertiesRunSideBySide) {
    // Neither move covers z, so this 5 must survive. The 99s below stand on axes that their tweens
    // are told to leave alone.
    box->transform().localPosition = {0, 0, 5};
    engine::Tween::MoveLocal(box, {30, 99, 99}, 0.2f, engine::Ease::OutQuad, engine::TweenAxes::X);
    engine::Tween::MoveLocal(box, {99, -40, 99}, 0.3f, engine::Ease::InOutQuad, engine::TweenAxes::Y);
    engine::Tween::ScaleLocal(box, {3, 3, 0}, 0.1f);
    // 20 frames, 0.33 s, outlast the longest of the three tweens, 0.3 s.
    Frames(20);
    EXPECT_EQ(box->transform().localPosition, engine::Vector3(30, -40, 5));
    EXPECT_EQ(box->transform().localScale, engine::Vector3(3, 3, 0));
}

TEST_F(Tweens, CompletionMayStartTheReturnLeg) {
    // The bounce: up to 2, then back to 1.
    engine::Tween::ScaleLocal(box, {2, 2, 0}, 0.1f).OnComplete([this] {
        // This starts a tween while another one's completion is being called, so the running
        // tweens must allow an addition at that moment.
        engine::Tween::ScaleLocal(box, {1, 1, 0}, 0.1f);
    });
    float peak = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Sampled after every frame because the full 2 is there just between the legs. The return
        // leg must not move the scale in the same frame that reached it.
        peak = std::max(peak, box->transform().localScale.x);
    }
    EXPECT_FLOAT_EQ(peak, 2.0f);
    EXPECT_EQ(box->transform().localScale, engine::Vector3(1, 1, 0));
}

TEST_F(Tweens, EveryEaseStartsAtZeroAndEndsAtOne) {
    using E = engine::Ease;
    for (E e : {E::Linear, E::InQuad, E::OutQuad, E::InOutQuad, E::InCubic, E::OutCubic, E::InOutCubic,
                E::InExpo, E::OutExpo, E::InOutExpo, E::OutBack}) {
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 1.0f), 1.0f);
        // Input past the end is held at 1, so a late last frame cannot carry a value beyond its
        // target.
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 2.0f), 1.0f);
    }
}

TEST_F(Tweens, MissingTargetStartsNothing) {
    auto handle = engine::Tween::MoveLocal(nullptr, {1, 1, 1}, 1.0f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(LoggedContaining("Tween"));
}

}  // namespace

// A screen that moves one object and hears of its arrival, as the stage's camera does.
class Mover : public engine::Component {
  public:
    int arrived = 0;
    void Arrive() { ++arrived; }
};

TEST_F(Tweens, ACompletionOwnedByAScreenThatWentIsNotCalled) {
    auto* screen = engine::GameObject::Create("screen")->AddComponent<Mover>();
    // A local counter can still be read after the screen is destroyed, which its own arrived field
    // cannot.
    int lambdaCalls = 0;
    engine::Tween::MoveLocal(box, {10, 0, 0}, 0.1f).OnComplete(screen, &Mover::Arrive);
    engine::Tween::MoveLocal(box, {0, 10, 0}, 0.1f, engine::Ease::Linear, engine::TweenAxes::Y)
        .OnComplete(*screen, [&] { ++lambdaCalls; });
    // Two of about six frames: both tweens are running when their completions' owner goes, while
    // box, the object they move, stays.
    Frames(2);
    engine::GameObject::Destroy(screen);
    Frames(20);
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_EQ(box->transform().localPosition.x, 10.0f) << "the tween itself ran to its end";

    // The counterpart: with its owner alive, the same kind of completion is called once.
    auto* second = engine::GameObject::Create("second")->AddComponent<Mover>();
    engine::Tween::MoveLocal(box, {0, 0, 0}, 0.1f).OnComplete(second, &Mover::Arrive);
    Frames(20);
    EXPECT_EQ(second->arrived, 1);
}
