#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdAction.h"
#include "framework/ads/ILCADSDKBannerCallback.h"
#include "framework/ads/ILCADSDKCallback.h"

namespace com::quenby::loomcraft::plugin {

// The Android ad SDK's end in the game: calls go out through the ad SDK bridge, answers come back
// by method name to this component's object "LCADEngineMgr". Every interstitial or video request
// waits here for its own answer: an answer names the ad kind it is for and settles the oldest
// request of that kind, once. (An answer that names no kind settles the oldest request: a
// full-screen ad shows one at a time, in the order asked.)
class LCADSDK : public engine::Component, public ILCADSDKCallback {
  public:
    enum class LCADBannerGravity { TOP = 48, BOTTOM = 87 };
    enum class AdKind { Interstitial, Video };
    static constexpr std::string_view kObjectName = "LCADEngineMgr";
    static constexpr std::string_view kInterstitialText = "interstitial";
    static constexpr std::string_view kVideoText = "video";

    static void Methods(engine::MethodTable<LCADSDK>& table);

    static LCADSDK* Instance();
    static bool Initialized() { return Instance()->m_bInitialized; }

    void Initialize();
    void EnableDebugOutput();
    void ShowInterstitialAd(Action success, Action fail);
    void ShowVideoAd(Action success, Action fail);
    void ShowTestPanel();
    void SetBannerLayoutGravity(int gravity);
    void ShowBannerAd();
    void HideBannerAd();
    void SetBannerListener(ILCADSDKBannerCallback* listener) { bannerListener = listener; }

    void onShowSuccessCallback(std::string text) override;
    void onShowFailedCallback(std::string text) override;
    void onADCompleteCallback(std::string text) override;
    void onADClickCallback(std::string text) override;
    void onADCloseCallback(std::string text) override;
    void onBannerLoadedCallback(std::string text);
    void onBannerShowCallback(std::string text);
    void onBannerCloseCallback(std::string text);
    void onBannerErrorCallback(std::string text);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Requests still waiting for their answer.
    std::size_t WaitingCount() const { return waiting.size(); }

  private:
    struct Request {
        int id = 0;
        AdKind kind = AdKind::Video;
        Action successAction;
        Action failAction;
    };

    void Show(AdKind kind, Action success, Action fail, bool (*call)());
    // Takes the request an answer is for out of the queue; false when none waits.
    bool TakeRequest(std::string_view text, Request& request);

    inline static engine::Ref<LCADSDK> s_instance;
    bool m_bInitialized = false;
    std::vector<Request> waiting;  // oldest first
    int lastRequestId = 0;
    ILCADSDKBannerCallback* bannerListener = nullptr;
};

}  // namespace com::quenby::loomcraft::plugin
