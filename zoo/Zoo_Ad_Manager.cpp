/*
 * Handles two offers in the zoo: a visitor who gives coins, sometimes after an interstitial, and a
 * keeper who refills the pens after a rewarded video. Each offer goes from a button to a message
 * and from its answer, by method name, to the payout. The ad ends arrive later as calls to
 * Ad_Interstitial_End and Ad_Move_End, and the flags _eigyo_ad_wait and _siiku_video tell whether
 * one is still expected. Whichever call clears the flag gives the reward, so a repeated or
 * unexpected end changes nothing.
 */
#include "zoo/Zoo_Ad_Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "foundation/Web_Date.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Web_Date;

constexpr int kKeeperPortrait = 4;
constexpr int kVisitorPortrait = 5;
constexpr int kNoticePortrait = 6;
constexpr float kPayDelay = 0.1f;
constexpr int kLarge = Character_Message_Manager::kStyleLarge;
constexpr int kDimmed = Character_Message_Manager::kStyleDimmed;

void PlayButton() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}

// Moves the figure and its button together, so that the offer can be tapped while its figure is
// present. Either reference may be empty and is then skipped.
void Pose(const engine::Ref<engine::Animator>& animator, const engine::Ref<engine::GameObject>& button,
          bool present) {
    if (animator) animator->SetBool("Ugoki", present);
    if (button) button->SetActive(present);
}

}  // namespace

void Zoo_Ad_Manager::Methods(engine::MethodTable<Zoo_Ad_Manager>& table) {
    // Message answers, ad ends and delayed calls reach these methods through their names as
    // strings, so a name changed here must also change where it is passed to Message_Moji_Set,
    // Invoke or CancelInvoke.
    table.Bind("Btn_Eigyo", &Zoo_Ad_Manager::Btn_Eigyo);
    table.Bind("Btn_Siiku", &Zoo_Ad_Manager::Btn_Siiku);
    table.Bind("Siku_Set", &Zoo_Ad_Manager::Siku_Set);
    table.Bind("Message_Eigyo", &Zoo_Ad_Manager::Message_Eigyo);
    table.Bind("Message_Eigyou_End", &Zoo_Ad_Manager::Message_Eigyou_End);
    table.Bind("Message_Siiku", &Zoo_Ad_Manager::Message_Siiku);
    table.Bind("Message_Siiku_Ad_End", &Zoo_Ad_Manager::Message_Siiku_Ad_End);
    table.Bind("Message_Exit", &Zoo_Ad_Manager::Message_Exit);
    table.Bind("Ad_Move_End", &Zoo_Ad_Manager::Ad_Move_End);
    table.Bind("Ad_Interstitial_End", &Zoo_Ad_Manager::Ad_Interstitial_End);
    table.Bind("eigyo_Money", &Zoo_Ad_Manager::eigyo_Money);
    table.Bind("eigyo_Money_Ad", &Zoo_Ad_Manager::eigyo_Money_Ad);
    table.Bind("eigyo_Ad_Wait_End", &Zoo_Ad_Manager::eigyo_Ad_Wait_End);
    table.Require("_ad_Serifu_Mangaer", &Zoo_Ad_Manager::_ad_Serifu_Mangaer);
}

void Zoo_Ad_Manager::Start() {
    engine::GameObject* facade = engine::GameObject::FindWithTag(AdMobManager::kTag);
    _adMobManager = facade ? facade->GetComponent<AdMobManager>() : nullptr;
    // The zoo works on without the ad manager: the visitor's grant is still paid after a wait, and
    // the keeper answers that there is no video.
    if (!_adMobManager) engine::Log::Warning("Zoo_Ad_Manager: no AdMobManager, no ad can be shown");
    const bool tutorial_done = SaveData::Instance().Tyuto_Cnt == Game_Date::Tyuto_End;
    // The visitor comes when the draw is 0. Before the tutorial's end the condition stops short,
    // so no number is drawn.
    Eigyou_Set(tutorial_done && _random->Range(0, Web_Date::Ad_Eigyou_Mark) == 0);
}

int Zoo_Ad_Manager::Eria_Bai() {
    // Integer division raises the factor every second area: Stage_Open 0 or 1 gives 1, and 2 or 3
    // gives 2.
    return SaveData::Instance().Stage_Open / 2 + 1;
}

void Zoo_Ad_Manager::Eigyou_Set(bool chk) {
    Pose(_eigyo_Animator, _btn_eigyo, chk);
}

void Zoo_Ad_Manager::Siku_Set(bool chk) {
    Pose(_siikuin_Animator, _btn_siiku, chk);
}

void Zoo_Ad_Manager::Btn_Eigyo() {
    PlayButton();
    // Once the offer is taken, a tap before he leaves must not make a second one.
    if (_eigyo_accepted || !_character_Message_Manager) return;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(MessageRow::Visitor, Language_Other::Language()), kVisitorPortrait,
        {Language_Other::Language_Btn(BtnRow::Receive, Language_Other::Language()),
         Language_Other::Language_Btn(BtnRow::NoThanks, Language_Other::Language())},
        gameObject(), "Message_Eigyo", false, {kLarge, kDimmed});
}

void Zoo_Ad_Manager::Message_Eigyo(int button) {
    PlayButton();
    // Button 0 is the first label, the acceptance; any other answer sends the visitor away without
    // coins.
    if (button != 0) {
        Eigyou_Set(false);
        return;
    }
    if (_eigyo_accepted) return;
    // Nothing in these methods clears this again, so the component grants the visitor's offer
    // once.
    _eigyo_accepted = true;
    // A draw of 0 takes the route through the ad; every other number pays after a short delay.
    if (_random->Range(0, Web_Date::Ad_Eigyou) != 0) {
        Invoke("eigyo_Money", kPayDelay);
    } else {
        eigyo_Ad();
    }
}

void Zoo_Ad_Manager::eigyo_Money() {
    const auto pick =
        static_cast<std::size_t>(_random->Range(0, static_cast<int>(Game_Date::Money_Ad_Eigyo.size())));
    // The bound on the index keeps a draw equal to the table's size on the last entry. With
    // Stage_Open at 2 the chosen amount is doubled.
    Pay(Game_Date::Money_Ad_Eigyo[std::min(pick, Game_Date::Money_Ad_Eigyo.size() - 1)] * Eria_Bai());
}

void Zoo_Ad_Manager::eigyo_Ad() {
    _ad_Serifu_Mangaer->Serifu_Set_True();
    // Raised before the ad is asked for, because an end reported from inside that call would
    // otherwise be ignored. In that case the flag is already down again at the test below and no
    // fallback timer starts.
    _eigyo_ad_wait = true;
    if (_adMobManager) _adMobManager->Interstitial_Show(gameObject());
    Eigyou_Set(false);
    // No end is reported when no interstitial is shown (it failed, or ads are off); the player took
    // the offer all the same, so the grant is paid once the notice has hidden itself.
    if (_eigyo_ad_wait) Invoke("eigyo_Ad_Wait_End", Ad_Serifu_Mangaer::kShowSeconds);
}

// The fallback for an ad that reports no end. Like Ad_Interstitial_End it lowers the flag before
// scheduling the grant, so whichever runs second returns at the test.
void Zoo_Ad_Manager::eigyo_Ad_Wait_End() {
    if (!_eigyo_ad_wait) return;
    _eigyo_ad_wait = false;
    Invoke("eigyo_Money_Ad", kPayDelay);
}

void Zoo_Ad_Manager::Ad_Interstitial_End() {
    if (!_eigyo_ad_wait) return;
    _eigyo_ad_wait = false;
    // The fallback timer is no longer needed, and the notice is taken down now instead of waiting
    // out its time.
    CancelInvoke("eigyo_Ad_Wait_End");
    _ad_Serifu_Mangaer->Serifu_Set_False();
    Invoke("eigyo_Money_Ad", kPayDelay);
}

void Zoo_Ad_Manager::eigyo_Money_Ad() {
    Pay(Game_Date::Money_Ad_Miru_Eigyou * Eria_Bai());
}

// Books the coins before the message opens, so the grant does not depend on the player closing it.
// Without a message box the coins are still paid.
void Zoo_Ad_Manager::Pay(int amount) {
    if (_ui_Coin_Manager) {
        _ui_Coin_Manager->Coin_Set_Local(amount);
        _ui_Coin_Manager->Coin_Set_Save(amount);
    }
    if (!_character_Message_Manager) return;
    const std::string text = fmt::format(
        "{}\n［ +{}{} ］", Language_Other::Language_Message(MessageRow::Grant, Language_Other::Language()),
        MyFunction::Comma(amount),
        Language_Other::Language_Tanka(TankaRow::Money, Language_Other::Language()));
    _character_Message_Manager->Message_Moji_Set(
        text, kVisitorPortrait, {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
        gameObject(), "Message_Eigyou_End", false, {kLarge, kDimmed});
}

// After the direct grant this is what sends the visitor away; after an ad he has already left and
// the call repeats the same state.
void Zoo_Ad_Manager::Message_Eigyou_End() {
    Eigyou_Set(false);
}

void Zoo_Ad_Manager::Btn_Siiku() {
    PlayButton();
    if (!_character_Message_Manager) return;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(MessageRow::FeedOffer, Language_Other::Language()), kKeeperPortrait,
        {Language_Other::Language_Btn(BtnRow::Yes, Language_Other::Language()),
         Language_Other::Language_Btn(BtnRow::No, Language_Other::Language())},
        gameObject(), "Message_Siiku", false, {kLarge, kDimmed});
}

// A missing ad manager counts as no video, which also lets Message_Siiku use the pointer without a
// test of its own.
bool Zoo_Ad_Manager::Video_Ready() {
    return _adMobManager && _adMobManager->Get_Reword_chk();
}

void Zoo_Ad_Manager::Message_Siiku(int button) {
    PlayButton();
    if (button != 0) return;
    if (Video_Ready()) {
        _ad_Serifu_Mangaer->Serifu_Set_True();
        // Set before the video starts, so that Ad_Move_End accepts the end however soon it comes.
        _siiku_video = true;
        _adMobManager->Reword_Move_Start(gameObject());
        return;
    }
    if (!_character_Message_Manager) return;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(MessageRow::NoVideo, Language_Other::Language()), kNoticePortrait,
        {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())}, gameObject(),
        "Message_Exit", false, {kLarge});
}

void Zoo_Ad_Manager::Message_Exit() {
    PlayButton();
}

void Zoo_Ad_Manager::Ad_Move_End() {
    if (!_siiku_video) return;
    _siiku_video = false;
    _ad_Serifu_Mangaer->Serifu_Set_False();
    // Five pens belong to each open area: Stage_Open 0 gives last = 4, pens 0 to 4, and 1 gives 9.
    // A value of -1 gives -1 and the loop does not run; large values stop at the last pen of
    // _zoo_set.
    const int last = std::clamp(5 * SaveData::Instance().Stage_Open + 4, -1, kPens - 1);
    for (int i = 0; i <= last; ++i) {
        const engine::Ref<engine::GameObject>& pen = _zoo_set[static_cast<std::size_t>(i)];
        // The pen is called by method name, and the option lets one without such a method pass
        // without complaint.
        if (pen) pen->SendMessage("Esa_hojyuu_set", engine::SendMessageOptions::DontRequireReceiver);
    }
    if (!_character_Message_Manager) return;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(MessageRow::Refilled, Language_Other::Language()), kKeeperPortrait,
        {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())}, gameObject(),
        "Message_Siiku_Ad_End", false, {kLarge, kDimmed});
}
