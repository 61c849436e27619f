#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/collections/InvalidOperationException.h"
#include "framework/collections/SerializableDictionary.h"

namespace collections_test {

using com::quenby::loomcraft::SerializableDictionary;

// Opens every creation form of the dictionary to the tests.
template <typename TKey, typename TValue>
class OpenDictionary : public SerializableDictionary<TKey, TValue> {
    using Base = SerializableDictionary<TKey, TValue>;

  public:
    OpenDictionary() = default;
    explicit OpenDictionary(std::int32_t initialCapacity) : Base(initialCapacity) {}
    explicit OpenDictionary(typename Base::Stored stored) : Base(std::move(stored)) {}

    std::size_t Capacity() const { return this->Store().buckets.size(); }
};

using StringDictionary = OpenDictionary<std::string, std::int32_t>;

// The pairs in enumeration (slot) order.
template <typename TDictionary>
auto PairsOf(const TDictionary& dictionary) {
    std::vector<std::pair<std::string, std::int32_t>> pairs;
    for (const auto& pair : dictionary)
        pairs.emplace_back(pair.Key, pair.Value);
    return pairs;
}

inline StringDictionary DictionaryOf(const std::vector<std::pair<std::string, std::int32_t>>& pairs) {
    StringDictionary dictionary;
    for (const auto& [key, value] : pairs)
        dictionary.Add(key, value);
    return dictionary;
}

// Runs the action and answers the exception of kind E that it threw, if it threw one.
template <typename E, typename Action>
std::optional<E> Caught(Action&& action) {
    try {
        action();
    } catch (const E& error) {
        return error;
    }
    return std::nullopt;
}

// Whether every read fails as an enumerator's current item does outside its walk.
inline bool AllRefuseOutsideTheWalk(const std::vector<std::function<void()>>& reads) {
    for (const auto& read : reads) {
        const auto error = Caught<com::quenby::loomcraft::InvalidOperationException>(read);
        if (!error || std::string(error->what()) != "InvalidOperation_EnumOpCantHappen") return false;
    }
    return true;
}

}  // namespace collections_test
