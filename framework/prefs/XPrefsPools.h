#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "framework/OrderedJsonReader.h"
#include "framework/prefs/XPrefsPool.h"
#include "framework/prefs/XPrefsValues.h"

namespace com::quenby::loomcraft {

// The six typed pools of the preference store, written to JSON in this order.
struct XPrefsPools {
    XPrefsPool<UString> strPool;
    XPrefsPool<UFloat> floatPool;
    XPrefsPool<UInteger> intPool;
    XPrefsPool<UBoolean> boolPool;
    XPrefsPool<UVector2> vector2Pool;
    XPrefsPool<UVector3> vector3Pool;

    bool Empty() const;
};

void to_json(nlohmann::ordered_json& json, const UString& entry);
void to_json(nlohmann::ordered_json& json, const UFloat& entry);
void to_json(nlohmann::ordered_json& json, const UInteger& entry);
void to_json(nlohmann::ordered_json& json, const UBoolean& entry);
void to_json(nlohmann::ordered_json& json, const UVector2& entry);
void to_json(nlohmann::ordered_json& json, const UVector3& entry);
void from_json(const nlohmann::ordered_json& json, UString& entry);
void from_json(const nlohmann::ordered_json& json, UFloat& entry);
void from_json(const nlohmann::ordered_json& json, UInteger& entry);
void from_json(const nlohmann::ordered_json& json, UBoolean& entry);
void from_json(const nlohmann::ordered_json& json, UVector2& entry);
void from_json(const nlohmann::ordered_json& json, UVector3& entry);

template <class Entry>
void to_json(nlohmann::ordered_json& json, const XPrefsPool<Entry>& pool) {
    // An empty pool is thus written as {} and not as null, which the reader below would refuse.
    json = nlohmann::ordered_json::object();
    for (const auto& [key, entry] : pool.Items())
        AppendNewMember(json, key, entry);  // the pool holds each key once
}

// An entry whose number its type cannot hold: beyond its range, or the null that an infinite or NaN
// float was once written as. Only that entry is lost; any other fault of shape spoils the record.
class XPrefsValueDoesNotFit : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

void LogDroppedEntry(std::string_view key, const XPrefsValueDoesNotFit& why);

template <class Entry>
void from_json(const nlohmann::ordered_json& json, XPrefsPool<Entry>& pool) {
    if (!json.is_object()) throw std::invalid_argument("a pool is not a JSON object");
    pool.Clear();
    for (const auto& [key, value] : json.items()) {
        try {
            pool.Put(key, value.template get<Entry>());
        } catch (const XPrefsValueDoesNotFit& why) {
            LogDroppedEntry(key, why);
        }
    }
}

void to_json(nlohmann::ordered_json& json, const XPrefsPools& pools);
// Pools missing from the text stay empty; a pool or entry of the wrong shape throws.
void from_json(const nlohmann::ordered_json& json, XPrefsPools& pools);

}  // namespace com::quenby::loomcraft
