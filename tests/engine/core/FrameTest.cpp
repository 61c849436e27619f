/*
 * Checks what one step of the engine does to clocks, fixed steps, application messages, input and
 * hooks. The fixture puts a Counter into each fresh world, which counts its updates and fixed
 * steps and notes the messages it gets. Events are only queued by Enqueue and take effect in the
 * next step, so the tests enqueue, run a frame and then look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

class Counter : public engine::Component {
  public:
    int fixed = 0;
    int updates = 0;
    std::vector<std::string> notes;
    float lastFixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime is the length of that step, not of the frame: 0.02 rather
        // than a sixtieth of a second.
        lastFixedDelta = engine::Time::deltaTime();
    }
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { notes.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notes.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { notes.push_back("quit"); }
};

class Frame : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        counter = engine::GameObject::Create("counter")->AddComponent<Counter>();
    }
    Counter* counter = nullptr;
};

TEST_F(Frame, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    Frames(60);  // one second at 60 frames: 50 fixed steps of 0.02
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_EQ(counter->updates, 120) << "Update runs while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    // A tenth of a second holds five steps of 0.02, which takes the count from 50 to 55.
    Frames(1, 0.1f);  // a long frame catches up with several steps
    EXPECT_EQ(counter->fixed, 55);
}

TEST_F(Frame, FixedStepsAtHalfSpeedAddUpToTheScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    // Sixty frames at half speed make 0.5 seconds of scaled time, and 0.5 / 0.02 is 25 steps.
    Frames(60);
    EXPECT_EQ(counter->fixed, 25) << "one real second at half speed is half a second of steps";
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f) << "each step stands for a whole fixed step";
    // Allows a difference of one step, since a remainder too short for a whole step is carried
    // over.
    EXPECT_NEAR(counter->fixed * counter->lastFixedDelta, engine::Time::time(), 0.02f);
}

TEST_F(Frame, TimeScaleStopsScaledClocksOnly) {
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
    // Thirty frames of a sixtieth make half a second; the tolerance takes up the rounding of the
    // repeated sum.
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.5f, 1e-4f);
    EXPECT_EQ(engine::Time::frameCount(), 30);
    engine::Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "a negative scale is refused";
}

TEST_F(Frame, ApplicationNotificationsReachEveryComponentInOrder) {
    auto* other = engine::GameObject::Create("other")->AddComponent<Counter>();
    using Type = engine::InputEvent::Type;
    // Quit is queued twice but must be announced once: six events, five notes.
    for (Type t : {Type::Pause, Type::FocusLost, Type::FocusGained, Type::Resume, Type::Quit, Type::Quit}) {
        engine::Input::Enqueue(engine::InputEvent::Of(t));
    }
    // Still false, because nothing has read the queue yet.
    EXPECT_FALSE(engine::Engine::quitRequested());
    Frames(1);
    const std::vector<std::string> expected = {"pause", "blur", "focus", "resume", "quit"};
    EXPECT_EQ(counter->notes, expected);
    EXPECT_EQ(other->notes, expected);
    EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST_F(Frame, PointerAndKeyEdgesLastOneFrame) {
    engine::Input::Enqueue(engine::InputEvent::PointerDown({10, 20}));
    engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::Key::Escape));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 20));
    Frames(1);
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    // No new event arrived in this frame: the down edge is gone, but the button stays held until a
    // release is reported.
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Escape));
    // A tap inside one frame: down and up both seen, the pointer no longer held.
    engine::Input::Enqueue(engine::InputEvent::PointerUp({11, 21}));
    engine::Input::Enqueue(engine::InputEvent::PointerDown({30, 40}));
    engine::Input::Enqueue(engine::InputEvent::PointerUp({30, 40}));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    // Edges add up over the frame, while the held state is what the last event left.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // The release of the first press plus the tap; events of earlier frames are no longer listed.
    EXPECT_EQ(engine::Input::frameEvents().size(), 3u);
}

TEST_F(Frame, LeavingTheWindowLetsGoOfWhatIsHeld) {
    using Type = engine::InputEvent::Type;
    // Both ways of leaving must behave alike, and the second round relies on the first having let
    // go of everything.
    for (Type away : {Type::FocusLost, Type::Pause}) {
        SCOPED_TRACE(static_cast<int>(away));
        engine::Input::Enqueue(engine::InputEvent::PointerDown({10, 20}));
        engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::Key::Escape));
        Frames(1);
        engine::Input::Enqueue(engine::InputEvent::Of(away));
        Frames(1);
        // No PointerUp was queued: the engine makes the release itself and keeps the last known
        // position.
        EXPECT_TRUE(engine::Input::GetMouseButtonUp(0)) << "released where it was";
        EXPECT_FALSE(engine::Input::GetMouseButton(0));
        EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::Escape));
        EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 20));
        // The pointer wandering afterwards, with no button reported, holds nothing.
        engine::Input::Enqueue(engine::InputEvent::PointerMove({200, 300}));
        Frames(1);
        EXPECT_FALSE(engine::Input::GetMouseButton(0));
        EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
        EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape));
    }
    // Away with nothing held: no release appears from nowhere.
    engine::Input::Enqueue(engine::InputEvent::Of(Type::FocusLost));
    // The loop ended with nothing held, so leaving once more has nothing to release.
    Frames(1);
    EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(engine::Input::GetKeyUp(engine::Key::Escape));
}

TEST_F(Frame, HooksRunAtTheirPlaceInTheFrameAndSurviveReset) {
    std::vector<std::string> order;
    struct Orderly : engine::Component {
        // A local struct cannot use the test's variables, so it is handed a pointer to the list.
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    engine::GameObject::Create("o")->AddComponent<Orderly>()->order = &order;
    using P = engine::FramePhase;
    // Dropping a Subscription removes its hook, so they are kept here. They go with the test body,
    // before TearDown resets the engine, so no hook touches the local variables afterwards.
    std::vector<engine::Subscription> hooks;
    // Subscribed out of frame order on purpose: the sequence found must come from the phases, not
    // from the order of subscribing.
    for (auto [phase, label] : {std::pair{P::Render, "Render"}, std::pair{P::AfterInput, "AfterInput"},
                                std::pair{P::Tweens, "Tweens"}, std::pair{P::AfterUpdate, "AfterUpdate"},
                                std::pair{P::AfterLateUpdate, "AfterLateUpdate"}}) {
        hooks.push_back(engine::Engine::Subscribe(
            phase, [&order, label = std::string(label)] { order.push_back(label); }));
    }
    int resets = 0;
    hooks.push_back(engine::Engine::SubscribeReset([&] { ++resets; }));
    Frames(1);
    const std::vector<std::string> expected = {"AfterInput", "Update",          "AfterUpdate", "Tweens",
                                               "LateUpdate", "AfterLateUpdate", "Render"};
    EXPECT_EQ(order, expected);
    // Takes the objects away but not the subscriptions, so the next frame shows the five hooks
    // without Update and LateUpdate.
    engine::Engine::Reset();
    EXPECT_EQ(resets, 1);
    order.clear();
    Frames(1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"AfterInput", "AfterUpdate", "Tweens", "AfterLateUpdate", "Render"}));
}

}  // namespace
