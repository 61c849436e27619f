/*
 * Opens the result screen at the end of a run, sends one truck per found animal and rescued
 * person, and chooses the scene that follows. Syoki_Set fills two queues; Next_Car takes one entry
 * per call, and the truck it makes calls it again until both are empty. Btn_Exit, which also works
 * before that, leads to the ending, an interstitial or the zoo, with _leaving guarding against a
 * second scene change.
 */
#include "stage/Result_Manager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "framework/ads/GameAdManager.h"
#include "stage/Mirelund_Car.h"
#include "texts/Language_Other.h"

namespace {

using My_Date_Constants::Stage_Date;

constexpr int kRowClose = 2;
constexpr int kRowSkip = 3;
constexpr int kGirlRescued = 3;
constexpr int kEndingStarted = 4;
constexpr float kFirstCarDelay = 1.0f;

// The list must not be empty, as front() on an empty vector is undefined; Next_Car tests this
// first.
int TakeFirst(std::vector<int>& list) {
    const int first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

void Result_Manager::Methods(engine::MethodTable<Result_Manager>& table) {
    table.Bind("Next_Car", &Result_Manager::Next_Car);
    table.Bind("Btn_Exit", &Result_Manager::Btn_Exit);
    table.Bind("Ad_Interstitial_End", &Result_Manager::Ad_Interstitial_End);
    table.Require("_canvas_Result", &Result_Manager::_canvas_Result);
    table.Require("_mirelund_Pre", &Result_Manager::_mirelund_Pre);
    table.Require("_target_obj", &Result_Manager::_target_obj);
    table.Require("_text_btn", &Result_Manager::_text_btn);
    table.Require("_playerImage", &Result_Manager::_playerImage);
    table.Require("_ad_Serifu_Mangaer", &Result_Manager::_ad_Serifu_Mangaer);
}

void Result_Manager::Start() {
    // Start hides the screen, so Syoki_Set has to come later or the screen it opened would vanish
    // again.
    _canvas_Result->SetActive(false);
    if (auto* canvas = _canvas_Result->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
    _mirelund_Pre->SetActive(false);
}

void Result_Manager::Syoki_Set(std::vector<int> zoo, std::vector<int> kyugo) {
    if (_opened) {
        // Two endings can fire in one run (the treasure while stamina runs out): the trucks and the
        // picture belong to the first.
        engine::Log::Warning("Result_Manager: the result screen is already open");
        return;
    }
    _opened = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    _canvas_Result->SetActive(true);
    if (auto* canvas = _canvas_Result->GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
    _list_mirelund = std::move(zoo);
    _list_kyugo = std::move(kyugo);
    ShowButton(kRowSkip);
    // Worked out now because Next_Car empties both lists, and the closing picture still needs the
    // answer.
    _seika_ari = !_list_mirelund.empty() || !_list_kyugo.empty();
    ShowPicture(_seika_ari ? kSomethingFound : kNothingFound);
    AudioManager::PlayEffect(_seika_ari ? "Riza_Ok" : "Riza_Ng");
    Invoke("Next_Car", kFirstCarDelay);
}

// With two animals and one rescued person, calls come 1, 3, 5 and 7 seconds after Syoki_Set: three
// trucks, then the closing picture and button.
void Result_Manager::Next_Car() {
    int kind = Mirelund_Car::kAnimal;
    int number = 0;
    if (!_list_mirelund.empty()) {
        number = TakeFirst(_list_mirelund);
    } else if (!_list_kyugo.empty()) {
        kind = Mirelund_Car::kRescued;
        number = TakeFirst(_list_kyugo);
    } else {
        ShowPicture(_seika_ari ? kFinishedFound : kFinishedEmpty);
        AudioManager::PlayEffect("Riza_End");
        ShowButton(kRowClose);
        return;
    }
    engine::GameObject* truck = engine::Resources::Instantiate(*_mirelund_Pre, _target_obj.get());
    truck->transform().localPosition = {0.0f, 0.0f, 0.0f};
    truck->SetActive(true);
    AudioManager::PlayEffect("Torakku");
    if (auto* car = truck->GetComponent<Mirelund_Car>()) {
        // This has to be set before the truck's two-second timer runs out; without it the truck
        // asks for no successor and the closing picture does not come.
        car->_result_Manager = this;
        car->Syoki_Set(kind, number);
    }
}

void Result_Manager::Btn_Exit() {
    if (_leaving) return;  // the scene change is under way; a second press must not count again
    // Running sounds are stopped before the button's own is played, otherwise it would be cut off
    // as well.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");

    SaveData& save = SaveData::Instance();
    if (save.Kanojyo_Put == kGirlRescued) {
        _leaving = true;
        DateManager::ScreenChange(SceneIndex::Ending);
        save.Kanojyo_Put = kEndingStarted;
        return;
    }
    if (save.Stage_Open > 0 && Interstitial_Due()) {
        // _leaving stays false on this branch, because Ad_Interstitial_End does not change the
        // scene once it is set.
        _ad_Serifu_Mangaer->Serifu_Set_True();
        com::quenby::loomcraft::GameAdManager::Instance()->ShowInterstitial();
        return;
    }
    _leaving = true;
    DateManager::ScreenChange(SceneIndex::Zoo);
}

bool Result_Manager::Interstitial_Due() {
    using com::quenby::loomcraft::GameAdManager;
    // With InstCounter at 3, three calls raise the count from 0 to 3 and the fourth returns true
    // if the time check agrees; if not, the count goes on rising and the next call tries again.
    if (Stage_Date::Result_Cnt >= GameAdManager::InstCounter() &&
        GameAdManager::Instance()->CheckInterstitialTime()) {
        Stage_Date::Result_Cnt = 0;
        return true;
    }
    Stage_Date::Result_Cnt += 1;
    return false;
}

void Result_Manager::Ad_Interstitial_End() {
    _ad_Serifu_Mangaer->Serifu_Set_False();
    if (_leaving) return;
    _leaving = true;
    DateManager::ScreenChange(SceneIndex::Zoo);
}

void Result_Manager::ShowPicture(int index) {
    _playerImage->sprite = _playerSprite[static_cast<std::size_t>(index)];
}

void Result_Manager::ShowButton(int row) {
    _text_btn->text = Language_Other::Language_Btn(row, SaveData::Instance().My_Language);
}
