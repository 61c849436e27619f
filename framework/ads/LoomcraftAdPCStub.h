#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ads/LoomcraftAdTemplate.h"

namespace com::quenby::loomcraft::plugin {

// Ads on the desktop: no network, but the player sees where an ad would be. An interstitial or a
// video is a full-screen "Ad" placeholder for about a second, then counts as watched; requests made
// meanwhile follow one after another. The banner is an "Ad" strip at the edge its layout names.
class LoomcraftAdPCStub : public LoomcraftAdTemplate {
  public:
    static constexpr float kAdSeconds = 1.0f;
    static constexpr std::string_view kOverlayName = "LoomcraftAdPCStub_Ad";
    static constexpr std::string_view kBannerName = "LoomcraftAdPCStub_Banner";
    // 320 x 50 dp on a portrait phone is the width of the screen and about a twelfth of it: in
    // reference units the strip's height, which the game's screens keep clear of their controls.
    static constexpr float kBannerHeight = 100.0f;

    // What the placeholders say ("Ad" until the game gives its word for it in the player's language);
    // asked each time one is shown, so a change of language shows at the next ad.
    static void SetLabel(std::function<std::string()> label);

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

    void Update() override;
    void OnDestroy() override;

    bool ShowingAd() const { return !queue.empty(); }
    bool ShowingBanner() const { return banner && banner->activeSelf(); }

  private:
    static std::string Label();
    static void Relabel(engine::GameObject* root);
    void Queue(Action successCallback);
    engine::GameObject* Overlay();
    engine::GameObject* Banner();

    std::deque<Action> queue;  // the first one is on screen
    float shownSeconds = 0.0f;
    LoomcraftAdBannerGravity gravity = LoomcraftAdBannerGravity::BOTTOM;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::GameObject> banner;
};

}  // namespace com::quenby::loomcraft::plugin
