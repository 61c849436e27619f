#pragma once

#include "framework/collections/CollectionDebugView.h"
#include "framework/collections/KeyValuePair.h"
#include "framework/collections/SerializableDictionary.h"
#include "framework/collections/StableEqualityComparer.h"

namespace com::quenby::loomcraft {

// What a debugger lists for a whole dictionary: a copy of its pairs in slot order.
template <typename K, typename V, typename TComparer = StableEqualityComparer<K>>
class IDictionaryDebugView
    : public CollectionDebugView<SerializableDictionary<K, V, TComparer>, KeyValuePair<K, V>> {
  public:
    using Dictionary = SerializableDictionary<K, V, TComparer>;

    explicit IDictionaryDebugView(const Dictionary* dictionary)
        : CollectionDebugView<Dictionary, KeyValuePair<K, V>>(dictionary, "dictionary") {}
};

}  // namespace com::quenby::loomcraft
