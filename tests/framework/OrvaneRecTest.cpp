/*
 * Starts the bootstrap component in simulated frames and checks what it counts, saves and logs. A
 * launch means adding the component and running frames until its two-second wait is over; the
 * outcome is then read from the static counter, the preference store and the captured log. A
 * restart between steps makes later reads come from what was saved.
 */
#include "framework/OrvaneRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/GameEventMgr.h"
#include "framework/LCAppState.h"
#include "framework/LoomcraftAppRate.h"
#include "framework/LoomcraftSystem.h"
#include "framework/ads/GameAdManager.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "framework/prefs/XPrefs.h"
#include "framework/tracker/LoomcraftTrackerMgr.h"
#include "tests/common/LogCapture.h"
#include "tests/framework/FrameworkTestBase.h"

using namespace com::quenby::loomcraft;
using Type = engine::InputEvent::Type;

namespace {

class OrvaneRecTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameEventMgr::Instance().CleanUpAll();
        // The capture starts when the fixture is built, so lines from the set-up itself are
        // dropped here.
        heard.Clear();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        GameEventMgr::Instance().CleanUpAll();
    }

    // The component wakes inside AddComponent: one test checks its effects with no frame run in
    // between.
    static OrvaneRec* Bootstrap() {
        return engine::GameObject::Create("OrvaneRec")->AddComponent<OrvaneRec>();
    }
    // A process start: the bootstrap wakes and the counter's wait runs out.
    static OrvaneRec* Launch() {
        OrvaneRec* rec = Bootstrap();
        Frames(kCountFrames);
        return rec;
    }
    // Compares whole lines, so "app start times1" is not also found in "app start times100".
    int Count(std::string_view line) const { return static_cast<int>(std::ranges::count(heard.lines, line)); }
    bool StoreWritten() const { return std::filesystem::exists(XPrefs::GetSavePath()); }
    static void Notify(Type type) {
        engine::Input::Enqueue(engine::InputEvent::Of(type));
        Frames(1);
    }
    static void ReturnToForeground() {
        // The order matters: focus events count only between Pause and Resume, so one call makes
        // one trip to the background and one return.
        for (Type type : {Type::Pause, Type::FocusLost, Type::FocusGained, Type::Resume})
            Notify(type);
    }

    // Two seconds at 60 frames each make 120 frames, and five more give some slack.
    static constexpr int kCountFrames = 2 * 60 + 5;
    testcommon::LogCapture heard{engine::LogLevel::Debug};
};

TEST_F(OrvaneRecTest, OnlineLaunchesCountUpToAHundredAndAskForARatingOnTheFourthToSeventh) {
    struct Case {
        std::optional<int> stored;  // none: a first launch
        int expected;
        bool rated;
    };
    // The count goes up by one and stops at 100: 3 becomes 4 and asks for a rating, 7 becomes 8
    // and does not, 150 comes down to 100. With INT_MAX, adding one before applying the limit
    // would overflow.
    const Case cases[] = {
        {std::nullopt, 1, false},
        {3, 4, true},
        {4, 5, true},
        {5, 6, true},
        {6, 7, true},
        {7, 8, false},
        {100, 100, false},
        {150, 100, false},
        {INT_MAX, 100, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.stored ? std::to_string(*c.stored) : "none";
        if (c.stored) {
            XPrefs::SetInt(OrvaneRec::kLaunchKey, *c.stored);
            // Written out before the restart, so that the launch finds the value in the file.
            XPrefs::Save();
            Restart();
        }
        heard.Clear();

        Bootstrap();
        // 115 frames are about 1.9 s, still inside the wait; the ten below bring the total to 125,
        // past the 120 needed.
        Frames(kCountFrames - 10);
        EXPECT_EQ(OrvaneRec::app_start_times, 0) << "stored " << name << ": counted before the 2 s wait";
        Frames(10);

        EXPECT_EQ(OrvaneRec::app_start_times, c.expected) << "stored " << name;
        EXPECT_TRUE(StoreWritten()) << "stored " << name;
        // After this the store is read again, so the next check sees the saved count and not the
        // one in memory.
        Restart();
        EXPECT_EQ(XPrefs::GetInt(OrvaneRec::kLaunchKey, 0), c.expected) << "stored " << name;
        EXPECT_EQ(Count("app start times" + std::to_string(c.expected)), 1) << "stored " << name;
        EXPECT_EQ(Count("Show RateApp"), c.rated ? 1 : 0) << "stored " << name;
    }
}

TEST_F(OrvaneRecTest, OfflineLaunchCountsNothingAndWritesNothing) {
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Launch();
    // Runs well past the wait, so that a late count would show as well.
    Frames(120);
    EXPECT_EQ(OrvaneRec::app_start_times, 0);
    EXPECT_FALSE(StoreWritten());
    EXPECT_FALSE(XPrefs::HasKey(OrvaneRec::kLaunchKey));
    EXPECT_EQ(
        std::ranges::count_if(heard.lines, [](const std::string& l) { return l.starts_with("app start"); }),
        0);
}

TEST_F(OrvaneRecTest, NetworkLostDuringTheWaitStillCounts) {
    Bootstrap();
    // One frame with the network up begins the wait. Reachability therefore decides at the start,
    // and is not asked again when the wait ends.
    Frames(1);
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Frames(kCountFrames);
    EXPECT_EQ(OrvaneRec::app_start_times, 1);
}

TEST_F(OrvaneRecTest, TheCounterWaitsOutAFrameworkPause) {
    Bootstrap();
    Frames(30);
    LoomcraftSystem::SetGamePauseActive(true);
    // 250 frames would outlast the wait twice over if paused time counted. The 95 frames after the
    // pause add to the 30 before it, which gives the usual 125.
    Frames(kCountFrames * 2);
    EXPECT_EQ(OrvaneRec::app_start_times, 0) << "the wait is game time";
    LoomcraftSystem::SetGamePauseActive(false);
    Frames(kCountFrames - 30);
    EXPECT_EQ(OrvaneRec::app_start_times, 1);
}

TEST_F(OrvaneRecTest, WakingStartsTheFrameworkAndKeepsTheBootstrap) {
    OrvaneRec* rec = Bootstrap();
    EXPECT_EQ(OrvaneRec::Instance(), rec);
    EXPECT_TRUE(LoomcraftTrackerMgr::Instance()->isInit);
    EXPECT_TRUE(GameAdManager::Instance()->isInit);
    EXPECT_NE(engine::GameObject::Find("[Singleton]XPrefsAppListener"), nullptr);
    const auto& bound = LCAppState::Instance()->OnGameIsFocusedEvents;
    // The projection picks the key out of each map entry, so this counts the actions bound under
    // that name.
    EXPECT_EQ(std::ranges::count(bound, std::string(OrvaneRec::kRefocusAction),
                                 &LCAppState::ActionMap::value_type::first),
              1);
    EXPECT_TRUE(rec->gameObject()->keptAcrossLoads());
}

TEST_F(OrvaneRecTest, ASecondBootstrapRemovesItselfAndTheLaunchCountsOnce) {
    OrvaneRec* first = Bootstrap();
    engine::GameObject* second = engine::GameObject::Create("OrvaneRec");
    second->AddComponent<OrvaneRec>();
    // A Ref turns false once its object is destroyed, so the check needs no access to the removed
    // object.
    const engine::Ref<engine::GameObject> copy(second);
    Frames(kCountFrames);
    EXPECT_FALSE(copy);
    EXPECT_EQ(OrvaneRec::Instance(), first);
    EXPECT_EQ(LCAppState::Instance()->OnGameIsFocusedEvents.size(), 1u);
    EXPECT_EQ(Count("app start times1"), 1);
    EXPECT_EQ(XPrefs::GetInt(OrvaneRec::kLaunchKey, 0), 1);
}

TEST_F(OrvaneRecTest, OnlyTheSecondReturnToTheForegroundIsLogged) {
    OrvaneRec* rec = Launch();
    // Running totals after each return: the line appears at the second one and the total then
    // stays at 1, while the component's own count goes on to 4.
    const int expected[] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        ReturnToForeground();
        EXPECT_EQ(Count("OnGameRefocused"), expected[i]) << "return " << i + 1;
    }
    EXPECT_EQ(rec->count, 4);
    EXPECT_TRUE(rec->isShownAd);
}

TEST_F(OrvaneRecTest, RatingHookOnlyLogsAsAWarningOnAnAndroidDeviceAndAsANoteElsewhere) {
    struct Case {
        engine::RuntimePlatform platform;
        bool editor;
        engine::LogLevel level;
        int lines;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Linux, false, engine::LogLevel::Info, 1},
        {engine::RuntimePlatform::Android, true, engine::LogLevel::Info, 1},
        {engine::RuntimePlatform::Android, false, engine::LogLevel::Warning, 1},
        {engine::RuntimePlatform::IPhone, false, engine::LogLevel::Info, 0},
    };
    for (const Case& c : cases) {
        auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
        bridge->platform = c.platform;
        bridge->editor = c.editor;
        LCCoreUtils::UseBridge(std::move(bridge));
        // Set up again for the new bridge; the log is cleared after it, so only lines from
        // ShowRateApp count.
        LoomcraftAppRate::Init();
        heard.Clear();
        LoomcraftAppRate::ShowRateApp();
        const std::vector<engine::LogLevel> levels = heard.LevelsOf("Show RateApp");
        const auto platform = static_cast<int>(c.platform);
        // Must stop here on a mismatch, because levels[0] below needs an element.
        ASSERT_EQ(static_cast<int>(levels.size()), c.lines)
            << "platform " << platform << " editor " << c.editor;
        if (c.lines == 1) {
            EXPECT_EQ(levels[0], c.level) << "platform " << platform << " editor " << c.editor;
        }
    }
}

TEST_F(OrvaneRecTest, MissingBootstrapIsReportedByItsTypeName) {
    // Asking for the bootstrap does not create one, unlike LCAppState::Instance(), which makes a
    // new watcher when there is none.
    EXPECT_EQ(OrvaneRec::Instance(), nullptr);
    EXPECT_EQ(Count("OrvaneRecis nothing"), 1);
}

}  // namespace
