/*
 * Checks which plugin each kind of ad gets on a given platform, and what the Android plugin then
 * asks of the SDK. Each ChoiceCase sets the device and, if it has one, the config file before the
 * manager is asked, and KindOf tells the chosen plugins apart by type. The tests after it compare
 * the calls noted by the recording bridge at start-up and for banner layouts, or write a file of
 * ad ids and look them up through the config.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdMgr.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/ads/LoomcraftLCADSDKAndroid.h"
#include "tests/framework/ads/AdsTestBase.h"

using namespace com::quenby::loomcraft;
using plugin::LoomcraftAdPCStub;
using plugin::LoomcraftLCADSDKAndroid;

namespace {

enum class Plugin { Stub, Android };

// A null pointer or a plugin of some third type fails the expectation, yet the function still
// returns Stub, so the test goes on and reports the other kinds too.
Plugin KindOf(LoomcraftAdTemplate* chosen) {
    if (dynamic_cast<LoomcraftLCADSDKAndroid*>(chosen)) return Plugin::Android;
    EXPECT_NE(dynamic_cast<LoomcraftAdPCStub*>(chosen), nullptr);
    return Plugin::Stub;
}

struct ChoiceCase {
    const char* name;
    engine::RuntimePlatform platform;
    bool editor;
    // Without a value no file is written, which is not the same as "{}": a missing config gives
    // the stub, an empty one the defaults, which are the SDK.
    std::optional<std::string> config;
    Plugin banner, inst, video;
    const char* logged;  // a line the choice must leave, or ""
};

constexpr const char* kAllSdk =
    R"({"AndroidBannerPlatform":"LCADSDK","AndroidInstPlatform":"LCADSDK","AndroidVideoPlatform":"LCADSDK"})";

class PluginChoice : public AdsTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(PluginChoice, EachKindGetsItsPlugin) {
    const ChoiceCase& c = GetParam();
    // Platform, editor flag and config all have to be in place before the manager is asked, as the
    // choice rests on them.
    device->platform = c.platform;
    device->editor = c.editor;
    if (c.config) WriteConfig(*c.config);
    LoomcraftAdMgr* ads = LoomcraftAdMgr::Instance();

    EXPECT_EQ(KindOf(ads->GetBannerPlugin()), c.banner);
    EXPECT_EQ(KindOf(ads->GetInstPlugin()), c.inst);
    EXPECT_EQ(KindOf(ads->GetRewardPlugin()), c.video);
    // Kinds that choose one type share one component, and asking again changes nothing.
    if (c.inst == c.video) {
        EXPECT_EQ(ads->GetInstPlugin(), ads->GetRewardPlugin());
    }
    EXPECT_EQ(ads->GetBannerPlugin(), ads->GetBannerPlugin());
    if (*c.logged) {
        EXPECT_TRUE(LoggedLine(c.logged)) << c.logged;
    }
    // The editor and the desktop decide without reading the asset (a broken one would be logged).
    if (c.platform != engine::RuntimePlatform::Android || c.editor) {
        EXPECT_FALSE(LoggedLine("not readable"));
    }
}

// A platform may be given by name or by number, as the 1 in AndroidBannerNone shows, and there
// "NONE" turns only the banner to the stub. An unknown name is harsher: one in the video entry
// sends all three kinds to the stub, although the two entries left out would default to the SDK.
// The editor and desktop cases carry a broken file on purpose, so that reading it would leave a
// line in the log.
INSTANTIATE_TEST_SUITE_P(
    Ads, PluginChoice,
    testing::Values(
        ChoiceCase{"EditorOnAndroid", engine::RuntimePlatform::Android, true, "{broken", Plugin::Stub,
                   Plugin::Stub, Plugin::Stub, ""},
        ChoiceCase{"Desktop", engine::RuntimePlatform::Linux, false, "{broken", Plugin::Stub, Plugin::Stub,
                   Plugin::Stub, ""},
        ChoiceCase{"Iphone", engine::RuntimePlatform::IPhone, false, kAllSdk, Plugin::Stub, Plugin::Stub,
                   Plugin::Stub, ""},
        ChoiceCase{"AndroidWithoutConfig", engine::RuntimePlatform::Android, false, std::nullopt,
                   Plugin::Stub, Plugin::Stub, Plugin::Stub, "Ad config ScriptableLCADConfig not found"},
        ChoiceCase{"AndroidBrokenConfig", engine::RuntimePlatform::Android, false,
                   "{\"AndroidBannerPlatform\":", Plugin::Stub, Plugin::Stub, Plugin::Stub,
                   "Ad config ScriptableLCADConfig not found"},
        ChoiceCase{"AndroidAllSdk", engine::RuntimePlatform::Android, false, kAllSdk, Plugin::Android,
                   Plugin::Android, Plugin::Android, ""},
        ChoiceCase{
            "AndroidBannerNone", engine::RuntimePlatform::Android, false,
            R"({"AndroidBannerPlatform":"NONE","AndroidInstPlatform":"LCADSDK","AndroidVideoPlatform":1})",
            Plugin::Stub, Plugin::Android, Plugin::Android, ""},
        ChoiceCase{"AndroidDefaultsAreSdk", engine::RuntimePlatform::Android, false, "{}", Plugin::Android,
                   Plugin::Android, Plugin::Android, ""},
        ChoiceCase{"AndroidUnknownPlatform", engine::RuntimePlatform::Android, false,
                   R"({"AndroidVideoPlatform":"MOBGI"})", Plugin::Stub, Plugin::Stub, Plugin::Stub,
                   "not an ad platform"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AndroidStartUpInitialisesTheSdkOnceAndPutsTheBannerAtTheBottom) {
    RecordingAdSdkBridge& sdk = OnAndroid();
    GameAdManager::Instance()->Init();
    GameAdManager::Instance()->Init();
    // The third start-up goes to the ad manager directly, past GameAdManager, so each of the two
    // has to hold back repeats. One initialize() and one layout call must remain of all three.
    LoomcraftAdMgr::Instance()->Init();

    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"initialize()", "setBannerLayoutGravity(87)"}));
    for (const char* name : {"LoomcraftAdMgr", "LCADEngineMgr"}) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->keptAcrossLoads()) << name;
    }
}

TEST_F(AdsTest, AndroidBannerLayoutIsTopOnlyForTop) {
    RecordingAdSdkBridge& sdk = OnAndroid();
    LoomcraftAdTemplate* banner = LoomcraftAdMgr::Instance()->GetBannerPlugin();
    banner->SetBannerLayout(LoomcraftAdBannerGravity::TOP, 320, 50);
    banner->SetBannerLayout(LoomcraftAdBannerGravity::BOTTOM, 0, 0);
    // A value that is not TOP is sent as the bottom, here from a plain number. The sizes of 320
    // and 50 given with TOP do not show in the calls at all.
    banner->SetBannerLayout(static_cast<LoomcraftAdBannerGravity>(17), 0, 0);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"setBannerLayoutGravity(48)", "setBannerLayoutGravity(87)",
                                                   "setBannerLayoutGravity(87)"}));
}

TEST_F(AdsTest, AdIdsAreFoundWithoutRegardToCase) {
    std::filesystem::create_directories(assets() / "AndroidConfig");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the config is read.
    std::ofstream(assets() / "AndroidConfig" / "LCADLocalData.json")
        << R"({"Lcad.Video":"v-1","lcad.inst":"i-1"})";
    OnAndroid();
    const ScriptableLCADConfig* config = LoomcraftAdMgr::GetConfig();
    ASSERT_NE(config, nullptr);
    // The file spells this key "Lcad.Video", so both the stored and the asked spelling must be
    // evened out. An id that is not in the file gives no value rather than an empty string.
    EXPECT_EQ(config->GetAdConfigureID("LCAD.VIDEO"), "v-1");
    EXPECT_EQ(config->GetAdConfigureID("lcad.inst"), "i-1");
    EXPECT_EQ(config->GetAdConfigureID("lcad.banner"), std::nullopt);
}

TEST_F(AdsTest, AdIdsThatAreNoObjectAreRefusedAndLeaveNoIds) {
    std::filesystem::create_directories(assets() / "AndroidConfig");
    std::ofstream(assets() / "AndroidConfig" / "LCADLocalData.json") << R"(["v-1","i-1"])";
    OnAndroid();
    const ScriptableLCADConfig* config = LoomcraftAdMgr::GetConfig();
    ASSERT_NE(config, nullptr);
    // "0" would find "v-1" if the positions in the array were taken for keys. The config itself is
    // still returned: a refused id file costs only the ids.
    EXPECT_EQ(config->GetAdConfigureID("0"), std::nullopt);
    EXPECT_TRUE(LoggedLine("the ad ids are not a JSON object"));
}

}  // namespace
