#pragma once

#include <any>
#include <cstdint>
#include <mutex>
#include <span>
#include <utility>

#include "framework/collections/Absence.h"
#include "framework/collections/ArgumentException.h"
#include "framework/collections/CopyBounds.h"
#include "framework/collections/DictionaryEntry.h"
#include "framework/collections/EnumeratorIterator.h"
#include "framework/collections/SR.h"
#include "framework/collections/SerializableDictionary.h"

namespace com::quenby::loomcraft {

// A dictionary seen with its key and value types erased: keys and values travel as std::any and are
// tested against the dictionary's types when they arrive. Reads of a key of another type find nothing;
// writes of one are refused.
template <typename TKey, typename TValue, typename TComparer = StableEqualityComparer<TKey>>
class UntypedDictionary {
  public:
    using Dictionary = SerializableDictionary<TKey, TValue, TComparer>;

    // Walks the pairs in slot order as erased entries, with the typed enumerator's change test. The
    // current item is refused before the first step and after the last.
    class Enumerator {
      public:
        bool MoveNext() { return pairs_.MoveNext(); }
        void Reset() { pairs_.Reset(); }
        DictionaryEntry Current() const { return pairs_.Entry(); }
        DictionaryEntry Entry() const { return pairs_.Entry(); }
        std::any Key() const { return pairs_.Key(); }
        std::any Value() const { return pairs_.Value(); }

      private:
        friend class UntypedDictionary;
        explicit Enumerator(typename Dictionary::Enumerator pairs) : pairs_(std::move(pairs)) {}

        typename Dictionary::Enumerator pairs_;
    };

    explicit UntypedDictionary(Dictionary& dictionary) : dictionary_(dictionary) {}

    Enumerator GetEnumerator() const { return Enumerator(dictionary_.GetEnumerator()); }
    EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>(GetEnumerator()); }
    EnumeratorEnd end() const { return {}; }

    static bool IsCompatibleKey(const std::any& key) {
        RequirePresent(key, "key");
        return key.type() == typeid(TKey);
    }

    // The key's value, or an empty any for a key of another type or a missing key.
    std::any Item(const std::any& key) const {
        if (!IsCompatibleKey(key)) return {};
        TValue value{};
        if (!dictionary_.TryGetValue(std::any_cast<const TKey&>(key), value)) return {};
        return value;
    }

    void SetItem(const std::any& key, const std::any& value) {
        auto [typedKey, typedValue] = Checked(key, value);
        dictionary_.SetItem(typedKey, std::move(typedValue));
    }
    void Add(const std::any& key, const std::any& value) {
        auto [typedKey, typedValue] = Checked(key, value);
        dictionary_.Add(typedKey, std::move(typedValue));
    }

    bool Contains(const std::any& key) const {
        return IsCompatibleKey(key) && dictionary_.ContainsKey(std::any_cast<const TKey&>(key));
    }

    void Remove(const std::any& key) {
        if (IsCompatibleKey(key)) dictionary_.Remove(std::any_cast<const TKey&>(key));
    }

    const typename Dictionary::KeyCollection& Keys() const { return dictionary_.Keys(); }
    const typename Dictionary::ValueCollection& Values() const { return dictionary_.Values(); }
    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }
    bool IsSynchronized() const { return false; }
    std::mutex& SyncRoot() const { return dictionary_.SyncRoot(); }

    // Each live pair as an erased entry, in slot order.
    void CopyTo(std::span<DictionaryEntry> array, std::int32_t index) const {
        CopyBounds::Check(array.size(), index, dictionary_.Count());
        for (const auto& pair : dictionary_)
            array[index++] = DictionaryEntry{pair.Key, pair.Value};
    }
    // Into pairs: the typed copy.
    void CopyTo(std::span<typename Dictionary::Pair> array, std::int32_t index) const {
        dictionary_.CopyTo(array, index);
    }
    // Into elements of any type: each live pair as a key-value pair, in slot order.
    void CopyTo(std::span<std::any> array, std::int32_t index) const {
        CopyBounds::Check(array.size(), index, dictionary_.Count());
        for (const auto& pair : dictionary_)
            array[index++] = pair;
    }

  private:
    // The tests of a write, in this order: an absent key, an absent value that the value type cannot
    // hold, a key of another type, a value of another type. An empty any is the absent value.
    static std::pair<TKey, TValue> Checked(const std::any& key, const std::any& value) {
        RequirePresent(key, "key");
        if (!value.has_value() && !Absence<TValue>::CanBeAbsent) RequirePresent(value, "value");
        if (key.type() != typeid(TKey)) throw ArgumentException(SR::Arg_WrongType, "key");
        if (!value.has_value()) return {std::any_cast<const TKey&>(key), TValue{}};
        if (value.type() != typeid(TValue)) throw ArgumentException(SR::Arg_WrongType, "value");
        return {std::any_cast<const TKey&>(key), std::any_cast<const TValue&>(value)};
    }

    Dictionary& dictionary_;
};

}  // namespace com::quenby::loomcraft
