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
        std::string problem;
        std::optional<T> value = TryJsonDeserialize<T>(json, problem);
        if (!value) engine::Log::Error(fmt::format("[FrameworkUtils]JSON not readable: {}", problem));
        return value;
    }

    // Nothing, and why in problem, when the text is not JSON or not a T; for callers that log it
    // in their own words.
    template <class T>
    static std::optional<T> TryJsonDeserialize(std::string_view json, std::string& problem) {
        try {
            return ReadOrderedJson(StripByteOrderMarks(json)).template get<T>();
        } catch (const std::exception& error) {
            problem = error.what();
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
