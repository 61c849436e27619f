#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Character_Message_Manager.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "stage/Ad_Uriko.h"

class AdMobManager;

// The stage's seller of rewarded videos: the rope seller when an animal is hit without a rope,
// the rice-ball seller when stamina runs out. It walks the seller in, makes the offer, starts the
// video through the game's ad facade and grants one rope or ten stamina when it was watched.
class Ad_Manager : public engine::Component {
  public:
    static constexpr int kRope = 0;
    static constexpr int kRiceBall = 1;

    // Set by the scene (required). The stage controller, the input lock and the player are reached by the
    // messages they answer ("Ad_Nawa_Get", "Tairyoku_Nashi_End"; "Game_Stop"; "Player_Anime",
    // "Ad_Tairyoku_Get").
    engine::Ref<engine::GameObject> _stage_Mangaer;
    engine::Ref<Ad_Uriko> _ad_Uriko;
    engine::Ref<engine::GameObject> _key_Manager;
    engine::Ref<engine::GameObject> _player_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Ad_Serifu_Mangaer> _ad_Serifu_Mangaer;
    // Found by its tag when the component starts; a game without the ad facade offers no video.
    engine::Ref<AdMobManager> _adMobManager;
    int _uriko = 0;

    static void Methods(engine::MethodTable<Ad_Manager>& table);
    void Start() override;
    // Makes an offer that had to wait for another question in the message box.
    void Update() override;

    void Syoki_Set(int nam);
    void ad_serifu_set();
    void Nyujyou_End() { ad_serifu_set(); }
    void Message_Ad(int nam);
    void Message_Exit(int nam);
    void Message_Get(int nam);
    void Ad_Move_ReStart();
    void Ad_Move_End();
    void Ad_Move_Ng();
    void Taijyou_End();

  private:
    void ad_start();
    void ad_get();
    void Show_Notice(int row);
    void Walk_Out() const;
    void Lock_Input(bool locked) const;
    void Player_Pose(int pose) const;
    void Tell_Stage(const char* message) const;
    bool Video_Ready();
    bool Run_Ending() const;

    bool _offer_shown = false;    // the offer of this call is on screen or answered
    bool _video_running = false;  // a video of this call may still grant its reward
    bool _offer_waiting = false;  // the seller has arrived while the box held another question
};
