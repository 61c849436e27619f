/*
 * Checks what LCCoreUtils answers with its default desktop bridge and with a recording bridge put
 * in its place. Tests that call Install set fields on the recording bridge to play a device or the
 * editor, then read its list of native calls or the log. The others cover fixed desktop answers,
 * reading asset texts, the MD5 digest and the store links, which depend on the platform the bridge
 * reports.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Resources.h"
#include "framework/bridge/GameConsts.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "tests/framework/FrameworkTestBase.h"

namespace {

class LCCoreUtilsTest : public FrameworkTest {
  protected:
    // Ownership passes to LCCoreUtils. The returned reference is for adjusting the bridge
    // afterwards and is valid only as long as that bridge stays installed.
    RecordingCoreUtilsBridge& Install() {
        auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
        auto& kept = *bridge;
        LCCoreUtils::UseBridge(std::move(bridge));
        return kept;
    }
};

TEST_F(LCCoreUtilsTest, DesktopAnswersTheFixedFallbacks) {
    EXPECT_EQ(LCCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_EQ(LCCoreUtils::GetAppVersion(), "unknown");
    EXPECT_EQ(LCCoreUtils::GetAppName(), "unknown");
    EXPECT_FALSE(LCCoreUtils::IsDebugVersion());
    EXPECT_EQ(LCCoreUtils::EncodeBase64("x"), "");
    EXPECT_FALSE(LCCoreUtils::JoinQQGroup());
    EXPECT_FALSE(LCCoreUtils::IsAppOnDevice("com.example"));
    EXPECT_EQ(LCCoreUtils::ReadTextFileFromAssets("NoSuchFile.json"), "");
}

TEST_F(LCCoreUtilsTest, DesktopAssetTextsStayInsideTheAssetsFolder) {
    // The assets folder lies inside the test folder and secret.txt beside it, so one step up from
    // the assets reaches a file that really exists. An empty answer below therefore means refused,
    // not missing.
    const auto assets = folder / "assets";
    std::filesystem::create_directories(assets);
    std::ofstream(assets / "TapdbConf.json") << R"({"TapDB_Tracker_ChannelID":"abc"})";
    std::ofstream(folder / "secret.txt") << "outside";
    engine::Resources::SetAssetDir(assets);

    EXPECT_EQ(LCCoreUtils::ReadTextFileFromAssets("TapdbConf.json"), R"({"TapDB_Tracker_ChannelID":"abc"})");
    EXPECT_EQ(LCCoreUtils::ReadTextFileFromAssets("../secret.txt"), "");
    // An absolute path needs its own check: joining one to a folder with std::filesystem discards
    // the folder, so it escapes without any "..".
    EXPECT_EQ(LCCoreUtils::ReadTextFileFromAssets((folder / "secret.txt").string()), "");
    // The asset folder is global state and is put back for later tests. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    engine::Resources::SetAssetDir(engine::Resources::SourceAssetDir());
}

TEST_F(LCCoreUtilsTest, DesktopAlertGoesToTheLog) {
    LCCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    EXPECT_TRUE(LoggedContaining("[网络错误]暂时无法显示广告，请稍后重试"));
}

TEST_F(LCCoreUtilsTest, EditorAlertIsLoggedWithoutANativeCall) {
    auto& bridge = Install();
    bridge.editor = true;
    LCCoreUtils::ShowAlertDialog("t", "d");
    EXPECT_TRUE(LoggedContaining("[t]d"));
    EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(LCCoreUtilsTest, ShareTextWithAndWithoutTitle) {
    auto& bridge = Install();
    bridge.nativeUiWorks = true;
    EXPECT_TRUE(LCCoreUtils::SocialShare("", "Come play", "https://x.test/a", "/datas/shot.jpg"));
    EXPECT_TRUE(LCCoreUtils::SocialShare("Zoo", "Come play", "https://x.test/a", "/datas/shot.jpg"));
    // Description and link are joined by one space. A title goes in front in 【】 with a line break;
    // an empty title adds neither brackets nor break.
    const std::vector<std::string> expected = {
        "openShareDialog(Come play https://x.test/a, /datas/shot.jpg)",
        "openShareDialog(【Zoo】\nCome play https://x.test/a, /datas/shot.jpg)",
    };
    EXPECT_EQ(bridge.calls, expected);
}

TEST_F(LCCoreUtilsTest, FailedShareIsReportedNotThrown) {
    Install();
    // Here nativeUiWorks keeps its default, and the native dialog counts as failed: the caller
    // gets false and a log line.
    EXPECT_FALSE(LCCoreUtils::SocialShare("", "d", "u", "i"));
    EXPECT_TRUE(LoggedContaining("[LCCoreUtils]openShareDialog failed"));
}

TEST_F(LCCoreUtilsTest, NativeAnswersPassThrough) {
    auto& bridge = Install();
    bridge.deviceCrc = "c0ffee";
    bridge.joinQQGroup = true;
    bridge.appOnDevice = true;
    EXPECT_EQ(LCCoreUtils::GetDeviceCRC(), "c0ffee");
    EXPECT_TRUE(LCCoreUtils::JoinQQGroup());
    EXPECT_TRUE(LCCoreUtils::IsAppOnDevice("com.other"));
}

TEST(LCCoreUtilsMD5Test, LowerCaseHexDigest) {
    EXPECT_EQ(LCCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(LCCoreUtils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(LCCoreUtilsTest, StoreLinksFollowThePlatform) {
    auto& bridge = Install();
    // The platform changes on the same installed bridge between the checks, so the links must be
    // worked out at each call and not stored from the first.
    bridge.platform = engine::RuntimePlatform::Android;
    EXPECT_EQ(GameConsts::GAME_INFO_URL(), "market://details?id=" + GameConsts::BUNDLE_ID());
    EXPECT_EQ(GameConsts::GAME_REVIEW_URL(), GameConsts::GAME_INFO_URL());
    bridge.platform = engine::RuntimePlatform::IPhone;
    EXPECT_TRUE(GameConsts::GAME_INFO_URL().starts_with("itms-apps://"));
    EXPECT_NE(GameConsts::GAME_REVIEW_URL().find("viewContentsUserReviews?id="), std::string::npos);
    bridge.platform = engine::RuntimePlatform::Linux;
    // A platform that is neither Android nor iPhone gets the partner site instead of a store link.
    EXPECT_EQ(GameConsts::GAME_INFO_URL(), GameConsts::PARTNER_SITE_ROOT);
}

}  // namespace
