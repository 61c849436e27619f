#pragma once

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/OrderedJsonReader.h"

namespace com::quenby::loomcraft {

// The framework's JSON helpers: a record type takes part by giving to_json / from_json for
// nlohmann::ordered_json (members in declaration order).
class FrameworkUtils {
  public:
    template <class T>
    static std::string JsonSerialize(const T& inputClass, bool isIntend) {
        const nlohmann::ordered_json json = inputClass;
        return json.dump(isIntend ? 4 : -1);
    }

    // Nothing (and a log line) when the text is not JSON or not a T.
    template <class T>
    static std::optional<T> JsonDeserialize(std::string_view json) {
        try {
            return ReadOrderedJson(StripByteOrderMarks(json)).template get<T>();
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("[FrameworkUtils]JSON not readable: {}", error.what()));
            return std::nullopt;
        }
    }

    // A member of a JSON object read into its field when present; a member of another type throws.
    template <class T>
    static void ReadMember(const nlohmann::ordered_json& json, const char* name, T& field) {
        const auto found = json.find(name);
        if (found != json.end()) found->get_to(field);
    }

    // The player id kept in the engine preferences under "player-uuid", made on first call from the
    // platform's prefix and a random GUID.
    static std::string GetRandomUserId();

    // Drops U+FEFF (UTF-8 EF BB BF) from both ends, as some editors and Java writers add it.
    static std::string_view StripByteOrderMarks(std::string_view text);
};

}  // namespace com::quenby::loomcraft
