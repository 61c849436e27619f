/*
 * Starts the ad plugins once, passes banner, interstitial and video requests to the plugin
 * LoomcraftAdMgr picks, and sends the ad events. Init has to come first: until it has set isInit,
 * RequestAds and ShowInterstitial log an error and return. The stored ad-removal flag is mirrored
 * in isAdRemoved, which the show methods test. The partner's pacing answer reaches ApplyAdConfig
 * through a callback; the count then stays in a static, while the interval goes to XPrefs, where
 * CheckInterstitialTime reads it.
 */
#include "framework/ads/GameAdManager.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/LoomcraftAdMgr.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/bridge/GameConsts.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/prefs/XPrefs.h"
#include "framework/tracker/LoomcraftTrackerMgr.h"
#include "framework/tracker/TrackerSdk.h"

namespace com::quenby::loomcraft {
namespace {

// A decimal integer as the partner writes it (surrounding blanks and a sign allowed); anything else,
// an overflow included, counts as 0.
std::int32_t ParseCount(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes a minus sign but no plus, so the plus is dropped first: " +12 " is trimmed
    // to "+12" and read as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and gives 0, and "3000000000" does not
    // fit 32 bits.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

LoomcraftAdMgr& Ads() {
    return *LoomcraftAdMgr::Instance();
}

}  // namespace

void GameAdManager::ForgetCountOnReset() {
    // The exits per interstitial belong to one run of the game; a fresh engine is a fresh run.
    static const bool hook =
        (engine::Engine::AddResetHook([] { mDefaultInstCounter = kDefaultInstCount; }), true);
    (void)hook;
}

// With ads removed this returns before isInit is set, so a later call can still start the plugins
// once the flag is cleared.
void GameAdManager::Init() {
    ForgetCountOnReset();
    if (isInit) return;
    isAdRemoved = XPrefs::GetInt(kAdRemoveKey, 0) == 1;
    if (isAdRemoved) return;
    engine::Log::Info("GameAdManager init");
    isInit = true;
    Ads().Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!isInit) {
        engine::Log::Error("GameAdManager is not init, return");
        return;
    }
    if (isAdRemoved) return;
    FetchAdConfig();
    engine::Log::Info("GameAdManager RequestAds");
    Ads().GetBannerPlugin()->SetBannerLayout(LoomcraftAdBannerGravity::BOTTOM, 320, 50);
    Ads().GetBannerPlugin()->RequestBanner();
    Ads().GetInstPlugin()->RequestInterstitial();
    Ads().GetRewardPlugin()->RequestReward();
}

// Reads the stored flag again and refreshes isAdRemoved, so a value written to XPrefs elsewhere
// reaches the show methods after this call.
bool GameAdManager::IsAdRemoved() {
    isAdRemoved = XPrefs::GetInt(kAdRemoveKey, 0) == 1;
    return isAdRemoved;
}

void GameAdManager::SetAdRemove(bool removed) {
    XPrefs::SetInt(kAdRemoveKey, removed ? 1 : 0);
    XPrefs::Save();
    isAdRemoved = removed;
}

void GameAdManager::ShowBanner() {
    if (isAdRemoved) return;
    engine::Log::Info("[GameAdManager]Show Banner ad");
    Ads().GetBannerPlugin()->ShowBanner();
    SendAdEvent("ad_banner_show_success");
}

void GameAdManager::RemoveBanner() {
    engine::Log::Info("[GameAdManager]Remove Banner ad");
    Ads().GetBannerPlugin()->HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
    if (isAdRemoved) return;
    engine::Log::Info("Hide Banner ad");
    StartCoroutine(HideBannerRoutine(seconds));
}

// The banner returns a second later than asked: for 5 seconds, it is shown about 6 seconds after
// it was hidden. The plugin is called directly, so this return sends no show event.
engine::Routine GameAdManager::HideBannerRoutine(int seconds) {
    co_await engine::NextFrame();
    Ads().GetBannerPlugin()->HideBanner();
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    co_await engine::WaitForSeconds(1.0f);
    Ads().GetBannerPlugin()->ShowBanner();
}

// If the manager is not started or ads are removed, closed is dropped without running, so a caller
// must not wait for it to continue. The plugin's second callback is left empty, so a failed ad is
// not reported either.
void GameAdManager::ShowInterstitial(Action closed) {
    if (!isInit) {
        engine::Log::Error("GameAdManager is not init, return");
        return;
    }
    if (isAdRemoved) return;
    engine::Log::Info("Show Interstitial ad");
    auto success = [closed = std::move(closed)] {
        SendAdEvent("ad_inst_show_success");
        if (closed) closed();
    };
    Ads().GetInstPlugin()->ShowInterstitial(std::move(success), {});
}

// A true answer also restarts the interval, so ask only when an interstitial is about to be shown.
// With an interval of 60 and mTimeLock at 0, a clock of 60 gives false and 61 gives true; at 100
// only 39 seconds have passed, so it gives false.
bool GameAdManager::CheckInterstitialTime() {
    const int interval = XPrefs::GetInt(kInstIntervalKey, kDefaultInstInterval);
    engine::Log::Info(fmt::format("inst_interval: {}", interval));
    const float now = engine::Time::unscaledTime();
    const float passed = now - mTimeLock;
    engine::Log::Info(fmt::format("pass time: {}", passed));
    if (passed <= static_cast<float>(interval)) return false;
    mTimeLock = now;
    return true;
}

void GameAdManager::ShowVideo(Action tempSuccessAction, Action failAction) {
    if (isAdRemoved) {
        // The game only runs in portrait, so there is no orientation to put back.
        engine::Log::Info("video ad is removed, pass");
        if (tempSuccessAction) tempSuccessAction();
        return;
    }
    engine::Log::Info("Show video ad");
    LoomcraftAdTemplate* plugin = Ads().GetRewardPlugin();
    // With no video available, failAction runs before ShowVideo returns and no fail event is sent.
    if (!plugin->IsVideoAdAvaliable()) {
        LCCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
        if (failAction) failAction();
        return;
    }
    auto success = [tempSuccessAction = std::move(tempSuccessAction)] {
        SendAdEvent("ad_video_show_success");
        if (tempSuccessAction) tempSuccessAction();
    };
    auto fail = [failAction = std::move(failAction)] {
        SendAdEvent("ad_video_show_fail");
        if (failAction) failAction();
    };
    plugin->ShowRewardAd(std::move(success), std::move(fail));
}

bool GameAdManager::getRewardOK() {
    return Ads().GetRewardPlugin()->IsVideoAdAvaliable();
}

void GameAdManager::FetchAdConfig() {
    const std::string channelId = LoomcraftTrackerMgr::Instance()->GetChannelID();
    const std::string bundleId = GameConsts::BUNDLE_ID();
    OrvaneAdAdc::FetchOrvaneAdcInfo(
        bundleId, channelId,
        [this, bundleId, channelId](const webview::WebAdInfo& info) {
            ApplyAdConfig(info, bundleId, channelId);
        },
        [](const std::string& message) {
            // No endpoint is how the game ships: the built-in pacing is used, nothing went wrong.
            if (message == OrvaneAdAdc::kNoEndpoint) {
                engine::Log::Info(fmt::format("[FetchAdConfig] {}; the built-in ad pacing applies", message));
                return;
            }
            engine::Log::Error(fmt::format("[FetchAdConfig] ERROR {}", message));
        },
        this);
}

void GameAdManager::ApplyAdConfig(const webview::WebAdInfo& info, std::string_view bundleId,
                                  std::string_view channelId) {
    // Registered here too, because this method can be called without Init and a replaced count
    // must not outlive an engine reset.
    ForgetCountOnReset();
    // Each value is applied on its own: a rate of "5" with a blank interval sets the count to 5
    // and leaves the stored interval alone.
    const std::int32_t rate = ParseCount(info.cfg_show_rate);
    const std::int32_t interval = ParseCount(info.inst_interval);
    if (rate > 0) {
        engine::Log::Info(fmt::format(
            "[FetchAdConfig] fetch adc info, inst count :{}, inst interval :{}, bundleID:{}, channelID:{}",
            rate, interval, bundleId, channelId));
        mDefaultInstCounter = rate;
    }
    if (interval > 0) XPrefs::SetInt(kInstIntervalKey, interval);
}

void GameAdManager::SendAdEvent(std::string_view what) {
    TrackerSdk::Current().OnEvent("Ad_Analytics", nlohmann::ordered_json{{std::string(what), 1}});
}

}  // namespace com::quenby::loomcraft
