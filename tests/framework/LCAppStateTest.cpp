/*
 * Feeds pause, resume and focus events through the engine's input queue and checks which actions
 * bound to the focus watcher run. The bound actions append a word to one shared vector, so a
 * single comparison covers which ran, how often and in what order. The event manager is shared by
 * the whole process, so the fixture empties it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/GameEventMgr.h"
#include "framework/LCAppState.h"
#include "framework/TGlobalEvents.h"
#include "tests/common/LogCapture.h"
#include "tests/engine/core/EngineTestBase.h"

using namespace com::quenby::loomcraft;
using Type = engine::InputEvent::Type;

namespace {

class LCAppStateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameEventMgr::Instance().CleanUpAll();
        state = LCAppState::Instance();
        state->BindEvent_OnGameInBackgroud([this] { ran.push_back("background"); }, "probe");
        state->BindEvent_OnGameIsFocused([this] { ran.push_back("focus"); }, "probe");
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameEventMgr::Instance().CleanUpAll();
    }
    // Runs a frame per event, so the watcher has handled one before the next is queued.
    static void Notify(Type type) {
        engine::Input::Enqueue(engine::InputEvent::Of(type));
        Frames(1);
    }

    LCAppState* state = nullptr;
    std::vector<std::string> ran;
};

TEST_F(LCAppStateTest, FocusChangesWhilePausedRunTheMatchingActionsOnce) {
    struct Case {
        std::vector<Type> events;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{Type::Pause, Type::FocusLost}, {"background"}},
        {{Type::Pause, Type::FocusGained}, {"focus"}},
        {{Type::FocusLost, Type::FocusGained}, {}},  // not paused: nothing counts
        {{Type::Pause, Type::FocusLost, Type::Resume, Type::FocusGained}, {"background"}},
    };
    for (const Case& c : cases) {
        ran.clear();
        // The watcher keeps its pause state from case to case. Without this Resume the third case
        // would start paused, left so by the second, and would record "background" and "focus".
        Notify(Type::Resume);
        for (Type type : c.events)
            Notify(type);
        EXPECT_EQ(ran, c.expected) << "case with " << c.events.size() << " events";
    }
}

TEST_F(LCAppStateTest, GoingToTheBackgroundAndComingBackAreLogged) {
    testcommon::LogCapture log{engine::LogLevel::Debug};
    Notify(Type::Pause);
    Notify(Type::FocusLost);
    Notify(Type::FocusGained);
    log.Stop();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"[LCAppState]应用切入到了后台", "[LCAppState]应用回到了前台"}));
}

TEST_F(LCAppStateTest, BindingAnExistingNameReplacesAndUnbindRemovesFromBothMaps) {
    state->BindEvent_OnGameIsFocused([this] { ran.push_back("second"); }, "probe");
    Notify(Type::Pause);
    Notify(Type::FocusGained);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    ran.clear();
    state->UnBindEvent("probe");
    // The game is still paused from above, so both focus events would count if either map had kept
    // the name.
    Notify(Type::FocusLost);
    Notify(Type::FocusGained);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(state->OnGameInBackgroudEvents.empty());
}

TEST_F(LCAppStateTest, ActionThatUnbindsItselfLeavesTheOthersRunning) {
    state->BindEvent_OnGameIsFocused(
        [this] {
            // This removes the entry whose function is running. The push after it still reads the
            // captured pointer, so the watcher has to keep the callable alive and get past the
            // removal to reach "other".
            state->UnBindEvent("probe");
            ran.push_back("self");
        },
        "probe");
    state->BindEvent_OnGameIsFocused([this] { ran.push_back("other"); }, "other");
    Notify(Type::Pause);
    Notify(Type::FocusGained);
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "other"}));
}

TEST_F(LCAppStateTest, DestroyedWatcherLeavesTheBusAndANewOneTakesOver) {
    engine::GameObject::Destroy(state->gameObject());
    Frames(1);
    // Sent straight to the manager, so a handler left behind by the destroyed watcher would run
    // here. From here on the old pointer is not used.
    EXPECT_TRUE(
        GameEventMgr::Instance().Send(TGlobalEvents::APP_ISFOCUS, TEventLayer::LayerEnum::KERNEL_EVT));
    EXPECT_TRUE(ran.empty());

    LCAppState* fresh = LCAppState::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->OnGameIsFocusedEvents.empty()) << "a new watcher, without the old bindings";
    fresh->BindEvent_OnGameIsFocused([this] { ran.push_back("fresh"); }, "fresh");
    Notify(Type::Pause);
    Notify(Type::FocusGained);
    EXPECT_EQ(ran, std::vector<std::string>{"fresh"});
}

}  // namespace
