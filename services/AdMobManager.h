#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The game's ad facade, kept across scene loads: screens find it by its tag and ask it for rewarded
// videos and interstitials; it answers the asking object by message ("Ad_Move_ReStart",
// "Ad_Move_End", "Ad_Interstitial_End"). Each answer goes to the object whose request it ends, once.
// The listener stays muted while any video plays and gets back the volume it had before the first.
class AdMobManager : public engine::Component {
  public:
    static constexpr std::string_view kTag = "AdMobManager";

    static void Methods(engine::MethodTable<AdMobManager>& table);

    static void Banner_Show();
    static void Banner_Hide();

    bool Get_Reword_chk();
    void Reword_Move_Start(engine::GameObject* caller);
    void Interstitial_Show(engine::GameObject* caller);
    // An interstitial this facade asked for was closed.
    void HandleAdClosed(engine::GameObject* caller);

    void Reward_start() {}
    void RequestRewardBasedVideo() {}
    void reward_game_stop();

    void Awake() override;
    void Start() override;

    engine::Ref<engine::GameObject> _interstitial_call_obj;
    engine::Ref<engine::GameObject> _reword_call_obj;
    float _vol = 1.0f;

  private:
    void ShowBannerMessage() { Banner_Show(); }
    void HideBannerMessage() { Banner_Hide(); }
    void interstitial_close(engine::GameObject* caller);
    void VideoEnded(engine::Ref<engine::GameObject> caller, bool watched);
    void Mute();
    void Unmute();

    int videosPlaying = 0;
};
