/*
 * Runs the panel's buttons and keeps the two sound switches, their saved volumes and the audio in
 * step. Both switches go through SwitchSet, which gets a reference to the SaveData field and so
 * writes the setting directly; ApplyVolumes then hands both volumes to AudioManager. Start sends
 * the saved values down the same path, so the buttons' looks agree with the save from the
 * beginning. The remaining buttons open a link, hand over to another manager or hide the panel.
 */
#include "services/Cregit_Manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "services/DeveloperContentServer.h"
#include "services/Review_Manager.h"
#include "services/ServicePressed.h"
#include "texts/Language_Serect_Manager.h"

namespace {

// Both volumes are read from the save, so a new value must be stored before this call. Without an
// AudioManager nothing is applied, but the save keeps the setting.
void ApplyVolumes() {
    const SaveData& save = SaveData::Instance();
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeVolume(save.Snd_Bgm, save.Snd_Se);
}

}  // namespace

void Cregit_Manager::Methods(engine::MethodTable<Cregit_Manager>& table) {
    table.Bind("Hyouji_Set", &Cregit_Manager::Hyouji_Set);
    table.Bind("Btn_Se", &Cregit_Manager::Btn_Se);
    table.Bind("Btn_Bgm", &Cregit_Manager::Btn_Bgm);
    table.Bind("Btn_Language", &Cregit_Manager::Btn_Language);
    table.Bind("Btn_Cr", &Cregit_Manager::Btn_Cr);
    table.Bind("Btn_Privacy", &Cregit_Manager::Btn_Privacy);
    table.Bind("Btn_Review", &Cregit_Manager::Btn_Review);
    table.Bind("Btn_Toiawase", &Cregit_Manager::Btn_Toiawase);
    table.Bind("Btn_Exit", &Cregit_Manager::Btn_Exit);
    table.Require("_canvas", &Cregit_Manager::_canvas);
    table.Require("_language_Serect_Manager", &Cregit_Manager::_language_Serect_Manager);
}

void Cregit_Manager::Start() {
    _canvas->SetActive(false);
    const SaveData& save = SaveData::Instance();
    // A volume in between (never written here) reads as off.
    koukaon_set(static_cast<int>(save.Snd_Se));
    bgm_set(static_cast<int>(save.Snd_Bgm));
}

void Cregit_Manager::Hyouji_Set() {
    _canvas->SetActive(true);
}

// The press sound is started before the switch changes the volume.
void Cregit_Manager::Btn_Se(int nam) {
    ServicePressed();
    koukaon_set(nam);
}

void Cregit_Manager::Btn_Bgm(int nam) {
    ServicePressed();
    bgm_set(nam);
}

void Cregit_Manager::koukaon_set(int nam) {
    SwitchSet(nam, _btn_Sprite_Se, SaveData::Instance().Snd_Se);
}

void Cregit_Manager::bgm_set(int nam) {
    SwitchSet(nam, _btn_Sprite_Bgm, SaveData::Instance().Snd_Bgm);
}

void Cregit_Manager::SwitchSet(int nam, std::array<engine::Ref<engine::Image>, 2>& buttons, float& volume) {
    // With nam 1, button 1 takes look [1], button 0 takes look [0] and the volume becomes 1.0;
    // with nam 0 the looks swap and it becomes 0.0. For another number the saved volumes are
    // merely applied again.
    if (nam == 0 || nam == 1) {
        if (buttons[0]) buttons[0]->sprite = _Sprite_OnOff[nam == 0 ? 1 : 0];
        if (buttons[1]) buttons[1]->sprite = _Sprite_OnOff[nam == 0 ? 0 : 1];
        volume = static_cast<float>(nam);
    }
    ApplyVolumes();
}

void Cregit_Manager::Btn_Language() {
    ServicePressed();
    _language_Serect_Manager->Syoki_Set();
}

void Cregit_Manager::Btn_Cr() {
    ServicePressed();
    engine::OpenURL(std::string(My_Date_Constants::Kihon::MyGames));
}

void Cregit_Manager::Btn_Privacy() {
    ServicePressed();
    engine::OpenURL(std::string(My_Date_Constants::Kihon::MyPrivacy));
}

void Cregit_Manager::Btn_Review() {
    ServicePressed();
    // The review panel belongs to another component, looked up by tag at each press; a missing
    // object and a missing component end in the same warning.
    engine::GameObject* holder = engine::GameObject::FindWithTag(Review_Manager::kTag);
    Review_Manager* review = holder ? holder->GetComponent<Review_Manager>() : nullptr;
    if (!review) {
        engine::Log::Warning("Review_Manager is nothing");
        return;
    }
    review->Review_Set();
}

void Cregit_Manager::Btn_Toiawase() {
    AudioManager::PlayEffect("Btn");
    // The address is empty while no content server is set; the press then ends with the sound and
    // a log line.
    const std::string page = DeveloperContentServer::SupportUrl();
    if (page.empty()) {
        engine::Log::Info("no content server set: the support page has nowhere to open");
        return;
    }
    engine::OpenURL(page);
}

void Cregit_Manager::Btn_Exit() {
    ServicePressed();
    _canvas->SetActive(false);
}
