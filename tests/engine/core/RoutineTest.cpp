/*
 * Runs coroutines on a component and checks when each kind of wait resumes and what stops a
 * routine early. Runner's methods return routines that append a word to steps as they pass each
 * wait; a test starts them with StartCoroutine, advances the engine by frames and compares the
 * list. A routine runs at once up to its first wait, so steps can change before any frame has
 * passed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

// Outlives the component that writes it, for routines that destroy their own object.
std::vector<std::string> outside;

// Holds the routines under test and the record they write. Its fields die with its object, so a
// routine that destroys that object writes to outside instead.
class Runner : public engine::Component {
  public:
    std::vector<std::string> steps;
    bool flag = false;

    engine::Routine Seconds(float s) {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(s);
        steps.push_back("after seconds");
    }
    engine::Routine Realtime(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        steps.push_back("after realtime");
    }
    // Records the frame number at each resume, which shows two waits in a row taking two separate
    // frames.
    engine::Routine Frames() {
        co_await engine::NextFrame();
        steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame();
        steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        steps.push_back("end of frame");
    }
    engine::Routine Until() {
        // The lambda reads flag through this at each check, so the component has to outlive the
        // wait.
        co_await engine::WaitUntil([this] { return flag; });
        steps.push_back("flag seen");
    }
    engine::Routine Child() {
        co_await engine::WaitForSeconds(0.5f);
        steps.push_back("child done");
    }
    engine::Routine Parent() {
        // Awaiting another routine suspends this one until the child has run to its end, including
        // the child's own waits.
        co_await Child();
        steps.push_back("parent on");
    }
    engine::Routine DestroysItself() {
        co_await engine::NextFrame();
        engine::GameObject::Destroy(gameObject());
        // Stops the routine that is running right now. The current step still goes on to the next
        // co_await, so the line after this is written, but the routine is not resumed from there.
        StopAllCoroutines();
        outside.push_back("still finishing the step");
        co_await engine::NextFrame();
        outside.push_back("never");
    }
    engine::Routine Throws() {
        co_await engine::NextFrame();
        // Thrown after a wait, so it surfaces while the engine resumes the routine and not in the
        // StartCoroutine call.
        throw std::runtime_error("broken reply");
    }
    void LateUpdate() override {
        // Leaves late untouched once "flag seen" is the last step.
        if (!steps.empty() && steps.back() == "flag seen") return;
        late = true;
    }
    bool late = false;
};

class Routines : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    }
    Runner* runner = nullptr;
};

TEST_F(Routines, RunsToItsFirstWaitAtOnceThenWaitsScaledTime) {
    runner->StartCoroutine(runner->Seconds(1.0f));
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
    // The one-second wait must still be pending after 59 frames and be over after 61, which leaves
    // a little room for rounding of the summed frame times.
    EngineTest::Frames(59);
    EXPECT_EQ(runner->steps.size(), 1u);
    EngineTest::Frames(2);
    EXPECT_EQ(runner->steps.back(), "after seconds");
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZeroButRealtimeRuns) {
    runner->StartCoroutine(runner->Seconds(0.5f));
    runner->StartCoroutine(runner->Realtime(0.5f));
    // Set after both routines have started, so the scaled wait is already pending when its clock
    // stops. It has its whole half second left when the scale returns to 1.
    engine::Time::SetTimeScale(0.0f);
    EngineTest::Frames(60);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "after realtime"}));
    engine::Time::SetTimeScale(1.0f);
    EngineTest::Frames(31);
    EXPECT_EQ(runner->steps.back(), "after seconds");
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    // Brings the frame count to 1, so the two resumes fall in frames 2 and 3. The third frame run
    // below finds the routine finished and adds nothing.
    EngineTest::Frames(1);
    runner->StartCoroutine(runner->Frames());
    EngineTest::Frames(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame 2", "frame 3"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    EngineTest::Frames(1);
    // The frame above has already run LateUpdate and set this, so it is cleared to make the check
    // speak for the next frame.
    runner->late = false;
    runner->StartCoroutine(runner->EndOfFrame());
    EngineTest::Frames(1);
    EXPECT_TRUE(runner->late);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"end of frame"});
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
    runner->StartCoroutine(runner->Until());
    EngineTest::Frames(5);
    EXPECT_TRUE(runner->steps.empty());
    runner->flag = true;
    EngineTest::Frames(1);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"flag seen"});
}

TEST_F(Routines, AwaitingARoutineRunsItToTheEndFirst) {
    runner->StartCoroutine(runner->Parent());
    // Twenty frames are too few for the child's half second, so the parent has not moved either;
    // twelve more finish both, child first.
    EngineTest::Frames(20);
    EXPECT_TRUE(runner->steps.empty());
    EngineTest::Frames(12);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child done", "parent on"}));
}

TEST_F(Routines, StopsForGoodWhenItsObjectIsDeactivated) {
    runner->StartCoroutine(runner->Seconds(0.1f));
    runner->gameObject()->SetActive(false);
    EngineTest::Frames(10);
    // Reactivating must not revive the routine: "begin" stays the one step recorded.
    runner->gameObject()->SetActive(true);
    EngineTest::Frames(10);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
}

TEST_F(Routines, StopsWhenItsObjectIsDestroyedAndMayDestroyItsOwnObject) {
    runner->StartCoroutine(runner->Seconds(0.1f));
    // This vector is global and keeps what earlier tests wrote.
    outside.clear();
    auto* self = engine::GameObject::Create("self")->AddComponent<Runner>();
    self->StartCoroutine(self->DestroysItself());
    // Destroyed while its routine waits; runner must not be used after the frames below.
    engine::GameObject::Destroy(runner->gameObject());
    EngineTest::Frames(11);
    EXPECT_EQ(outside, std::vector<std::string>{"still finishing the step"});
    EXPECT_EQ(engine::GameObject::Find("self"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("runner"), nullptr);
}

TEST_F(Routines, StopCoroutineStopsOnlyThatOne) {
    auto first = runner->StartCoroutine(runner->Seconds(0.1f));
    runner->StartCoroutine(runner->Realtime(0.1f));
    // The handle names one routine. The realtime wait on the same component goes on and finishes.
    runner->StopCoroutine(first);
    EngineTest::Frames(10);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "after realtime"}));
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    runner->gameObject()->SetActive(false);
    auto handle = runner->StartCoroutine(runner->Seconds(0.1f));
    // The handle is empty and not even "begin" was recorded, so calling a routine method does not
    // run its body; StartCoroutine does.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_TRUE(LoggedContaining("inactive"));
}

TEST_F(Routines, ARoutineThatThrowsIsLoggedAndEndsAlone) {
    runner->StartCoroutine(runner->Throws());
    // Started second on the same component, to show that the exception of the first does not end
    // its neighbour.
    runner->StartCoroutine(runner->Seconds(0.1f));
    EngineTest::Frames(10);
    EXPECT_TRUE(LoggedContaining("broken reply"));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "after seconds"}));
}

TEST_F(Routines, ResetFreesSuspendedRoutines) {
    // Leaves a nested routine and a condition wait suspended, so the reset has to free a parent
    // frame, a child frame and a stored lambda.
    runner->StartCoroutine(runner->Parent());
    runner->StartCoroutine(runner->Until());
    engine::Engine::Reset();  // under the address sanitizer a leaked or double-freed frame fails here
    EngineTest::Frames(1);
}

}  // namespace
