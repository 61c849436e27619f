#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "framework/collections/StoredDictionary.h"
#include "framework/collections/StoredLookup.h"

namespace com::quenby::loomcraft {

// The text form of a stored table: its fields as JSON members, in the order the serialiser writes them
// ("buckets", "count", "entriesHashCode", "entriesNext", "entriesKey", "entriesValue", then a
// dictionary's "freeCount" and "freeList"). Reading takes the fields as they stand; the collection that
// is made from them checks the table. A missing member or one of the wrong type throws the JSON
// reader's error.
class StoredJson {
  public:
    using Json = nlohmann::ordered_json;

    template <typename TKey, typename TValue>
    static Json Write(const StoredChains<TKey, TValue>& stored) {
        Json json = Json::object();
        json["buckets"] = stored.buckets;
        json["count"] = stored.count;
        json["entriesHashCode"] = stored.entriesHashCode;
        json["entriesNext"] = stored.entriesNext;
        json["entriesKey"] = stored.entriesKey;
        json["entriesValue"] = stored.entriesValue;
        return json;
    }

    template <typename TKey, typename TValue>
    static Json Write(const StoredDictionary<TKey, TValue>& stored) {
        Json json = Write(static_cast<const StoredChains<TKey, TValue>&>(stored));
        json["freeCount"] = stored.freeCount;
        json["freeList"] = stored.freeList;
        return json;
    }

    template <typename TStored>
    static TStored Read(const Json& json) {
        TStored stored;
        json.at("buckets").get_to(stored.buckets);
        json.at("count").get_to(stored.count);
        json.at("entriesHashCode").get_to(stored.entriesHashCode);
        json.at("entriesNext").get_to(stored.entriesNext);
        json.at("entriesKey").get_to(stored.entriesKey);
        json.at("entriesValue").get_to(stored.entriesValue);
        if constexpr (requires { stored.freeList; }) {
            json.at("freeCount").get_to(stored.freeCount);
            json.at("freeList").get_to(stored.freeList);
        }
        return stored;
    }

    template <typename TStored>
    static TStored Parse(std::string_view text) {
        return Read<TStored>(Json::parse(text));
    }
};

}  // namespace com::quenby::loomcraft
