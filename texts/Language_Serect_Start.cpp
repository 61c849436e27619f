/*
 * Stores the language id derived from the device in SaveData, then starts the picker through
 * Syoki_Set. The save comes first, so the id is stored even when no picker is linked and Start
 * stops with an error.
 */
#include "texts/Language_Serect_Start.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/SaveData.h"
#include "texts/Language_Serect_Manager.h"

int Language_Serect_Start::LanguageForDevice() {
    switch (engine::Platform::systemLanguage()) {
        case engine::SystemLanguage::Japanese:
            return 0;
        case engine::SystemLanguage::Thai:
            return 2;
        default:
            return 1;
    }
}

void Language_Serect_Start::Start() {
    SaveData::Instance().My_Language = LanguageForDevice();
    if (!_language_Serect_Manager) {
        engine::Log::Error("Language_Serect_Start on {}: no language picker to open", name());
        return;
    }
    _language_Serect_Manager->Syoki_Set();
}
