/*
 * Checks when the tracker plugin calls its service and with which arguments. A recording service
 * and a recording platform bridge take the place of the real ones, so a test picks a platform and
 * a settings asset, starts the tracker and compares the calls as text. The bridge goes in before
 * the tracker starts, because the app and channel ids come from the asset it serves.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/LoomcraftSystem.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "framework/tracker/LoomcraftTrackerMgr.h"
#include "framework/tracker/LoomcraftTrackerTapDB.h"
#include "framework/tracker/RecordingTrackerSdk.h"
#include "tests/common/LogCapture.h"
#include "tests/framework/FrameworkTestBase.h"

using namespace com::quenby::loomcraft;
using com::quenby::loomcraft::plugin::LoomcraftTrackerTapDB;

namespace {

class LoomcraftTrackerTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto recording = std::make_unique<RecordingTrackerSdk>();
        // Taken before the move gives the recorder away; the pointer is valid for as long as the
        // recorder stays installed.
        sdk = recording.get();
        TrackerSdk::Use(std::move(recording));
    }
    // An Android device whose package carries the given tracker settings.
    RecordingCoreUtilsBridge& OnAndroid(std::optional<std::string> config) {
        auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
        // Without settings the key is left out altogether, which is how the "missing asset" case
        // arises.
        if (config) bridge->assets["TapdbConf.json"] = *config;
        bridge->deviceCrc = "c0ffee";
        // Moving the unique_ptr leaves the bridge object where it is, so the reference stays good
        // and a caller can still change the bridge, as the editor test does.
        auto& kept = *bridge;
        LCCoreUtils::UseBridge(std::move(bridge));
        return kept;
    }
    static LoomcraftTrackerTapDB* Plugin() {
        return dynamic_cast<LoomcraftTrackerTapDB*>(LoomcraftTrackerMgr::Instance()->GetPlugin());
    }

    RecordingTrackerSdk* sdk = nullptr;
};

TEST_F(LoomcraftTrackerTest, DesktopMakesNoServiceCallAndAnswersOrvane) {
    LoomcraftSystem::InitAllSystem();
    Frames(2);
    EXPECT_EQ(LoomcraftTrackerMgr::Instance()->GetChannelID(), "orvane");
    EXPECT_TRUE(sdk->calls.empty());
    auto* manager = engine::GameObject::Find("LoomcraftTrackerMgr");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->keptAcrossLoads());
    EXPECT_FALSE(Plugin()->enableChargeRecord);
}

TEST_F(LoomcraftTrackerTest, InsideTheEditorEvenAnAndroidBuildLeavesTheServiceAlone) {
    // The asset names the channel "abc", so the answer "orvane" below shows that the settings were
    // passed over and not just absent.
    OnAndroid(R"({"TapDB_Tracker_ChannelID":"abc"})").editor = true;
    LoomcraftSystem::InitAllSystem();
    Frames(2);
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_EQ(LoomcraftTrackerMgr::Instance()->GetChannelID(), "orvane");
    engine::GameObject::Destroy(LoomcraftTrackerMgr::Instance()->gameObject());
    // The frame carries out the destruction; without it the check would come before any shutdown
    // code had run.
    Frames(1);
    EXPECT_TRUE(sdk->calls.empty()) << "nothing to stop either";
}

TEST_F(LoomcraftTrackerTest, AndroidStartsTheServiceOnceWithTheConfiguredChannel) {
    OnAndroid(R"({"TapDB_Tracker_AppID":"app-1","TapDB_Tracker_ChannelID":"abc","GameVersion_ID":"9"})");
    LoomcraftTrackerMgr::Instance()->Init();
    LoomcraftTrackerMgr::Instance()->Init();
    Frames(2);  // the plugin's own start asks again
    Plugin()->Init();

    // Four requests to start lead to one set of calls. The user id is "android" followed by the
    // device value "c0ffee", and the channel "abc" serves as the server too. The GameVersion_ID of
    // 9 shows up in none of them.
    const std::vector<std::string> expected = {
        "OnStart(app-1, abc, unknown, true)",
        "SetUser(androidc0ffee, 1, 0, 0, androidc0ffee)",
        "SetServer(abc)",
    };
    EXPECT_EQ(sdk->calls, expected);
    EXPECT_EQ(LoomcraftTrackerMgr::Instance()->GetChannelID(), "abc");
}

TEST_F(LoomcraftTrackerTest, UnusableSettingsStillStartTheServiceWithEmptyIds) {
    struct Case {
        const char* name;
        std::optional<std::string> config;
    };
    const Case cases[] = {
        {"missing asset", std::nullopt},
        {"no braces", std::string("TapDB_Tracker_ChannelID=abc")},
        {"braces but no JSON", std::string("{TapDB_Tracker_ChannelID: abc}")},
        {"wrong value type", std::string(R"({"TapDB_Tracker_ChannelID": 5})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart gives the case a manager that has not been initialised yet. The recorder
        // outlives it, so its calls are cleared afterwards, which also drops anything recorded
        // during the restart.
        Restart();
        sdk->calls.clear();
        testcommon::LogCapture info{engine::LogLevel::Debug};
        OnAndroid(c.config);
        LoomcraftTrackerMgr::Instance()->Init();
        info.Stop();

        EXPECT_NE(std::ranges::find(info.lines, "Load QConfigFile... failed"), info.lines.end());
        // Stops the test on a wrong count, since front() and back() on an empty vector are
        // undefined.
        ASSERT_EQ(sdk->calls.size(), 3u);
        EXPECT_EQ(sdk->calls.front(), "OnStart(, , unknown, true)");
        EXPECT_EQ(sdk->calls.back(), "SetServer()");
        EXPECT_EQ(LoomcraftTrackerMgr::Instance()->GetChannelID(), "");
    }
}

TEST_F(LoomcraftTrackerTest, PurchaseRecordsOnlyWhileChargeRecordingIsOn) {
    OnAndroid(R"({"TapDB_Tracker_ChannelID":"abc"})");
    LoomcraftSystem::InitAllSystem();
    // Starting the tracker has already recorded calls of its own; they would hide whether a
    // purchase adds one.
    sdk->calls.clear();
    LoomcraftTrackerTapDB* plugin = Plugin();
    plugin->OnRecordPurchaseRequest("o1", "p1", 1.999f, "CNY", "card");
    plugin->OnRecordPurchaseFail("o1", "p1");
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_FALSE(LoggedContaining("Tapdb::"));

    plugin->SetChargeRecordEnabled(true);
    plugin->OnRecordPurchaseRequest("o1", "p1", 1.999f, "CNY", "card");
    plugin->OnRecordPurchaseSuccess("o1", "p1");
    plugin->OnRecordPurchaseFail("o2", "p1");
    plugin->OnRecordPurchaseSuccessOnly("o3", "p2", 0.5f, "USD", "card");
    // Prices go out as whole hundredths with the rest cut off: 1.999 becomes 199, not 200, and 0.5
    // becomes 50. The plain success and the failure pass the order id without a price.
    const std::vector<std::string> expected = {
        "OnChargeRequest(o1, p1, 199, CNY, 1, card)",
        "OnChargeSuccess(o1)",
        "OnChargeFail(o2, Fail)",
        "OnChargeOnlySuccess(o3, p2, 50, USD, 1, card)",
    };
    EXPECT_EQ(sdk->calls, expected);
    EXPECT_TRUE(LoggedContaining("Tapdb::OnRecordPurchaseSuccsee()"));
}

}  // namespace
