#pragma once

#include <cstddef>
#include <vector>

#include "framework/collections/ArgumentNullException.h"
#include "framework/collections/SerializableDictionary.h"
#include "framework/collections/StableEqualityComparer.h"

namespace com::quenby::loomcraft {

// What a debugger lists for a dictionary or its key or value view: a copy of its items in slot order.
template <typename TCollection, typename TItem>
class CollectionDebugView {
  public:
    explicit CollectionDebugView(const TCollection* collection)
        : CollectionDebugView(collection, "collection") {}

    std::vector<TItem> Items() const {
        std::vector<TItem> items(static_cast<std::size_t>(_collection->Count()));
        _collection->CopyTo(items, 0);
        return items;
    }

  protected:
    // `paramName` names the argument in the error for a null one.
    CollectionDebugView(const TCollection* collection, const char* paramName) : _collection(collection) {
        if (collection == nullptr) throw ArgumentNullException(paramName);
    }

  private:
    const TCollection* _collection;
};

template <typename TKey, typename TValue, typename TComparer = StableEqualityComparer<TKey>>
using DictionaryKeyCollectionDebugView =
    CollectionDebugView<typename SerializableDictionary<TKey, TValue, TComparer>::KeyCollection, TKey>;

template <typename TKey, typename TValue, typename TComparer = StableEqualityComparer<TKey>>
using DictionaryValueCollectionDebugView =
    CollectionDebugView<typename SerializableDictionary<TKey, TValue, TComparer>::ValueCollection, TValue>;

}  // namespace com::quenby::loomcraft
