/*
 * Passes the screens' ad requests on to GameAdManager and sends the outcome back to the asking
 * object as a message. Each request captures its own caller, so overlapping requests do not answer
 * the wrong screen. A count of running videos decides when the sound is saved, silenced and given
 * back.
 */
#include "services/AdMobManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Subscription.h"
#include "framework/ads/GameAdManager.h"

using com::quenby::loomcraft::GameAdManager;

namespace {

void Answer(const engine::Ref<engine::GameObject>& caller, std::string_view message) {
    // A screen unloaded meanwhile has nobody left to answer.
    if (caller) caller->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void AdMobManager::Methods(engine::MethodTable<AdMobManager>& table) {
    // The scene switch and screens without this header reach the facade by message.
    table.Bind("Banner_Show", &AdMobManager::ShowBannerMessage);
    table.Bind("Banner_Hide", &AdMobManager::HideBannerMessage);
    table.Bind("Reword_Move_Start", &AdMobManager::Reword_Move_Start);
    table.Bind("Interstitial_Show", &AdMobManager::Interstitial_Show);
    table.Bind("Reward_start", &AdMobManager::Reward_start);
}

void AdMobManager::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AdMobManager::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Invoke("Reward_start", 3.0f);
}

void AdMobManager::Banner_Show() {
    GameAdManager::Instance()->ShowBanner();
}

void AdMobManager::Banner_Hide() {
    GameAdManager::Instance()->RemoveBanner();
}

bool AdMobManager::Get_Reword_chk() {
    return GameAdManager::Instance()->getRewardOK();
}

// When no video is ready this returns without muting or answering, so a caller that waits for a
// message should ask Get_Reword_chk first.
void AdMobManager::Reword_Move_Start(engine::GameObject* caller) {
    _reword_call_obj = caller;
    if (!GameAdManager::Instance()->getRewardOK()) return;
    // Muting comes before ShowVideo, so even an immediate end finds the count already raised.
    Mute();
    const engine::Ref<engine::GameObject> asking(caller);
    GameAdManager::Instance()->ShowVideo(
        engine::OwnedBy(*this, [this, asking] { VideoEnded(asking, true); }),
        engine::OwnedBy(*this, [this, asking] { VideoEnded(asking, false); }));
}

// Ad_Move_ReStart goes out however the video ended, and Ad_Move_End follows only if it was
// watched. The sound is given back even when the caller is gone.
void AdMobManager::VideoEnded(engine::Ref<engine::GameObject> caller, bool watched) {
    Answer(caller, "Ad_Move_ReStart");
    Unmute();
    if (watched) Answer(caller, "Ad_Move_End");
}

void AdMobManager::reward_game_stop() {
    // While a video plays the listener is already at 0 and _vol holds the volume to restore, so it
    // must not be overwritten.
    if (videosPlaying == 0) _vol = engine::AudioListener::volume();
    engine::AudioListener::SetVolume(0.0f);
}

void AdMobManager::Mute() {
    // Only the first video saves the volume: a second one would save the silence as the volume to
    // give back.
    if (videosPlaying++ == 0) _vol = engine::AudioListener::volume();
    engine::AudioListener::SetVolume(0.0f);
}

void AdMobManager::Unmute() {
    // An end without a matching Mute must not take the count below zero, or the next video would
    // not save the volume.
    if (videosPlaying == 0) return;
    // With volume 0.8 and two videos, the first end lowers the count to 1 and stays silent; the
    // second reaches 0 and restores 0.8.
    if (--videosPlaying == 0) engine::AudioListener::SetVolume(_vol);
}

void AdMobManager::Interstitial_Show(engine::GameObject* caller) {
    _interstitial_call_obj = caller;
    const engine::Ref<engine::GameObject> asking(caller);
    // Unlike a video, an interstitial is requested without a readiness check and leaves the volume
    // alone. If the caller has been destroyed by the time it closes, a null is passed along and
    // Answer drops it.
    GameAdManager::Instance()->ShowInterstitial(
        engine::OwnedBy(*this, [this, asking] { HandleAdClosed(asking.get()); }));
}

void AdMobManager::HandleAdClosed(engine::GameObject* caller) {
    interstitial_close(caller);
}

void AdMobManager::interstitial_close(engine::GameObject* caller) {
    Answer(engine::Ref<engine::GameObject>(caller), "Ad_Interstitial_End");
}
