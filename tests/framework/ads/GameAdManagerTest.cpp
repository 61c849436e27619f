/*
 * Follows the ad manager from its switches and remote settings to the callbacks and events that an
 * ad leads to. The desktop tests cover ads switched off, the interval check and the values taken
 * from a fetched configuration. The Android tests drive a recording SDK: the test sends or
 * releases the plugin's messages itself, so it decides when an ad fails, completes or closes.
 * Whatever must last beyond a run is checked through XPrefs after Restart.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LCADSDK.h"
#include "framework/prefs/XPrefs.h"
#include "tests/framework/ads/AdsTestBase.h"

using namespace com::quenby::loomcraft;

namespace {

using GameAdManagerTest = AdsTest;

TEST_F(GameAdManagerTest, AdsSwitchedOffGrantVideosAtOnceAndShowNothingElse) {
    XPrefs::SetInt("lc_ad_remove", 1);
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    EXPECT_FALSE(ads->isInit);
    EXPECT_TRUE(ads->isAdRemoved);

    std::vector<std::string> results;
    ads->ShowVideo([&] { results.push_back("watched"); }, [&] { results.push_back("failed"); });
    // The reward is granted before ShowVideo returns; no frame has run yet.
    EXPECT_EQ(results, std::vector<std::string>{"watched"});
    EXPECT_TRUE(LoggedLine("video ad is removed, pass"));

    ads->ShowInterstitial([&] { results.push_back("closed"); });
    ads->ShowBanner();
    // The frames give a delayed callback or banner time to turn up, so the unchanged result count
    // really means that nothing was shown.
    Frames(120);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(LoggedContaining("GameAdManager is not init, return"));
    EXPECT_TRUE(AdEvents().empty());
}

TEST_F(GameAdManagerTest, TimeCheckPassesOnlyAfterTheIntervalAndRestartsThere) {
    GameAdManager* ads = GameAdManager::Instance();
    Frames(599, 0.1f);  // 59.9 s after launch
    EXPECT_FALSE(ads->CheckInterstitialTime());
    EXPECT_TRUE(LoggedLine("inst_interval: 60"));
    Frames(2, 0.1f);  // 60.1 s
    // A check that passes also restarts the interval, so the next one, 10 s later, fails against
    // 60.
    EXPECT_TRUE(ads->CheckInterstitialTime());
    Frames(100, 0.1f);  // 10 s later
    EXPECT_FALSE(ads->CheckInterstitialTime());
    // The interval is read afresh at each check: the same 10 s that were too few for 60 are enough
    // for 5, with no frame in between.
    XPrefs::SetInt("inst_interval", 5);
    EXPECT_TRUE(ads->CheckInterstitialTime());
}

struct ConfigCase {
    const char* name;
    const char* rate;
    const char* interval;
    int counter;
    int storedInterval;
    bool logged;
};

class RemoteConfig : public AdsTest, public testing::WithParamInterface<ConfigCase> {};

// Each value is judged by itself, so a bad one does not hold back the other. A refused rate leaves
// the count at 3, and a refused interval leaves the 45 stored here.
TEST_P(RemoteConfig, OnlyValuesAboveZeroApply) {
    const ConfigCase& c = GetParam();
    XPrefs::SetInt("inst_interval", 45);  // from an earlier run
    webview::WebAdInfo info;
    info.cfg_show_rate = c.rate;
    info.inst_interval = c.interval;
    GameAdManager::Instance()->ApplyAdConfig(info, "com.quenby.zoo", "orvane");
    EXPECT_EQ(GameAdManager::InstCounter(), c.counter);
    EXPECT_EQ(XPrefs::GetInt("inst_interval", 60), c.storedInterval);
    EXPECT_EQ(LoggedLine("[FetchAdConfig] fetch adc info"), c.logged);
}

// Blanks around a number and a leading plus are accepted, so " 4 " gives 4 and "+120" gives 120.
// Trailing letters, as in "12x", and numbers beyond the int range are refused whole. The log line
// goes with the rate alone: IntervalOnly applies 90 without it.
INSTANTIATE_TEST_SUITE_P(Ads, RemoteConfig,
                         testing::Values(ConfigCase{"RateOnly", "5", "0", 5, 45, true},
                                         ConfigCase{"NotNumbers", "abc", "0", 3, 45, false},
                                         ConfigCase{"IntervalOnly", "0", "90", 3, 90, false},
                                         ConfigCase{"Both", " 4 ", "+120", 4, 120, true},
                                         ConfigCase{"Negative", "-2", "-9", 3, 45, false},
                                         ConfigCase{"Overflow", "99999999999", "12x", 3, 45, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameAdManagerTest, CountFromTheEndpointLastsOnlyForTheRun) {
    webview::WebAdInfo info;
    info.cfg_show_rate = "7";
    GameAdManager::Instance()->ApplyAdConfig(info, "b", "c");
    EXPECT_EQ(GameAdManager::InstCounter(), 7);
    Restart();
    // The count is back at its default of 3 after the restart, unlike the interval, which is
    // stored in XPrefs.
    EXPECT_EQ(GameAdManager::InstCounter(), 3);
}

TEST_F(GameAdManagerTest, WithoutAnEndpointTheFetchFailsAtOnceAndTheDefaultsStay) {
    GameAdManager::Instance()->Init();
    EXPECT_TRUE(LoggedLine("[FetchAdConfig] no partner endpoint set")) << "logged as information";
    // Both checks look for the same text: the fixture's own listener sees every line, while
    // LoggedContaining must not find this one.
    EXPECT_FALSE(LoggedContaining("no partner endpoint set")) << "not as a warning or an error";
    EXPECT_EQ(GameAdManager::InstCounter(), 3);
    EXPECT_EQ(XPrefs::GetInt("inst_interval", 60), 60);
}

TEST_F(GameAdManagerTest, AndroidVideoFailureIsCountedThenReported) {
    OnAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    std::vector<std::string> results;
    ads->ShowVideo([&] { results.push_back("watched"); }, [&] { results.push_back("failed"); });
    // The first video is answered before the second is asked for, so each message meets the
    // callbacks of its own request.
    ASSERT_TRUE(RecordingAdSdkBridge::Send({"onShowFailedCallback", "video"}));
    ads->ShowVideo([&] { results.push_back("watched"); }, [&] { results.push_back("failed"); });
    // For a video the close message alone brings the reward here; no complete message is sent
    // before it.
    ASSERT_TRUE(RecordingAdSdkBridge::Send({"onADCloseCallback", "video"}));
    EXPECT_EQ(results, (std::vector<std::string>{"failed", "watched"}));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_video_show_fail", "ad_video_show_success"}));
}

TEST_F(GameAdManagerTest, AndroidInterstitialCountsOnlyWhenClosed) {
    RecordingAdSdkBridge& sdk = OnAndroid();
    // These answers are held until DeliverAnswers releases them, which lets the test see that
    // nothing is counted while the ad is still open. Complete and close together must give one
    // callback and one event.
    sdk.answers["showInterstitialAd()"] = {{"onADCompleteCallback", "interstitial"},
                                           {"onADCloseCallback", "interstitial"}};
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(sdk.DeliverAnswers());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"ad_inst_show_success"});
}

TEST_F(GameAdManagerTest, RemovingTheBannerReachesThePluginEvenWithAdsOff) {
    RecordingAdSdkBridge& sdk = OnAndroid();
    XPrefs::SetInt("lc_ad_remove", 1);
    GameAdManager::Instance()->Init();
    GameAdManager::Instance()->ShowBanner();
    GameAdManager::Instance()->RemoveBanner();
    // The show request is dropped because ads are off, yet the hide call still goes through, so a
    // banner already on screen can be taken away.
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"hideBannerAd()"});
}

TEST_F(GameAdManagerTest, BannerHiddenForSecondsComesBackASecondLaterWithoutAnEvent) {
    RecordingAdSdkBridge& sdk = OnAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    // Drops whatever calls Init made, so the lists below hold only the hiding and the return.
    sdk.calls.clear();
    ads->HideBannerForSeconds(2);
    EXPECT_TRUE(LoggedLine("Hide Banner ad"));
    EXPECT_TRUE(sdk.calls.empty());  // not before the next frame
    Frames(2, 0.1f);
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"hideBannerAd()"});
    Frames(27, 0.1f);  // 2.8 s: the two seconds and most of the extra one
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"hideBannerAd()"});
    // Four more frames carry the clock past three seconds, the two asked for and the one added,
    // and the banner returns.
    Frames(4, 0.1f);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"hideBannerAd()", "showBannerAd()"}));
    EXPECT_TRUE(AdEvents().empty());
}

TEST_F(GameAdManagerTest, AdRemovalIsStoredAndReadBack) {
    GameAdManager* ads = GameAdManager::Instance();
    EXPECT_FALSE(ads->IsAdRemoved());
    ads->SetAdRemove(true);
    EXPECT_TRUE(ads->isAdRemoved);
    Restart();
    EXPECT_EQ(XPrefs::GetInt("lc_ad_remove", 0), 1);
    // The instance is fetched anew after the restart; the earlier pointer is not used again.
    GameAdManager* again = GameAdManager::Instance();
    EXPECT_TRUE(again->IsAdRemoved());
    again->SetAdRemove(false);
    EXPECT_FALSE(again->IsAdRemoved());
    // The default of 1 differs from the expected 0, so a key that was deleted instead of stored as
    // 0 would fail here.
    EXPECT_EQ(XPrefs::GetInt("lc_ad_remove", 1), 0);
}

}  // namespace
