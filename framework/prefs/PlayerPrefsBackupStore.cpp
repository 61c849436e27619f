/*
 * Forwards the backup store's three operations straight to the engine's PlayerPrefs; the class
 * holds no data itself, so its instances all work on the same preferences.
 */
#include "framework/prefs/PlayerPrefsBackupStore.h"

#include "engine/platform/PlayerPrefs.h"

namespace com::quenby::loomcraft {

std::string PlayerPrefsBackupStore::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsBackupStore::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

void PlayerPrefsBackupStore::Save() {
    engine::PlayerPrefs::Save();
}

}  // namespace com::quenby::loomcraft
