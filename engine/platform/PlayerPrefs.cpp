#include "engine/platform/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::optional<Store> values;  // none until first read
    std::filesystem::path loadedFrom;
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

Store Parse(const std::string& text, const std::filesystem::path& path) {
    Store store;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // Set aside, so the next write does not erase what may still be read out of it by hand.
        auto aside = path;
        aside += ".damaged";
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        Log::Error(
            fmt::format("PlayerPrefs: {} is damaged; starting with defaults (kept as {})", path.string(),
                        error ? std::string("nothing, ") + error.message() : aside.filename().string()));
        return store;
    }
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = json.find(name);
        return it != json.end() && it->is_object() ? &*it : nullptr;
    };
    if (const auto* ints = section("int")) {
        for (const auto& [key, v] : ints->items()) {
            // A whole number beyond int would wrap into some other value: treat it as damage to that key.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                                  : v.is_number_integer() &&
                                        v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        v.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) {
                store[key] = static_cast<int>(v.get<std::int64_t>());
            } else {
                SkipKey(path, "int", key);
            }
        }
    }
    if (const auto* floats = section("float")) {
        for (const auto& [key, v] : floats->items()) {
            const double d = v.is_number() ? v.get<double>() : std::numeric_limits<double>::infinity();
            // Out of float range would not survive the conversion: treat it as damage to that key.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
                store[key] = static_cast<float>(d);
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
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("PlayerPrefs: cannot read {}; starting with defaults", path.string()));
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

Store& Values() {
    auto& s = State();
    const auto folder = Platform::dataFolder();
    if (!s.values || s.loadedFrom != folder) {
        s.values = Load();
        s.loadedFrom = folder;
    }
    return *s.values;
}

void Write() {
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
    if (!AtomicFile::Write(PrefsPath(), text)) {
        Log::Error("PlayerPrefs: the preferences could not be written; changes are in memory only");
    }
}

template <class T>
std::optional<T> Get(std::string_view key) {
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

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
    if (it == values.end()) return;
    values.erase(it);
    Write();
}

void PlayerPrefs::DeleteAll() {
    Values().clear();
    Write();
}

void PlayerPrefs::Save() {
    Write();
}

void PlayerPrefs::Reload() {
    State() = PrefsState{};
}

}  // namespace engine
