/*
 * Separates loading an ad from showing it: the request methods come first, the show methods later,
 * and a reward ad can be checked for availability in between.
 */
#pragma once

#include "framework/ads/AdAction.h"
#include "framework/ads/ILoomcraftAdBannerListener.h"
#include "framework/ads/LoomcraftAdBannerGravity.h"

namespace com::quenby::loomcraft {

// One ad network as the ad manager drives it.
class ILoomcraftAdTemplate {
  public:
    virtual ~ILoomcraftAdTemplate() = default;
    virtual void Init() = 0;
    virtual void SetBannerListener(ILoomcraftAdBannerListener* listener) = 0;
    virtual void SetBannerLayout(LoomcraftAdBannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() = 0;
    // Either action may be empty, and calling an empty std::function throws, so test it before
    // running it.
    virtual void ShowRewardAd(Action successCallback, Action failCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace com::quenby::loomcraft
