#pragma once

#include "framework/prefs/XPrefsBackupStore.h"

namespace com::quenby::loomcraft {

// The backup copy lives in the engine's own key-value preferences.
class PlayerPrefsBackupStore : public XPrefsBackupStore {
  public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    void Save() override;
};

}  // namespace com::quenby::loomcraft
