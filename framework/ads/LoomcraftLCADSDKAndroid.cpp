/*
 * Adapts the plugin interface to LCADSDK, which does the queueing and the bridge calls. Apart from
 * the initialized flag it keeps no state, and it fetches LCADSDK::Instance() for each call. Two
 * message handlers switch the game's pause on and off.
 */
#include "framework/ads/LoomcraftLCADSDKAndroid.h"

#include <utility>

#include "framework/LoomcraftSystem.h"
#include "framework/ads/LCADSDK.h"

namespace com::quenby::loomcraft::plugin {

void LoomcraftLCADSDKAndroid::Methods(engine::MethodTable<LoomcraftLCADSDKAndroid>& table) {
    table.Bind("SEND_GAME_PAUSE", &LoomcraftLCADSDKAndroid::SEND_GAME_PAUSE);
    table.Bind("SEND_GAME_LIVE", &LoomcraftLCADSDKAndroid::SEND_GAME_LIVE);
}

void LoomcraftLCADSDKAndroid::Init() {
    // The manager may call this once for each ad kind served by this component, but the SDK is to
    // be started once.
    if (m_bInitialized) return;
    m_bInitialized = true;
    LCADSDK::Instance()->Initialize();
}

void LoomcraftLCADSDKAndroid::SetBannerLayout(LoomcraftAdBannerGravity gravity, int, int) {
    // Sent on as 48 for TOP and 87 for BOTTOM; a side other than TOP counts as BOTTOM.
    const auto side = gravity == LoomcraftAdBannerGravity::TOP ? LCADSDK::LCADBannerGravity::TOP
                                                               : LCADSDK::LCADBannerGravity::BOTTOM;
    LCADSDK::Instance()->SetBannerLayoutGravity(static_cast<int>(side));
}

// The success action runs when the ad closes, not when it starts.
void LoomcraftLCADSDKAndroid::ShowRewardAd(Action successCallback, Action failCallback) {
    LCADSDK::Instance()->ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void LoomcraftLCADSDKAndroid::ShowInterstitial(Action successCallback, Action failCallback) {
    LCADSDK::Instance()->ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void LoomcraftLCADSDKAndroid::ShowBanner() {
    LCADSDK::Instance()->ShowBannerAd();
}

void LoomcraftLCADSDKAndroid::HideBanner() {
    LCADSDK::Instance()->HideBannerAd();
}

void LoomcraftLCADSDKAndroid::SEND_GAME_PAUSE() {
    LoomcraftSystem::SetGamePauseActive(true);
}

void LoomcraftLCADSDKAndroid::SEND_GAME_LIVE() {
    LoomcraftSystem::SetGamePauseActive(false);
}

}  // namespace com::quenby::loomcraft::plugin
