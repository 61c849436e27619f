#pragma once

#include "framework/ads/LoomcraftAdTemplate.h"

namespace com::quenby::loomcraft::plugin {

// Ads of the publisher's Android SDK, through LCADSDK. The SDK loads its ads on its own.
class LoomcraftLCADSDKAndroid : public LoomcraftAdTemplate {
  public:
    static void Methods(engine::MethodTable<LoomcraftLCADSDKAndroid>& table);

    void Init() override;
    void SetBannerListener(ILoomcraftAdBannerListener*) override {}
    void SetBannerLayout(LoomcraftAdBannerGravity gravity, int width, int height) override;
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowInterstitial(Action successCallback, Action failCallback) override;
    void ShowBanner() override;
    void HideBanner() override;

    // Reached by message from the SDK's side while it shows an ad.
    void SEND_GAME_PAUSE();
    void SEND_GAME_LIVE();

    bool m_bInitialized = false;
};

}  // namespace com::quenby::loomcraft::plugin
