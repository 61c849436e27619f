/*
 * Routes the boot once: Update waits for the splash screen and the root manager, then loadObjStart
 * asks DateManager for the scene chosen from the save. FirstScene settles the language for a new
 * player, and ResumeScene turns the tutorial counter into a scene. Both may write to the save they
 * are given, so calling them is more than a query.
 */
#include "foundation/LogoManager.h"

#include "engine/platform/Platform.h"
#include "foundation/DateManager.h"
#include "foundation/Game_Date.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"

using My_Date_Constants::Game_Date;
using My_Date_Constants::Kihon;

namespace {

constexpr float kRouteDelay = 0.5f;

constexpr int kLanguagePicker = Index(SceneIndex::Language_Serect_Start);
constexpr int kZoo = Index(SceneIndex::Zoo);
constexpr int kTansaku = Index(SceneIndex::Tansaku);
constexpr int kLabo = Index(SceneIndex::Labo);
constexpr int kOpning = Index(SceneIndex::Opning);

bool JapaneseDevice() {
    return engine::Platform::systemLanguage() == engine::SystemLanguage::Japanese;
}

}  // namespace

void LogoManager::Methods(engine::MethodTable<LogoManager>& table) {
    table.Bind("loadObjStart", &LogoManager::loadObjStart);
}

void LogoManager::Update() {
    if (!chk) return;
    if (!engine::Platform::splashFinished() || !Kihon::LoadCheck) return;
    // Cleared before the delay begins, so the following frames do not schedule a second route.
    chk = false;
    Invoke("loadObjStart", kRouteDelay);
}

void LogoManager::loadObjStart() {
    DateManager::ScreenChange(FirstScene(SaveData::Instance(), JapaneseDevice(), Kihon::Orvane));
}

void LogoManager::screen_set() {
    DateManager::ScreenChange(ResumeScene(SaveData::Instance()));
}

int LogoManager::FirstScene(SaveData& save, bool japaneseDevice, bool partnerEdition) {
    if (!save.Opning) {
        // Both conditions must hold for the picker. Orvane is true here, so loadObjStart sets
        // language 0 for every new player and goes on to the opening.
        if (!japaneseDevice && !partnerEdition) return kLanguagePicker;
        save.My_Language = 0;
    }
    return ResumeScene(save);
}

int LogoManager::ResumeScene(SaveData& save) {
    if (!save.Opning) return kOpning;
    int& step = save.Tyuto_Cnt;
    if (step == Game_Date::Tyuto_End) return kZoo;
    switch (step) {
        case 2:
        case 3:
        case 4:
            // A section cannot be entered halfway, so its first step is restored: 3 becomes 1, 7
            // becomes 5.
            step = 1;
            return kZoo;
        case 6:
        case 7:
            step = 5;
            return kZoo;
        case 8:
        case 9:
        case 10:
            return kTansaku;
        case 12:
            step = 11;
            return kZoo;
        case 13:
        case 15:
        case 17:
            return kLabo;
        case 14:
            step = 13;
            return kLabo;
        case 16:
            // The one case that moves the counter forward instead of back.
            step = 17;
            return kLabo;
        default:
            return kZoo;
    }
}
