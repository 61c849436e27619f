/*
 * Joins the engine component and the ad interface in one base, so that the manager can hold any
 * plugin by a single type.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/ads/ILoomcraftAdTemplate.h"

namespace com::quenby::loomcraft {

// An ad plugin: a component on the ad manager's object.
class LoomcraftAdTemplate : public engine::Component, public ILoomcraftAdTemplate {
  public:
    virtual void ShowInterstitial(Action successCallback, Action failCallback) = 0;

    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

  protected:
    // Both start true and are only stored here: neither holds back a show call, so callers have to
    // ask first.
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

}  // namespace com::quenby::loomcraft
