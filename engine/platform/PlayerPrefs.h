#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: floats, ints and strings in one file, "prefs.json" in the data
// folder. Every change is written at once (temporary file, then rename), so nothing set is lost
// if the process dies; Save is kept for callers that ask for it. A damaged file is logged, set aside
// as "prefs.json.damaged" (one that cannot be read as "prefs.json.unreadable"; a later one gets a
// number, ".2", ".3", never replacing an earlier copy), and the store starts empty, so every Get
// yields its default.
class PlayerPrefs {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Forgets what is in memory; the next access reads the file again (a restart, in tests).
    static void Reload();
};

}  // namespace engine
