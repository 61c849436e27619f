/*
 * Turns two JSON assets into ad settings: one fills the platform fields, the other the id list
 * that lookups search. Load fetches the first text and passes it to FromJson, which starts from
 * the defaults and overwrites the fields the text names. The ids are outside that path, so
 * LoadConfigureJson has to run on a config before GetAdConfigureID can find anything in it.
 * Exceptions from parsing or from an unexpected value are caught and logged here.
 */
#include "framework/ads/ScriptableLCADConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "framework/FrameworkUtils.h"

namespace com::quenby::loomcraft {
namespace {

using Json = nlohmann::ordered_json;

// Maps each platform enum to the names and numbers its JSON fields may hold. The primary template
// stays undefined, so using ReadPlatform with an enum that has no table fails to compile.
template <class E>
struct PlatformNames;
template <>
struct PlatformNames<ScriptableLCADConfig::E_AndroidAdPlatform> {
    static constexpr std::pair<std::string_view, int> values[] = {{"NONE", 0}, {"LCADSDK", 1}};
};
template <>
struct PlatformNames<ScriptableLCADConfig::E_IOSAdPlatform> {
    static constexpr std::pair<std::string_view, int> values[] = {{"NONE", 0}, {"MOBGI", 2}};
};

// A member the asset leaves out keeps its default; one that names no platform throws.
template <class E>
void ReadPlatform(const Json& json, const char* name, E& field) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    for (const auto& [text, number] : PlatformNames<E>::values) {
        // Names match exactly, including case. The number must be in the table of this enum: 2 is
        // accepted for an iOS field but throws for an Android one, as does a null or a fraction.
        if ((found->is_string() && found->get<std::string>() == text) ||
            (found->is_number_integer() && found->get<int>() == number)) {
            field = static_cast<E>(number);
            return;
        }
    }
    throw std::invalid_argument(fmt::format("{} is not an ad platform: {}", name, found->dump()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The unsigned char parameters matter, because std::tolower is undefined for negative char
    // values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<ScriptableLCADConfig> ScriptableLCADConfig::Load() {
    const auto text = engine::Resources::LoadText(kAssetName);
    if (!text) return std::nullopt;
    return FromJson(*text);
}

std::optional<ScriptableLCADConfig> ScriptableLCADConfig::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(FrameworkUtils::StripByteOrderMarks(text));
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        ScriptableLCADConfig config;
        ReadPlatform(json, "AndroidBannerPlatform", config.AndroidBannerPlatform);
        ReadPlatform(json, "IOSBannerPlatform", config.IOSBannerPlatform);
        ReadPlatform(json, "AndroidInstPlatform", config.AndroidInstPlatform);
        ReadPlatform(json, "IOSInstPlatform", config.IOSInstPlatform);
        ReadPlatform(json, "AndroidVideoPlatform", config.AndroidVideoPlatform);
        ReadPlatform(json, "IOSVideoAdPlatform", config.IOSVideoAdPlatform);
        return config;
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("[ScriptableLCADConfig]{} not readable: {}", kAssetName, error.what()));
        // One bad field rejects the whole asset, so no caller gets a half-filled config.
        return std::nullopt;
    }
}

void ScriptableLCADConfig::LoadConfigureJson() {
    const auto text = engine::Resources::LoadText(kIdsAssetName);
    if (!text) return;
    try {
        const Json json = Json::parse(FrameworkUtils::StripByteOrderMarks(*text));
        // A list would hand out its positions as keys.
        if (!json.is_object()) throw std::invalid_argument("the ad ids are not a JSON object");
        // Ids are gathered in a local list first. A value that is not a string throws on the way,
        // and the ids loaded earlier then stay as they were.
        std::vector<std::pair<std::string, std::string>> ids;
        for (const auto& [key, value] : json.items())
            ids.emplace_back(key, value.get<std::string>());
        AdConfigureIDs = std::move(ids);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

std::optional<std::string> ScriptableLCADConfig::GetAdConfigureID(std::string_view key) const {
    // The first match in text order wins, so of two keys that differ only in case the later one is
    // never returned.
    for (const auto& [stored, value] : AdConfigureIDs) {
        if (EqualsIgnoringCase(stored, key)) return value;
    }
    return std::nullopt;
}

}  // namespace com::quenby::loomcraft
