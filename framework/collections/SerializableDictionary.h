#pragma once

#include <algorithm>
#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include "framework/collections/Absence.h"
#include "framework/collections/ArgumentException.h"
#include "framework/collections/ArgumentNullException.h"
#include "framework/collections/CopyBounds.h"
#include "framework/collections/DictionaryEntry.h"
#include "framework/collections/EnumeratorIterator.h"
#include "framework/collections/HashChains.h"
#include "framework/collections/HashHelpers.h"
#include "framework/collections/InvalidOperationException.h"
#include "framework/collections/KeyNotFoundException.h"
#include "framework/collections/KeyValuePair.h"
#include "framework/collections/NotSupportedException.h"
#include "framework/collections/SR.h"
#include "framework/collections/StableEqualityComparer.h"
#include "framework/collections/StoredDictionary.h"
#include "framework/collections/StoredTableCheck.h"

namespace com::quenby::loomcraft {

// A hash dictionary whose whole table is its stored form: bucket heads, four parallel entry arrays, the
// high-water count and a free list. A stored dictionary is used as loaded, bucket for bucket, so its
// key hashes come from TComparer's stable hash. Only subclasses create one; they fix the types for storage.
// Misuse throws; nothing here logs.
template <typename TKey, typename TValue, typename TComparer = StableEqualityComparer<TKey>>
class SerializableDictionary {
  public:
    // The capacity table and the error texts, as the collection's own.
    using HashHelpers = loomcraft::HashHelpers;
    using SR = loomcraft::SR;

  private:
    template <typename TItem, typename TTake>
    class SlotEnumerator;
    template <typename TItem, typename TTake>
    class SlotView;
    struct TakePair;
    struct TakeKey;
    struct TakeValue;

  public:
    using Pair = KeyValuePair<TKey, TValue>;
    using Stored = StoredDictionary<TKey, TValue>;
    using Enumerator = SlotEnumerator<Pair, TakePair>;
    using KeyCollection = SlotView<TKey, TakeKey>;
    using ValueCollection = SlotView<TValue, TakeValue>;

    SerializableDictionary(const SerializableDictionary& other)
        : table_(other.table_), comparer_(other.comparer_) {}
    SerializableDictionary(SerializableDictionary&& other) noexcept
        : table_(std::move(other.table_)), comparer_(std::move(other.comparer_)) {
        other.Forget();
    }
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        if (this == &other) return *this;
        table_ = other.table_;
        comparer_ = other.comparer_;
        ++version_;
        return *this;
    }
    SerializableDictionary& operator=(SerializableDictionary&& other) noexcept {
        if (this == &other) return *this;
        table_ = std::move(other.table_);
        comparer_ = std::move(other.comparer_);
        ++version_;
        other.Forget();
        return *this;
    }
    virtual ~SerializableDictionary() = default;

    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), InsertMode::Add); }

    // The typed read: a missing key throws KeyNotFoundException.
    const TValue& Item(const TKey& key) const {
        const std::int32_t slot = FindEntry(key);
        if (slot < 0) throw KeyNotFoundException();
        return table_.entriesValue[slot];
    }

    // Inserts the pair, or replaces the value of a key already present (the stored key stays).
    void SetItem(const TKey& key, TValue value) { Insert(key, std::move(value), InsertMode::Overwrite); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t slot = FindEntry(key);
        value = slot < 0 ? TValue{} : table_.entriesValue[slot];
        return slot >= 0;
    }

    bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }

    bool ContainsValue(const TValue& value) const {
        for (std::int32_t slot = 0; slot < table_.count; ++slot) {
            if (IsLive(slot) && table_.entriesValue[slot] == value) return true;
        }
        return false;
    }

    bool Remove(const TKey& key) {
        RequirePresent(key, "key");
        if (table_.buckets.empty()) return false;
        const std::int32_t hash = HashChains::HashOf(comparer_, key);
        const std::size_t bucket = HashChains::BucketOf(table_, hash);
        std::int32_t previous = -1;
        for (std::int32_t slot = table_.buckets[bucket]; slot >= 0;
             previous = slot, slot = table_.entriesNext[slot]) {
            if (table_.entriesHashCode[slot] != hash || !comparer_.Equals(table_.entriesKey[slot], key))
                continue;
            if (previous < 0)
                table_.buckets[bucket] = table_.entriesNext[slot];
            else
                table_.entriesNext[previous] = table_.entriesNext[slot];
            table_.entriesHashCode[slot] = -1;
            table_.entriesNext[slot] = table_.freeList;
            table_.entriesKey[slot] = TKey{};
            table_.entriesValue[slot] = TValue{};
            table_.freeList = slot;
            ++table_.freeCount;
            ++version_;
            return true;
        }
        return false;
    }

    void Clear() {
        if (table_.count == 0) return;
        HashChains::Clear(table_);
        table_.freeCount = 0;
        table_.freeList = -1;
        ++version_;
    }

    // Rebuilds the table with capacity exactly Count(), pairs in their slot order. Running enumerators
    // stay valid, as the pairs are the same; they find their place again in the new layout.
    void TrimExcess() {
        SerializableDictionary trimmed(Count(), CapacityRule::Exact, comparer_);
        for (std::int32_t slot = 0; slot < table_.count; ++slot) {
            if (IsLive(slot)) trimmed.Add(table_.entriesKey[slot], table_.entriesValue[slot]);
        }
        table_ = std::move(trimmed.table_);
        ++layout_;
    }

    std::int32_t Count() const { return table_.count - table_.freeCount; }
    const TComparer& Comparer() const { return comparer_; }

    const KeyCollection& Keys() const {
        if (!keys_) keys_ = std::make_unique<KeyCollection>(this);
        return *keys_;
    }
    const ValueCollection& Values() const {
        if (!values_) values_ = std::make_unique<ValueCollection>(this);
        return *values_;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>(GetEnumerator()); }
    EnumeratorEnd end() const { return {}; }

    // The dictionary as a collection of pairs: a pair is held when its key is present with an equal value.
    void Add(const Pair& pair) { Add(pair.Key, pair.Value); }
    bool Contains(const Pair& pair) const {
        const std::int32_t slot = FindEntry(pair.Key);
        return slot >= 0 && table_.entriesValue[slot] == pair.Value;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.Key); }
    bool IsReadOnly() const { return false; }
    void CopyTo(std::span<Pair> array, std::int32_t index) const { CopyLive<TakePair>(array, index); }

    // The stored fields, as the serialiser writes them.
    const Stored& Store() const { return table_; }

    // The lock that callers sharing the dictionary between threads agree on (the dictionary itself never
    // takes it). Made on first request; racing first requests all get the one that was installed.
    std::mutex& SyncRoot() const {
        std::shared_ptr<std::mutex> installed = _syncRoot.load();
        if (!installed) {
            auto fresh = std::make_shared<std::mutex>();
            if (_syncRoot.compare_exchange_strong(installed, fresh)) installed = std::move(fresh);
        }
        return *installed;
    }

  protected:
    SerializableDictionary() : SerializableDictionary(0) {}
    explicit SerializableDictionary(std::int32_t initialCapacity, TComparer comparer = {})
        : SerializableDictionary(initialCapacity, CapacityRule::TablePrime, std::move(comparer)) {}

    // Takes over a stored table as it stands, after checking that it is whole (CorruptTableException).
    explicit SerializableDictionary(Stored stored, TComparer comparer = {}) : comparer_(std::move(comparer)) {
        StoredTableCheck::Check(stored);
        table_ = std::move(stored);
    }

  private:
    enum class InsertMode { Add, Overwrite };
    enum class CapacityRule { TablePrime, Exact };

    SerializableDictionary(std::int32_t capacity, CapacityRule rule, TComparer comparer)
        : comparer_(std::move(comparer)) {
        Initialize(capacity, rule);
    }

    void Initialize(std::int32_t capacity, CapacityRule rule) {
        HashChains::MakeEmpty(table_,
                              rule == CapacityRule::Exact ? capacity : HashHelpers::GetPrime(capacity));
        table_.freeCount = 0;
        table_.freeList = -1;
    }

    // A moved-from dictionary is left as an empty table of capacity 0, which is a valid table.
    void Forget() {
        table_ = Stored{};
        ++version_;
    }

    bool IsLive(std::int32_t slot) const { return table_.entriesHashCode[slot] >= 0; }
    std::int32_t FindEntry(const TKey& key) const {
        RequirePresent(key, "key");
        return HashChains::Find(table_, comparer_, key);
    }

    void Insert(const TKey& key, TValue value, InsertMode mode) {
        RequirePresent(key, "key");
        if (table_.buckets.empty()) Initialize(0, CapacityRule::TablePrime);
        if (const std::int32_t found = HashChains::Find(table_, comparer_, key); found >= 0) {
            if (mode == InsertMode::Add) throw ArgumentException(SR::Argument_AddingDuplicate);
            table_.entriesValue[found] = std::move(value);
            ++version_;
            return;
        }
        // Freed slots are reused newest first, before the table grows.
        const bool reuse = table_.freeCount > 0;
        if (!reuse && table_.count == static_cast<std::int32_t>(table_.buckets.size())) {
            HashChains::Grow(table_, HashHelpers::ExpandPrime(table_.count));
        }
        const std::int32_t slot = reuse ? table_.freeList : table_.count;
        table_.entriesKey[slot] = key;
        table_.entriesValue[slot] = std::move(value);
        if (reuse) {
            table_.freeList = table_.entriesNext[slot];
            --table_.freeCount;
        } else {
            ++table_.count;
        }
        HashChains::Link(table_, slot, HashChains::HashOf(comparer_, key));
        ++version_;
    }

    template <typename TTake, typename TItem>
    void CopyLive(std::span<TItem> array, std::int32_t index) const {
        CopyBounds::Check(array.size(), index, Count());
        for (std::int32_t slot = 0; slot < table_.count; ++slot) {
            if (IsLive(slot)) array[index++] = TTake::From(table_, slot);
        }
    }

    struct TakePair {
        static Pair From(const Stored& table, std::int32_t slot) {
            return {table.entriesKey[slot], table.entriesValue[slot]};
        }
    };
    struct TakeKey {
        static constexpr const char* kChangeRefused = SR::NotSupported_KeyCollectionSet;
        static const TKey& From(const Stored& table, std::int32_t slot) { return table.entriesKey[slot]; }
        static bool Contains(const SerializableDictionary& dictionary, const TKey& key) {
            return dictionary.ContainsKey(key);
        }
    };
    struct TakeValue {
        static constexpr const char* kChangeRefused = SR::NotSupported_ValueCollectionSet;
        static const TValue& From(const Stored& table, std::int32_t slot) { return table.entriesValue[slot]; }
        static bool Contains(const SerializableDictionary& dictionary, const TValue& value) {
            return dictionary.ContainsValue(value);
        }
    };

    // Walks the slots from 0 to count - 1, skipping freed ones. Any change to the dictionary since the
    // enumerator was made (version) fails its next step or restart. A compaction changes no pair but
    // closes the freed slots up, so the walk then resumes after the pairs it has handed out.
    template <typename TItem, typename TTake>
    class SlotEnumerator {
      public:
        bool MoveNext() {
            CheckVersion();
            if (layout_ != dictionary_->layout_) {
                layout_ = dictionary_->layout_;
                if (!finished_) index_ = yielded_;
            }
            const Stored& table = dictionary_->table_;
            while (index_ < table.count) {
                const std::int32_t slot = static_cast<std::int32_t>(index_++);
                if (table.entriesHashCode[slot] < 0) continue;
                current_ = TTake::From(table, slot);
                ++yielded_;
                return true;
            }
            Finish();
            return false;
        }

        // Unchecked: before the first step and after the last it is the empty item.
        const TItem& Current() const { return current_; }

        // Checked: refuses to answer before the first step or after the last.
        const TItem& CheckedCurrent() const {
            if (index_ == 0 || finished_) {
                throw InvalidOperationException(SR::InvalidOperation_EnumOpCantHappen);
            }
            return current_;
        }
        const TKey& Key() const requires std::is_same_v<TItem, Pair> { return CheckedCurrent().Key; }
        const TValue& Value() const requires std::is_same_v<TItem, Pair> { return CheckedCurrent().Value; }
        // The current pair with its types erased; checked as the key and the value are.
        DictionaryEntry Entry() const requires std::is_same_v<TItem, Pair> {
            const Pair& pair = CheckedCurrent();
            return DictionaryEntry{pair.Key, pair.Value};
        }

        void Reset() {
            CheckVersion();
            index_ = 0;
            yielded_ = 0;
            finished_ = false;
            current_ = TItem{};
        }

      private:
        friend class SerializableDictionary;

        explicit SlotEnumerator(const SerializableDictionary* dictionary)
            : dictionary_(dictionary), version_(dictionary->version_), layout_(dictionary->layout_) {}

        void CheckVersion() const {
            if (version_ != dictionary_->version_) {
                throw InvalidOperationException(SR::InvalidOperation_EnumFailedVersion);
            }
        }
        void Finish() {
            index_ = std::int64_t{dictionary_->table_.count} + 1;
            finished_ = true;
            current_ = TItem{};
        }

        const SerializableDictionary* dictionary_;
        std::uint32_t version_;
        std::uint32_t layout_;
        std::int64_t index_ = 0;
        std::int64_t yielded_ = 0;
        bool finished_ = false;
        TItem current_{};
    };

    // A read-only live view of the keys or the values: it keeps nothing of its own.
    template <typename TItem, typename TTake>
    class SlotView {
      public:
        using Enumerator = SlotEnumerator<TItem, TTake>;

        explicit SlotView(const SerializableDictionary* dictionary) : dictionary_(dictionary) {
            if (dictionary == nullptr) throw ArgumentNullException("dictionary");
        }

        std::int32_t Count() const { return dictionary_->Count(); }
        bool IsReadOnly() const { return true; }
        [[noreturn]] void Add(const TItem&) const { throw NotSupportedException(TTake::kChangeRefused); }
        [[noreturn]] bool Remove(const TItem&) const { throw NotSupportedException(TTake::kChangeRefused); }
        [[noreturn]] void Clear() const { throw NotSupportedException(TTake::kChangeRefused); }
        bool Contains(const TItem& item) const { return TTake::Contains(*dictionary_, item); }
        void CopyTo(std::span<TItem> array, std::int32_t index) const {
            dictionary_->template CopyLive<TTake>(array, index);
        }
        // Into elements of any type, with the same tests.
        void CopyTo(std::span<std::any> array, std::int32_t index) const
            requires(!std::is_same_v<TItem, std::any>) {
            dictionary_->template CopyLive<TTake>(array, index);
        }
        bool IsSynchronized() const { return false; }
        std::mutex& SyncRoot() const { return dictionary_->SyncRoot(); }

        Enumerator GetEnumerator() const { return Enumerator(dictionary_); }
        EnumeratorIterator<Enumerator> begin() const {
            return EnumeratorIterator<Enumerator>(GetEnumerator());
        }
        EnumeratorEnd end() const { return {}; }

      private:
        const SerializableDictionary* dictionary_;
    };

    Stored table_;
    TComparer comparer_;
    // Counts changes for the enumerators only; never stored, so 0 after loading.
    std::uint32_t version_ = 0;
    // Counts compactions, which move pairs without changing them.
    std::uint32_t layout_ = 0;
    mutable std::unique_ptr<KeyCollection> keys_;
    mutable std::unique_ptr<ValueCollection> values_;
    mutable std::atomic<std::shared_ptr<std::mutex>> _syncRoot;
};

}  // namespace com::quenby::loomcraft
