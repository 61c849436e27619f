/*
 * Sends ad calls out through AdSdkBridge and pairs the answers that come back by name with the
 * requests waiting in one queue. Show adds a request before it makes the bridge call, and
 * TakeRequest removes the one an answer settles. A close answer runs the success action and a
 * failure answer runs the fail action. Banner events skip the queue and go straight to the
 * listener. The code keeps a single component, reached through Instance, that lives on across
 * scene loads.
 */
#include "framework/ads/LCADSDK.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/bridge/AdSdkBridge.h"

namespace com::quenby::loomcraft::plugin {

// The strings are the names messages are matched against, so a method renamed in C++ must keep its
// string here for as long as the sender uses it.
void LCADSDK::Methods(engine::MethodTable<LCADSDK>& table) {
    table.Bind("onShowSuccessCallback", &LCADSDK::onShowSuccessCallback);
    table.Bind("onShowFailedCallback", &LCADSDK::onShowFailedCallback);
    table.Bind("onADCompleteCallback", &LCADSDK::onADCompleteCallback);
    table.Bind("onADClickCallback", &LCADSDK::onADClickCallback);
    table.Bind("onADCloseCallback", &LCADSDK::onADCloseCallback);
    table.Bind("onBannerLoadedCallback", &LCADSDK::onBannerLoadedCallback);
    table.Bind("onBannerShowCallback", &LCADSDK::onBannerShowCallback);
    table.Bind("onBannerCloseCallback", &LCADSDK::onBannerCloseCallback);
    table.Bind("onBannerErrorCallback", &LCADSDK::onBannerErrorCallback);
}

LCADSDK* LCADSDK::Instance() {
    if (s_instance) return s_instance.get();
    engine::GameObject* holder = engine::GameObject::Create(std::string(kObjectName));
    auto* made = holder->AddComponent<LCADSDK>();
    // Inside a scene build Awake comes later; the next caller must still find this one.
    if (!s_instance) s_instance = made;
    return made;
}

void LCADSDK::Awake() {
    // A late Awake of the component Instance already stored compares equal and goes on to the
    // setup below. Only a second component gets here, and it takes its whole object with it.
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    m_bInitialized = true;
}

void LCADSDK::OnEnable() {
    // Fills an empty slot only; an instance already registered is not replaced.
    if (!s_instance) s_instance = this;
}

void LCADSDK::OnDestroy() {
    // A duplicate destroyed by Awake passes through here too, and must not clear the reference to
    // the component that stays.
    if (s_instance.get() == this || !s_instance) s_instance.reset();
}

void LCADSDK::Initialize() {
    AdSdkBridge::Current().Initialize();
}

void LCADSDK::EnableDebugOutput() {
    AdSdkBridge::Current().EnableDebugOutput();
}

void LCADSDK::ShowInterstitialAd(Action success, Action fail) {
    Show(AdKind::Interstitial, std::move(success), std::move(fail),
         [] { return AdSdkBridge::Current().ShowInterstitialAd(); });
}

void LCADSDK::ShowVideoAd(Action success, Action fail) {
    Show(AdKind::Video, std::move(success), std::move(fail),
         [] { return AdSdkBridge::Current().ShowVideoAd(); });
}

// Returns with the request still queued when the bridge took it; otherwise the request is removed
// and its fail action runs before this returns.
void LCADSDK::Show(AdKind kind, Action success, Action fail, bool (*call)()) {
    // Queued before the call: an SDK may answer inside it.
    const int id = ++lastRequestId;
    waiting.push_back({id, kind, std::move(success), std::move(fail)});
    if (call()) return;
    // The SDK never got the request, so no answer will come: fail it now rather than leave the
    // caller waiting (and the game muted) for ever.
    engine::Log::Error("[LCADSDK]the ad SDK did not take the request");
    // Searched again by id, because an answer inside the call may have erased entries or a
    // callback may have added some, which leaves older positions in the vector invalid.
    const auto it =
        std::find_if(waiting.begin(), waiting.end(), [id](const Request& r) { return r.id == id; });
    // Already settled by an answer inside the call, so its actions must not run a second time.
    if (it == waiting.end()) return;
    // Moved out and erased before it runs: the action may ask for another ad, and that push_back
    // could move the vector's storage under the iterator.
    Action failAction = std::move(it->failAction);
    waiting.erase(it);
    if (failAction) failAction();
}

void LCADSDK::ShowTestPanel() {
    AdSdkBridge::Current().ShowTestPanel();
}

void LCADSDK::SetBannerLayoutGravity(int gravity) {
    AdSdkBridge::Current().SetBannerLayoutGravity(gravity);
}

void LCADSDK::ShowBannerAd() {
    AdSdkBridge::Current().ShowBannerAd();
}

void LCADSDK::HideBannerAd() {
    AdSdkBridge::Current().HideBannerAd();
}

// With interstitial 1, video 2 and video 3 waiting, "video" takes 2 and leaves 1 and 3, while an
// unknown text takes 1. With no request of the named kind the result is false, and the queue and
// the output stay as they were.
bool LCADSDK::TakeRequest(std::string_view text, Request& request) {
    auto it = waiting.begin();
    if (text == kInterstitialText || text == kVideoText) {
        const AdKind kind = text == kVideoText ? AdKind::Video : AdKind::Interstitial;
        while (it != waiting.end() && it->kind != kind)
            ++it;
    }
    if (it == waiting.end()) return false;
    request = std::move(*it);
    waiting.erase(it);
    return true;
}

void LCADSDK::onShowSuccessCallback(std::string) {}

void LCADSDK::onShowFailedCallback(std::string text) {
    engine::Log::Info("onShowFailedCallback");
    Request request;
    // The request leaves the queue even when it has no fail action, so the next answer meets the
    // next request.
    if (!TakeRequest(text, request) || !request.failAction) {
        engine::Log::Info("onShowFailedCallback - failAction is null");
        return;
    }
    request.failAction();
}

void LCADSDK::onADCompleteCallback(std::string) {
    engine::Log::Info("onADCompleteCallback");
}

void LCADSDK::onADClickCallback(std::string) {
    engine::Log::Info("onADClickCallback");
}

// Closing is what settles a request as a success; the completion answer is only logged. The
// request is out of the queue before its action runs, so the action may show another ad.
void LCADSDK::onADCloseCallback(std::string text) {
    engine::Log::Info("onADCloseCallback");
    Request request;
    if (TakeRequest(text, request) && request.successAction) request.successAction();
}

void LCADSDK::onBannerLoadedCallback(std::string) {}

void LCADSDK::onBannerShowCallback(std::string text) {
    // The listener is a raw pointer this class does not own, so it must be unset with null before
    // it is destroyed.
    if (bannerListener) bannerListener->onBannerShow(text);
}

void LCADSDK::onBannerCloseCallback(std::string text) {
    if (bannerListener) bannerListener->onBannerClose(text);
}

void LCADSDK::onBannerErrorCallback(std::string text) {
    if (bannerListener) bannerListener->onBannerError(text);
}

}  // namespace com::quenby::loomcraft::plugin
