#pragma once

#include <memory>
#include <string_view>

// What the Android ad plugin needs of the publisher's ad SDK: the calls on the object that the SDK's
// engine bridge class hands out. The SDK answers later by messages by method name to the object
// "LCADEngineMgr", each with one text: the ad kind it answers for ("video", "interstitial" or
// "banner"). Every call answers false when the SDK is not there or the call failed.
class AdSdkBridge {
  public:
    static constexpr std::string_view MGR_CLASS_NAME =
        "com.quenby.loomcraft_adsdk.lcadsdkenginebridge.EngineBridge";

    virtual ~AdSdkBridge() = default;

    virtual bool Initialize() = 0;
    virtual bool EnableDebugOutput() = 0;
    virtual bool ShowInterstitialAd() = 0;
    virtual bool ShowVideoAd() = 0;
    virtual bool ShowTestPanel() = 0;
    virtual bool SetBannerLayoutGravity(int gravity) = 0;
    virtual bool ShowBannerAd() = 0;
    virtual bool HideBannerAd() = 0;

    // The desktop one (no SDK) unless another was installed; nullptr puts the desktop one back.
    static AdSdkBridge& Current();
    static void Use(std::unique_ptr<AdSdkBridge> bridge);
};
