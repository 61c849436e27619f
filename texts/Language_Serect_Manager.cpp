/*
 * Keeps a language choice pending while the picker panel is open and applies it when the panel
 * closes. Syoki_Set copies the saved language into _serect_language, Btn_Chk changes only that
 * copy and moves the mark, and Btn_Exit writes it to SaveData and picks the next scene. Syoki_Set
 * has to come first, or closing applies whatever the field still holds.
 */
#include "texts/Language_Serect_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"

namespace {

// A part the scene took away (or never set) is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayButtonSound() {
    AudioManager::PlayEffect("Btn");
}

}  // namespace

void Language_Serect_Manager::Methods(engine::MethodTable<Language_Serect_Manager>& table) {
    table.Bind("Syoki_Set", &Language_Serect_Manager::Syoki_Set);
    table.Bind("Btn_Chk", &Language_Serect_Manager::Btn_Chk);
    table.Bind("Btn_Exit", &Language_Serect_Manager::Btn_Exit);
}

void Language_Serect_Manager::Awake() {
    Show(_canvas, false);
}

void Language_Serect_Manager::Syoki_Set() {
    Show(_canvas, true);
    _serect_language = SaveData::Instance().My_Language;
    chk_mark(_serect_language);
    taigo_chk();
}

void Language_Serect_Manager::chk_mark(int nam) {
    // An id that matches no index hides every mark; with three marks, nam = 1 shows the middle one
    // and hides the others.
    for (std::size_t i = 0; i < _mark.size(); ++i)
        Show(_mark[i], static_cast<int>(i) == nam);
}

void Language_Serect_Manager::taigo_chk() {
    Show(_btn_tai, true);
}

void Language_Serect_Manager::Btn_Chk(int nam) {
    PlayButtonSound();
    _serect_language = nam;
    chk_mark(nam);
}

void Language_Serect_Manager::Btn_Exit() {
    PlayButtonSound();
    Show(_canvas, false);
    SaveData& save = SaveData::Instance();
    // Tested before the comparison below, because the first-start scene must move on even when the
    // preselected language is kept.
    if (engine::SceneManager::GetActiveScene().name() ==
        DateManager::kScenes[Index(SceneIndex::Language_Serect_Start)].name) {
        save.My_Language = _serect_language;
        DateManager::ScreenChange(SceneIndex::Opning);
        return;
    }
    if (_serect_language == save.My_Language) return;
    save.My_Language = _serect_language;
    DateManager::ScreenChange(SceneIndex::Zoo);
}
