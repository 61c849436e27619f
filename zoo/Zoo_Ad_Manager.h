#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Character_Message_Manager.h"
#include "services/AdMobManager.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "stage/Stage_Random.h"
#include "stage/UI_Coin_Manager.h"

// The zoo's two ad characters. The sales visitor, who may stand in the zoo once the tutorial is
// done, pays a grant when tapped; one offer in four first shows an interstitial and pays more. The
// keeper stands in the zoo while a pen is empty and refills every pen for a rewarded video.
class Zoo_Ad_Manager : public engine::Component {
  public:
    static constexpr int kPens = 20;

    // Set by the scene. The pens are reached by the message they answer ("Esa_hojyuu_set"), area by
    // area, five an area, area 0 first.
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    engine::Ref<engine::Animator> _siikuin_Animator;
    engine::Ref<engine::GameObject> _btn_siiku;
    std::array<engine::Ref<engine::GameObject>, kPens> _zoo_set;
    engine::Ref<engine::Animator> _eigyo_Animator;
    engine::Ref<engine::GameObject> _btn_eigyo;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Ad_Serifu_Mangaer> _ad_Serifu_Mangaer;
    engine::Ref<AdMobManager> _adMobManager;  // found by its tag when the component starts
    Stage_Random* _random = &Stage_Random::Engine();

    static void Methods(engine::MethodTable<Zoo_Ad_Manager>& table);
    void Start() override;

    void Btn_Eigyo();
    void Btn_Siiku();
    void Siku_Set(bool chk);

    void Message_Eigyo(int button);
    void Message_Eigyou_End();
    void Message_Siiku(int button);
    void Message_Siiku_Ad_End() {}
    void Message_Exit();
    void Ad_Move_End();
    void Ad_Interstitial_End();

    // The area factor: 1 while one or two areas are open, 2 with three or four.
    static int Eria_Bai();

  private:
    void Eigyou_Set(bool chk);
    void eigyo_Money();
    void eigyo_Ad();
    void eigyo_Ad_Wait_End();
    void eigyo_Money_Ad();
    void Pay(int amount);
    bool Video_Ready();

    bool _eigyo_accepted = false;  // the offer was taken: this visit pays once
    bool _eigyo_ad_wait = false;   // the grant after the interstitial is still owed
    bool _siiku_video = false;     // the keeper's video may still refill the pens
};
