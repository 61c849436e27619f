#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/prefs/XPrefsSaveModel.h"

namespace com::quenby::loomcraft {

// The framework's typed preference store: xprefs.sav in the data folder, its Base64 copy in the
// engine preferences. Loads itself on first use and keeps everything in memory; Save writes only
// what changed. Main thread only.
class XPrefs {
  public:
    static constexpr std::string_view SaveFileName = "xprefs.sav";

    static void Init();

    static bool TrySetInt(std::string_view key, std::int32_t value);
    static bool TrySetFloat(std::string_view key, float value);
    static bool TrySetBool(std::string_view key, bool value);
    static bool TrySetString(std::string_view key, std::string_view value);
    static bool TrySetVector2(std::string_view key, engine::Vector2 value);
    static bool TrySetVector3(std::string_view key, engine::Vector3 value);
    static void SetInt(std::string_view key, std::int32_t value) { TrySetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { TrySetFloat(key, value); }
    static void SetBool(std::string_view key, bool value) { TrySetBool(key, value); }
    static void SetString(std::string_view key, std::string_view value) { TrySetString(key, value); }
    static void SetVector2(std::string_view key, engine::Vector2 value) { TrySetVector2(key, value); }
    static void SetVector3(std::string_view key, engine::Vector3 value) { TrySetVector3(key, value); }

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue = {});
    static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue = {});

    static bool HasKey(std::string_view key);
    // Not saved until the next Save.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static std::filesystem::path GetSaveDirectory();
    static std::filesystem::path GetSavePath();

    // The loaded record itself (booleans are read there).
    static XPrefsSaveModel& SaveModel();

  private:
    template <class Set>
    static bool TrySet(std::string_view key, Set&& set);
};

}  // namespace com::quenby::loomcraft
