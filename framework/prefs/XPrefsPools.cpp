/*
 * Converts the six typed pools to JSON and back through to_json and from_json overloads, which
 * nlohmann picks by argument type. Writing descends from the record to its pools and then to their
 * entries; reading follows the same path. Faults found while reading come in two kinds. A number
 * that its type cannot hold throws XPrefsValueDoesNotFit, which the pool reader catches so that
 * only that entry is dropped, while a wrong shape throws std::invalid_argument, which passes
 * through the pool reader and ends the read.
 */
#include "framework/prefs/XPrefsPools.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "framework/FrameworkUtils.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {
namespace {

using Json = nlohmann::ordered_json;

// Stored floats are 32-bit; writing their shortest decimal form keeps "0.1" from turning into
// 0.10000000149011612 in the file, and reads back to the same float.
double ShortestDouble(float value) {
    // The argument has to stay a float: fmt picks the fewest digits that tell it from other
    // floats, and a value widened to double first would print the long form.
    const std::string text = fmt::format("{}", value);
    // from_chars leaves its target alone when it fails, so the plainly widened value is the
    // fallback.
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

void RequireObject(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("an entry is not a JSON object");
}

void ReadFloat(const Json& json, const char* name, float& field) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    // Null is let past this check so that it costs one entry and not the whole record.
    if (!found->is_number() && !found->is_null())
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", name));
    const auto value = engine::FloatNumberOf(*found);
    if (!value)
        throw XPrefsValueDoesNotFit(fmt::format("\"{}\" {} does not fit a float", name, found->dump()));
    field = *value;
}

std::int32_t ReadInt32(const Json& value) {
    // The type is looked at only once the conversion has failed, to choose the exception:
    // 3000000000 is a number above the int32 maximum of 2147483647 and loses one entry, while a
    // string ends the read.
    if (const auto number = engine::WholeNumberAs<std::int32_t>(value)) return *number;
    if (!value.is_number() && !value.is_null()) throw std::invalid_argument("\"Value\" is not an integer");
    throw XPrefsValueDoesNotFit(fmt::format("\"Value\" {} does not fit an int32", value.dump()));
}

}  // namespace

void to_json(Json& json, const UString& entry) {
    // Each inner pair starts with a string, which is what makes nlohmann build an object from
    // these braces and not an array.
    json = {{"Key", entry.Key}, {"Value", entry.Value}};
}
void to_json(Json& json, const UFloat& entry) {
    json = {{"Key", entry.Key}, {"Value", ShortestDouble(entry.Value)}};
}
void to_json(Json& json, const UInteger& entry) {
    json = {{"Key", entry.Key}, {"Value", entry.Value}};
}
void to_json(Json& json, const UBoolean& entry) {
    json = {{"Key", entry.Key}, {"Value", entry.Value}};
}
void to_json(Json& json, const UVector2& entry) {
    json = {{"Key", entry.Key},
            {"ValueX", ShortestDouble(entry.ValueX)},
            {"ValueY", ShortestDouble(entry.ValueY)}};
}
void to_json(Json& json, const UVector3& entry) {
    json = {{"Key", entry.Key},
            {"ValueX", ShortestDouble(entry.ValueX)},
            {"ValueY", ShortestDouble(entry.ValueY)},
            {"ValueZ", ShortestDouble(entry.ValueZ)}};
}

void from_json(const Json& json, UString& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    FrameworkUtils::ReadMember(json, "Value", entry.Value);
}

void from_json(const Json& json, UFloat& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    ReadFloat(json, "Value", entry.Value);
}

void from_json(const Json& json, UInteger& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    const auto found = json.find("Value");
    // An entry without a Value member is still kept, with the value it was constructed with.
    if (found != json.end()) entry.Value = ReadInt32(*found);
}

void from_json(const Json& json, UBoolean& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    FrameworkUtils::ReadMember(json, "Value", entry.Value);
}

void from_json(const Json& json, UVector2& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    ReadFloat(json, "ValueX", entry.ValueX);
    ReadFloat(json, "ValueY", entry.ValueY);
}

void from_json(const Json& json, UVector3& entry) {
    RequireObject(json);
    FrameworkUtils::ReadMember(json, "Key", entry.Key);
    // If one component does not fit, the throw leaves before the pool stores the entry, so the
    // whole vector is dropped and not just that number.
    ReadFloat(json, "ValueX", entry.ValueX);
    ReadFloat(json, "ValueY", entry.ValueY);
    ReadFloat(json, "ValueZ", entry.ValueZ);
}

void LogDroppedEntry(std::string_view key, const XPrefsValueDoesNotFit& why) {
    engine::Log::Warning(fmt::format("[XPrefs]dropped the entry {}: {}", key, why.what()));
}

bool XPrefsPools::Empty() const {
    return strPool.Empty() && floatPool.Empty() && intPool.Empty() && boolPool.Empty() &&
           vector2Pool.Empty() && vector3Pool.Empty();
}

void to_json(Json& json, const XPrefsPools& pools) {
    // ordered_json keeps members in order of insertion, so reordering these lines would change the
    // text and with it the checksum that Save compares.
    json = Json::object();
    json["strPool"] = pools.strPool;
    json["floatPool"] = pools.floatPool;
    json["intPool"] = pools.intPool;
    json["boolPool"] = pools.boolPool;
    json["vector2Pool"] = pools.vector2Pool;
    json["vector3Pool"] = pools.vector3Pool;
}

void from_json(const Json& json, XPrefsPools& pools) {
    // Members other than the six pools, such as the IsLoaded flag that ToJson adds, are ignored
    // here.
    if (!json.is_object()) throw std::invalid_argument("the record is not a JSON object");
    FrameworkUtils::ReadMember(json, "strPool", pools.strPool);
    FrameworkUtils::ReadMember(json, "floatPool", pools.floatPool);
    FrameworkUtils::ReadMember(json, "intPool", pools.intPool);
    FrameworkUtils::ReadMember(json, "boolPool", pools.boolPool);
    FrameworkUtils::ReadMember(json, "vector2Pool", pools.vector2Pool);
    FrameworkUtils::ReadMember(json, "vector3Pool", pools.vector3Pool);
}

}  // namespace com::quenby::loomcraft
