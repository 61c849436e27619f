#pragma once

#include <string_view>

#include "framework/bridge/AdSdkBridge.h"

// The desktop has no ad SDK: every call is logged and fails, so a request that somehow reaches it
// gets its failure answer instead of waiting for ever.
class DesktopAdSdkBridge : public AdSdkBridge {
  public:
    bool Initialize() override { return Missing("initialize"); }
    bool EnableDebugOutput() override { return Missing("enableDebugOutput"); }
    bool ShowInterstitialAd() override { return Missing("showInterstitialAd"); }
    bool ShowVideoAd() override { return Missing("showVideoAd"); }
    bool ShowTestPanel() override { return Missing("showTestPanel"); }
    bool SetBannerLayoutGravity(int) override { return Missing("setBannerLayoutGravity"); }
    bool ShowBannerAd() override { return Missing("showBannerAd"); }
    bool HideBannerAd() override { return Missing("hideBannerAd"); }

  private:
    static bool Missing(std::string_view method);
};
