#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace com::quenby::loomcraft {

// Arrays and objects nested deeper than this make the text unreadable: no record of ours comes near
// it, and what reads the document afterwards (copies, conversions, writing) recurses once a level.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Reads JSON text into an ordered_json (members in the order of the text) in time proportional to
// its size: the stock reader checks every new member against all earlier ones of its object. A
// member named twice keeps its first place and its last value, as the stock reader does. Nothing it
// does recurses, and nothing already read is copied. Throws nlohmann::json::parse_error on text that
// is not JSON or is nested deeper than kMaxJsonDepth.
nlohmann::ordered_json ReadOrderedJson(std::string_view text);

// Adds a member whose name the object does not hold yet, without searching the earlier ones.
void AppendNewMember(nlohmann::ordered_json& object, std::string name, nlohmann::ordered_json value);

}  // namespace com::quenby::loomcraft
