#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/SingletonComponent.h"
#include "framework/ads/AdAction.h"
#include "framework/webview/WebAdInfo.h"

namespace com::quenby::loomcraft {

// The framework's one entry point for ads: starts the plugins, fetches the partner's pacing values,
// shows banners, interstitials and videos, and sends the ad analytics. Pacing the interstitials is
// the caller's business; this only keeps the values and the time check.
class GameAdManager : public SingletonComponent<GameAdManager> {
  public:
    static constexpr std::string_view kAdRemoveKey = "lc_ad_remove";
    static constexpr std::string_view kInstIntervalKey = "inst_interval";
    static constexpr int kDefaultInstInterval = 60;
    static constexpr int kDefaultInstCount = 3;

    void Init();
    void RequestAds();
    bool IsAdRemoved();
    void SetAdRemove(bool removed);

    void ShowBanner();
    void RemoveBanner();
    void HideBannerForSeconds(int seconds);

    // `closed` runs when this interstitial was watched to its end, and only for it.
    void ShowInterstitial(Action closed = {});
    bool CheckInterstitialTime();
    void ShowVideo(Action tempSuccessAction, Action failAction);
    bool getRewardOK();

    static std::int32_t InstCounter() { return mDefaultInstCounter; }

    // The partner's answer applied: a count above 0 replaces the exits per interstitial, an
    // interval above 0 is stored for the next checks.
    void ApplyAdConfig(const webview::WebAdInfo& info, std::string_view bundleId, std::string_view channelId);

    bool isInit = false;
    bool isAdRemoved = false;
    float mTimeLock = 0.0f;

  private:
    void FetchAdConfig();
    static void ForgetCountOnReset();
    static void SendAdEvent(std::string_view what);
    engine::Routine HideBannerRoutine(int seconds);

    inline static std::int32_t mDefaultInstCounter = kDefaultInstCount;
};

}  // namespace com::quenby::loomcraft
