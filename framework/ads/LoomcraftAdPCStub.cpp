/*
 * Plays placeholder ads by timing them on screen. Interstitial and reward requests share one queue
 * of success callbacks, whose front entry Update counts against kAdSeconds, removes and then
 * calls; the failure callbacks are dropped unused. The overlay and the banner are canvases built
 * on first use, then kept and switched on or off. Both take their text from one label function
 * shared by the whole process.
 */
#include "framework/ads/LoomcraftAdPCStub.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace com::quenby::loomcraft::plugin {
namespace {

using engine::Color;
using engine::GameObject;

// Native ads sit above the game's view, the full-screen one above the banner.
constexpr int kOverlayOrder = 3000;
constexpr int kBannerOrder = 2900;

GameObject* NewCanvas(std::string_view name, int order) {
    GameObject* root = GameObject::Create(std::string(name));
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>(order);
    GameObject::DontDestroyOnLoad(root);
    return root;
}

// The function-local static is built on the first call, so a label can be set before any stub
// exists.
std::function<std::string()>& LabelSource() {
    static std::function<std::string()> source;
    return source;
}

void AddLabel(GameObject* parent, int size) {
    GameObject* label = GameObject::Create("Label", parent);
    label->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>("", size, Color::white());
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
}

}  // namespace

void LoomcraftAdPCStub::SetLabel(std::function<std::string()> label) {
    LabelSource() = std::move(label);
}

std::string LoomcraftAdPCStub::Label() {
    const std::function<std::string()>& source = LabelSource();
    std::string label = source ? source() : std::string();
    return label.empty() ? std::string("Ad") : label;
}

void LoomcraftAdPCStub::Relabel(GameObject* root) {
    // Runs before the root is activated, so the text has to be found while the root may still be
    // hidden.
    if (auto* text = root->GetComponentInChildren<engine::Text>(true)) text->text = Label();
}

void LoomcraftAdPCStub::Init() {
    engine::Log::Warning("[LoomcraftAdPCStub::Init] Init LoomcraftAdPCStub");
}

void LoomcraftAdPCStub::SetBannerLayout(LoomcraftAdBannerGravity side, int, int) {
    if (side == gravity) return;
    gravity = side;
    if (!banner) return;
    // Rebuilt at the new edge, as visible as it was.
    const bool shown = banner->activeSelf();
    GameObject::Destroy(banner.get());
    // ShowBanner must find no strip here, so that Banner() builds one from the new gravity. A
    // hidden banner is not rebuilt until it is next shown.
    banner.reset();
    if (shown) ShowBanner();
}

void LoomcraftAdPCStub::ShowRewardAd(Action successCallback, Action) {
    Queue(std::move(successCallback));
}

void LoomcraftAdPCStub::ShowInterstitial(Action successCallback, Action) {
    Queue(std::move(successCallback));
}

void LoomcraftAdPCStub::Queue(Action successCallback) {
    queue.push_back(std::move(successCallback));
    // A later request only waits: one made 0.4 s into an ad starts when that ad ends and gets its
    // own full second.
    if (queue.size() > 1) return;
    shownSeconds = 0.0f;
    Relabel(Overlay());
    Overlay()->SetActive(true);
}

void LoomcraftAdPCStub::Update() {
    if (queue.empty()) return;
    // Real time: a paused game must not hold the ad on screen.
    shownSeconds += engine::Time::unscaledDeltaTime();
    if (shownSeconds < kAdSeconds) return;
    // Taken off the queue before it is called, because the callback may request another ad. That
    // request then finds the queue without the finished entry and, if it is alone, turns the
    // overlay back on.
    Action done = std::move(queue.front());
    queue.pop_front();
    shownSeconds = 0.0f;
    if (queue.empty() && overlay) overlay->SetActive(false);
    if (done) done();
}

void LoomcraftAdPCStub::OnDestroy() {
    // Both roots are parentless and survive scene loads, so they have to be destroyed explicitly.
    if (overlay) GameObject::Destroy(overlay.get());
    if (banner) GameObject::Destroy(banner.get());
}

void LoomcraftAdPCStub::ShowBanner() {
    Relabel(Banner());
    Banner()->SetActive(true);
}

void LoomcraftAdPCStub::HideBanner() {
    if (banner) banner->SetActive(false);
}

GameObject* LoomcraftAdPCStub::Overlay() {
    if (overlay) return overlay.get();
    GameObject* root = NewCanvas(kOverlayName, kOverlayOrder);
    GameObject* dim = GameObject::Create("Dim", root);
    dim->AddComponent<engine::RectTransform>()->Stretch();
    dim->AddComponent<engine::Image>(
        Color::From255(20, 20, 28, 235));  // takes the touches, as a real ad does
    AddLabel(dim, 120);
    overlay = root;
    return root;
}

GameObject* LoomcraftAdPCStub::Banner() {
    if (banner) return banner.get();
    GameObject* root = NewCanvas(kBannerName, kBannerOrder);
    GameObject* strip = GameObject::Create("Strip", root);
    auto* rect = strip->AddComponent<engine::RectTransform>();
    // One number sets anchors and pivot: TOP gives 1, so the strip hangs down from the top edge;
    // otherwise 0, and it rises from the bottom.
    const float edge = gravity == LoomcraftAdBannerGravity::TOP ? 1.0f : 0.0f;
    rect->anchorMin = {0.0f, edge};
    rect->anchorMax = {1.0f, edge};
    rect->pivot = {0.5f, edge};
    rect->sizeDelta = {0.0f, kBannerHeight};
    rect->SetAnchoredPosition({0.0f, 0.0f});
    strip->AddComponent<engine::Image>(Color::From255(250, 250, 250, 235));
    AddLabel(strip, 48);
    // AddLabel writes in white, which would hardly show on this near-white strip.
    strip->GetComponentInChildren<engine::Text>()->color = Color::From255(90, 90, 90);
    banner = root;
    return root;
}

}  // namespace com::quenby::loomcraft::plugin
