#pragma once

#include <string>

namespace com::quenby::loomcraft {

// Where the preference store keeps the Base64 copy of its file: the engine's own preferences in
// the game, a plain map in tests.
class XPrefsBackupStore {
  public:
    virtual ~XPrefsBackupStore() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Asks the store to write itself out now.
    virtual void Save() = 0;
};

}  // namespace com::quenby::loomcraft
