/*
 * Keeps one map of typed values in memory as the mirror of a JSON file, and rewrites the whole
 * file after a change. Reads and changes reach the map through Values, which loads it on first use
 * and again when the data folder is a different one. Loading merges the file's int, float and
 * string sections into the map, and Write sorts the entries back into those sections. A bad entry
 * costs only itself, while a file that is no JSON object is moved aside and the map starts empty.
 */
#include "engine/platform/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::optional<Store> values;  // none until first read
    // The data folder the values came from, not the file's own path; Values compares it with the
    // current folder to decide on a reload.
    std::filesystem::path loadedFrom;
    // Set when a file that could not be read could not be moved aside either: it may hold the only
    // copy of the player's settings, so nothing is written over it in this run.
    bool keepFile = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path PrefsPath() {
    return Platform::dataFolder() / PlayerPrefs::kFileName;
}

void SkipKey(const std::filesystem::path& path, std::string_view kind, std::string_view key) {
    Log::Warning(fmt::format("PlayerPrefs: {} has no usable {} value for '{}'; it reads as unset",
                             path.string(), kind, key));
}

// Moves a file that cannot be used to a name of its own, so the next write does not erase what may
// still be read out of it by hand; when that fails, the file stays and is never written over.
void KeepAside(const std::filesystem::path& path, std::string_view suffix, std::string_view what) {
    std::string problem;
    const auto aside = DataFile::KeepAside(path, suffix, problem);
    if (aside) {
        Log::Error(fmt::format("PlayerPrefs: {} {}; starting with defaults (kept as {})", path.string(), what,
                               aside->filename().string()));
        return;
    }
    // Stays set until Reload, or until Values loads from another folder.
    State().keepFile = true;
    Log::Error(
        fmt::format("PlayerPrefs: {} {} and cannot be moved aside ({}); starting with defaults, and "
                    "nothing is saved over it",
                    path.string(), what, problem));
}

// The sections are read in the order int, float, string into one map, so a key present in several
// ends with the last usable one: "a" as int 3 and as string "x" reads as "x". A section that is
// absent or not an object counts as empty.
Store Parse(const std::string& text, const std::filesystem::path& path) {
    Store store;
    // The last argument turns exceptions off: broken text gives a discarded value, which the next
    // test catches together with valid JSON that is not an object, such as a bare list.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        KeepAside(path, ".damaged", "is damaged");
        return store;
    }
    // The pointer it returns points into json, so it holds only while json lives and is not
    // changed.
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = json.find(name);
        return it != json.end() && it->is_object() ? &*it : nullptr;
    };
    if (const auto* ints = section("int")) {
        for (const auto& [key, v] : ints->items()) {
            // A number that does not fit an int counts as damage to that key alone.
            if (const auto number = WholeNumberAs<int>(v)) {
                store[key] = *number;
            } else {
                SkipKey(path, "int", key);
            }
        }
    }
    if (const auto* floats = section("float")) {
        for (const auto& [key, v] : floats->items()) {
            if (const auto number = FloatNumberOf(v)) {
                store[key] = *number;
            } else {
                SkipKey(path, "float", key);
            }
        }
    }
    if (const auto* strings = section("string")) {
        for (const auto& [key, v] : strings->items()) {
            if (v.is_string()) {
                store[key] = v.get<std::string>();
            } else {
                SkipKey(path, "string", key);
            }
        }
    }
    return store;
}

Store Load() {
    const auto path = PrefsPath();
    AtomicFile::RemoveStaleTemporaries(path);
    const DataFile::Contents file = DataFile::Read(path);
    // No file is the normal first run, so this gives an empty store without a log entry.
    if (file.status == DataFile::Status::Missing) return {};
    if (file.status == DataFile::Status::Unreadable) {
        KeepAside(path, ".unreadable", fmt::format("cannot be read ({})", file.problem));
        return {};
    }
    return Parse(file.bytes, path);
}

// The reference is to the shared map, not to a copy: changes through it are what Write saves, and
// Reload destroys the map it refers to.
Store& Values() {
    auto& s = State();
    const auto folder = Platform::dataFolder();
    if (!s.values || s.loadedFrom != folder) {
        // Cleared before Load, not after it, because Load may set the flag again through
        // KeepAside.
        s.keepFile = false;
        s.values = Load();
        s.loadedFrom = folder;
    }
    return *s.values;
}

void Write() {
    if (State().keepFile) {
        Log::Error(
            fmt::format("PlayerPrefs: not saved; {} could not be read nor moved aside and is kept as it is",
                        PrefsPath().string()));
        return;
    }
    // All three sections are written even when empty. The file is built from the map alone, so
    // anything Parse left out is gone after the next write.
    nlohmann::json json = {{"int", nlohmann::json::object()},
                           {"float", nlohmann::json::object()},
                           {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : Values()) {
        if (const int* i = std::get_if<int>(&value)) json["int"][key] = *i;
        if (const float* f = std::get_if<float>(&value)) json["float"][key] = *f;
        if (const auto* s = std::get_if<std::string>(&value)) json["string"][key] = *s;
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole write.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The map was changed before this point, so the getters answer with the new value whether or
    // not it reached the disk.
    AtomicFile::Write(PrefsPath(), text, AtomicFile::Sync::ToDisk,
                      "PlayerPrefs: the preferences could not be written; changes are in memory only");
}

// The stored type must match T exactly, with no conversion: after SetInt("volume", 3),
// GetFloat("volume", 0.5f) finds an int, gets nothing here and returns 0.5, although HasKey says
// true.
template <class T>
std::optional<T> Get(std::string_view key) {
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

// Values comes before Write so that the file has been loaded, and keepFile settled, by the time
// Write tests that flag.
void Set(std::string_view key, Value value) {
    Values()[std::string(key)] = std::move(value);
    Write();
}

}  // namespace

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key).value_or(defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key).value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key).value_or(std::string(defaultValue));
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity, so such a value could not be read back as a number.
    // The value stored earlier under the key stays.
    if (!std::isfinite(value)) {
        Log::Warning(
            fmt::format("PlayerPrefs: '{}' = {} is not a number that can be stored; ignored", key, value));
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Values().contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = Values();
    auto it = values.find(key);
    // An unknown key changes nothing, so the file is not written.
    if (it == values.end()) return;
    values.erase(it);
    Write();
}

// The file is not removed; it is rewritten with three empty sections.
void PlayerPrefs::DeleteAll() {
    Values().clear();
    Write();
}

void PlayerPrefs::Save() {
    Write();
}

void PlayerPrefs::Reload() {
    // Nothing is written first, so a change that never reached the disk is lost. keepFile goes
    // back to false as well.
    State() = PrefsState{};
}

}  // namespace engine
