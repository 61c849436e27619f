/*
 * Runs one sales visit from start to finish: input is locked, a seller walks in, a question goes
 * into the message box, and the answer leads to a video, a refusal or a notice. Control moves on
 * through callbacks: the message box is given method names, and Ad_Uriko calls in directly when a
 * walk ends. Three flags keep the visit in step: whether the offer was made, whether it waits for
 * the box, and whether a video may still pay. Syoki_Set must come first, since it resets them, and
 * Taijyou_End closes the visit by unlocking input.
 */
#include "stage/Ad_Manager.h"

#include <fmt/format.h>
#include <array>

#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "services/AdMobManager.h"
#include "stage/Stage_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using My_Date_Constants::Stage_Date;

// What each seller offers and says, by seller kind.
struct Seller {
    int offerRow;  // Language_Game
    int portrait;
    int rewardRow;  // Language_Game
    int unitRow;    // Language_Tanka
    int amount;
    const char* offerKey;
    const char* choiceKey;
};

// Indexed by seller kind, so the order must match kRope = 0 and kRiceBall = 1. Kind 1, for
// example, offers with Language_Game row 13 and announces its reward with row 14.
constexpr std::array<Seller, 2> kSellers{{
    {1, 2, 12, 5, Stage_Date::Ad_Nawa_Get, "Ad_Nawa", "Ad_Nawa_Serect"},
    {13, 1, 14, 6, Stage_Date::Ad_Onigiri_Get, "Ad_Onigiri", "Ad_Onigiri_Serect"},
}};

constexpr int kNoVideoRow = 9;       // Language_Message
constexpr int kCannotWatchRow = 10;  // Language_Message
constexpr int kNoticePortrait = 6;
constexpr int kPoseStanding = 1;

const Seller& SellerOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kSellers.size())) {
        engine::Log::Error(fmt::format("Ad_Manager: no seller {}, the rope seller stands in", kind));
        return kSellers[0];
    }
    return kSellers[static_cast<std::size_t>(kind)];
}

void PlayButton() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}

}  // namespace

// Callbacks named as text, such as Message_Ad in ad_serifu_set, must match a name bound here.
// _adMobManager is left out of the required fields because Start looks it up and may leave it
// null.
void Ad_Manager::Methods(engine::MethodTable<Ad_Manager>& table) {
    table.Bind("Message_Ad", &Ad_Manager::Message_Ad);
    table.Bind("Message_Exit", &Ad_Manager::Message_Exit);
    table.Bind("Message_Get", &Ad_Manager::Message_Get);
    table.Bind("Ad_Move_ReStart", &Ad_Manager::Ad_Move_ReStart);
    table.Bind("Ad_Move_End", &Ad_Manager::Ad_Move_End);
    table.Bind("Ad_Move_Ng", &Ad_Manager::Ad_Move_Ng);
    table.Bind("Nyujyou_End", &Ad_Manager::Nyujyou_End);
    table.Bind("Taijyou_End", &Ad_Manager::Taijyou_End);
    table.Require("_stage_Mangaer", &Ad_Manager::_stage_Mangaer);
    table.Require("_ad_Uriko", &Ad_Manager::_ad_Uriko);
    table.Require("_key_Manager", &Ad_Manager::_key_Manager);
    table.Require("_player_Manager", &Ad_Manager::_player_Manager);
    table.Require("_character_Message_Manager", &Ad_Manager::_character_Message_Manager);
    table.Require("_ad_Serifu_Mangaer", &Ad_Manager::_ad_Serifu_Mangaer);
}

void Ad_Manager::Start() {
    engine::GameObject* facade = engine::GameObject::FindWithTag(AdMobManager::kTag);
    _adMobManager = facade ? facade->GetComponent<AdMobManager>() : nullptr;
    if (!_adMobManager) engine::Log::Warning("Ad_Manager: no AdMobManager, no video can be offered");
}

void Ad_Manager::Syoki_Set(int nam) {
    _uriko = nam;
    _offer_shown = false;
    _video_running = false;
    _offer_waiting = false;
    _ad_Uriko->Syoki_Set(nam);
    Lock_Input(true);
}

void Ad_Manager::Update() {
    if (!_offer_waiting || _character_Message_Manager->_chk) return;
    _offer_waiting = false;
    ad_serifu_set();
}

void Ad_Manager::ad_serifu_set() {
    // The walk-in's arrival and its animation's end both ask for the offer: it is made once.
    if (_offer_shown) return;
    // The box takes one question at a time: the exit question asked while the seller walked up is
    // answered first, or the offer would be lost and the seller would wait for ever.
    if (_character_Message_Manager->_chk && !Run_Ending()) {
        // _offer_shown stays false here, so the retry from Update gets past the first check.
        _offer_waiting = true;
        return;
    }
    _offer_shown = true;
    // The player confirmed the exit while the seller walked up: no offer over the result screen.
    if (Run_Ending()) {
        _ad_Uriko->Taijyou_Start(true);
        return;
    }
    const Seller& seller = SellerOf(_uriko);
    GameAnalytics::Send(GameAnalytics::kGameDate, seller.offerKey, true);
    // Watch comes first to match Message_Ad, which takes 0 as yes and any other number as a
    // refusal.
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Game(seller.offerRow, Language_Other::Language()), seller.portrait,
        {Language_Other::Language_Btn(BtnRow::Watch, Language_Other::Language()),
         Language_Other::Language_Btn(BtnRow::DoNotWatch, Language_Other::Language())},
        gameObject(), "Message_Ad", false,
        {Character_Message_Manager::kStyleLarge, Character_Message_Manager::kStyleDimmed});
}

void Ad_Manager::Message_Ad(int nam) {
    PlayButton();
    const Seller& seller = SellerOf(_uriko);
    if (nam == 0) {
        ad_start();
    } else if (_uriko == kRope) {
        // A refused rope lets the run go on: the walk-out returns the controls through
        // Taijyou_End. A refused rice ball passes true instead, so input stays locked.
        Walk_Out();
    } else {
        // No rice ball: the seller stays where it stops and the run ends.
        _ad_Uriko->Taijyou_Start(true);
        Tell_Stage("Tairyoku_Nashi_End");
    }
    // Records the choice, not its outcome: Watch is sent as true even when ad_start found no video
    // ready.
    GameAnalytics::Send(GameAnalytics::kGameDate, seller.choiceKey, nam == 0);
}

void Ad_Manager::ad_start() {
    if (!Video_Ready()) {
        Show_Notice(kNoVideoRow);
        return;
    }
    // Set before the facade is called, so an answer that came back within that call would still be
    // paid.
    _video_running = true;
    _ad_Serifu_Mangaer->Serifu_Set_True();
    _adMobManager->Reword_Move_Start(gameObject());
}

// Must be asked before _adMobManager is used: a null facade counts as no video, and the player
// gets the notice instead.
bool Ad_Manager::Video_Ready() {
    if (!_adMobManager) return false;
    return _adMobManager->Get_Reword_chk();
}

// The single button leads to Message_Exit, which sends the seller off, so a failed video still
// hands the controls back unless the run is ending.
void Ad_Manager::Show_Notice(int row) {
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(row, Language_Other::Language()), kNoticePortrait,
        {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())}, gameObject(),
        "Message_Exit", false, {Character_Message_Manager::kStyleLarge});
}

void Ad_Manager::Ad_Move_ReStart() {
    Walk_Out();
}

void Ad_Manager::Ad_Move_End() {
    _ad_Serifu_Mangaer->Serifu_Set_False();
    // One watched video, one reward: a repeated answer must not pay twice.
    if (!_video_running) {
        engine::Log::Warning("Ad_Manager: a video answer came without a running offer, no reward");
        return;
    }
    // Cleared before paying: of two calls in a row, the first reaches ad_get and the second only
    // logs the warning.
    _video_running = false;
    ad_get();
}

void Ad_Manager::ad_get() {
    const Seller& seller = SellerOf(_uriko);
    const std::string text = fmt::format(
        "{}\n[ {}＋ {} ]", Language_Other::Language_Game(seller.rewardRow, Language_Other::Language()),
        Language_Other::Language_Tanka(seller.unitRow, Language_Other::Language()), seller.amount);
    _character_Message_Manager->Message_Moji_Set(
        text, seller.portrait, {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
        gameObject(), "Message_Get", true, {Character_Message_Manager::kStyleNormal});
    // Neither message carries an amount. seller.amount serves the text alone, so changing it does
    // not change what is sent.
    if (_uriko == kRope) {
        Tell_Stage("Ad_Nawa_Get");
    } else {
        _player_Manager->SendMessage("Ad_Tairyoku_Get");
    }
}

void Ad_Manager::Ad_Move_Ng() {
    _ad_Serifu_Mangaer->Serifu_Set_False();
    // Withdraws the claim to a reward, so an Ad_Move_End that follows pays nothing.
    _video_running = false;
    Show_Notice(kCannotWatchRow);
}

void Ad_Manager::Message_Exit(int /*nam*/) {
    PlayButton();
    Walk_Out();
}

// Closing the reward text moves nobody; the walk-out after a video starts from Ad_Move_ReStart.
void Ad_Manager::Message_Get(int /*nam*/) {
    PlayButton();
}

void Ad_Manager::Taijyou_End() {
    // A run that ended meanwhile keeps the player's last pose and its input locked.
    if (Run_Ending()) return;
    Player_Pose(kPoseStanding);
    Lock_Input(false);
}

// A stage object without a Stage_Manager counts as a run still going on.
bool Ad_Manager::Run_Ending() const {
    const Stage_Manager* stage = _stage_Mangaer->GetComponent<Stage_Manager>();
    return stage && stage->ending();
}

void Ad_Manager::Walk_Out() const {
    _ad_Uriko->Taijyou_Start(false);
}

void Ad_Manager::Lock_Input(bool locked) const {
    _key_Manager->SendMessage("Game_Stop", locked);
}

void Ad_Manager::Player_Pose(int pose) const {
    _player_Manager->SendMessage("Player_Anime", pose);
}

void Ad_Manager::Tell_Stage(const char* message) const {
    _stage_Mangaer->SendMessage(message);
}
