#pragma once

#include <cstddef>
#include <vector>

#include "framework/collections/ArgumentNullException.h"
#include "framework/collections/KeyValuePair.h"
#include "framework/collections/SerializableDictionary.h"
#include "framework/collections/StableEqualityComparer.h"

namespace com::quenby::loomcraft {

// What a debugger lists for a whole dictionary: a copy of its pairs in slot order.
template <typename K, typename V, typename TComparer = StableEqualityComparer<K>>
class IDictionaryDebugView {
  public:
    using Dictionary = SerializableDictionary<K, V, TComparer>;

    explicit IDictionaryDebugView(const Dictionary* dictionary) : _dict(dictionary) {
        if (dictionary == nullptr) throw ArgumentNullException("dictionary");
    }

    std::vector<KeyValuePair<K, V>> Items() const {
        std::vector<KeyValuePair<K, V>> items(static_cast<std::size_t>(_dict->Count()));
        _dict->CopyTo(items, 0);
        return items;
    }

  private:
    const Dictionary* _dict;
};

}  // namespace com::quenby::loomcraft
