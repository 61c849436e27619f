#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/collections/Absence.h"
#include "framework/collections/EnumeratorIterator.h"
#include "framework/collections/HashChains.h"
#include "framework/collections/HashHelpers.h"
#include "framework/collections/IndexOutOfRangeException.h"
#include "framework/collections/InvalidOperationException.h"
#include "framework/collections/NotSupportedException.h"
#include "framework/collections/SR.h"
#include "framework/collections/StableEqualityComparer.h"
#include "framework/collections/StoredLookup.h"
#include "framework/collections/StoredTableCheck.h"

namespace com::quenby::loomcraft {

// An append-only multimap whose whole table is its stored form. A key may hold many values; pairs are
// never removed one by one, only cleared all together, so there is no free list. Like the dictionary it
// is used as loaded, so key hashes come from TComparer's stable hash. Only subclasses create one.
template <typename TKey, typename TElement, typename TComparer = StableEqualityComparer<TKey>>
class SerializableLookup {
  public:
    // The capacity table and the error texts, as the collection's own.
    using HashHelpers = loomcraft::HashHelpers;
    using SR = loomcraft::SR;

  public:
    using Stored = StoredLookup<TKey, TElement>;
    class LookupCollection;
    class SnapshotEnumerator;
    class Grouping;
    class GroupingEnumerator;

    virtual ~SerializableLookup() = default;
    SerializableLookup(const SerializableLookup&) = default;
    SerializableLookup& operator=(const SerializableLookup& other) {
        if (this == &other) return *this;
        table_ = other.table_;
        comparer_ = other.comparer_;
        ++version_;
        return *this;
    }

    // Appends the pair, also when the key or the very pair is held already.
    void Add(const TKey& key, TElement value) {
        RequirePresent(key, "key");
        if (table_.buckets.empty()) Initialize(0, CapacityRule::TablePrime);
        if (table_.count == static_cast<std::int32_t>(table_.buckets.size())) {
            HashChains::Grow(table_, HashHelpers::ExpandPrime(table_.count));
        }
        const std::int32_t slot = table_.count;
        table_.entriesKey[slot] = key;
        table_.entriesValue[slot] = std::move(value);
        ++table_.count;
        HashChains::Link(table_, slot, HashChains::HashOf(comparer_, key));
        ++version_;
    }

    // A snapshot of the key's values, oldest first; empty for a missing key.
    LookupCollection Item(const TKey& key) const {
        std::vector<std::int32_t> indexes = FindEntries(key);
        std::reverse(indexes.begin(), indexes.end());
        return LookupCollection(this, key, std::move(indexes));
    }

    bool Contains(const TKey& key) const { return FindEntry(key) >= 0; }

    // The key's newest value.
    bool TryGetValue(const TKey& key, TElement& value) const {
        const std::int32_t slot = FindEntry(key);
        value = slot < 0 ? TElement{} : table_.entriesValue[slot];
        return slot >= 0;
    }

    // The number of pairs, not of distinct keys.
    std::int32_t Count() const { return table_.count; }
    const TComparer& Comparer() const { return comparer_; }

    void Clear() {
        if (table_.count == 0) return;
        HashChains::Clear(table_);
        ++version_;
    }

    // Rebuilds the table with capacity exactly Count(), the pairs grouped by key (keys in order of first
    // insertion, each key's values oldest first), so every answer stays the same; snapshots made before
    // find their pairs again in the new layout.
    void TrimExcess() {
        SerializableLookup trimmed(Count(), CapacityRule::Exact, comparer_);
        std::vector<std::int32_t> order;
        order.reserve(table_.count);
        for (const Grouping& grouping : *this) {
            const std::vector<std::int32_t> newestFirst = FindEntries(grouping.Key());
            order.insert(order.end(), newestFirst.rbegin(), newestFirst.rend());
        }
        for (const std::int32_t slot : order)
            trimmed.Add(table_.entriesKey[slot], table_.entriesValue[slot]);
        table_ = std::move(trimmed.table_);
        ++layout_;
    }

    // The groupings: one per distinct key, in the order of each key's first insertion.
    GroupingEnumerator GetEnumerator() const { return GroupingEnumerator(this); }
    EnumeratorIterator<GroupingEnumerator> begin() const {
        return EnumeratorIterator<GroupingEnumerator>(GetEnumerator());
    }
    EnumeratorEnd end() const { return {}; }

    // The stored fields, as the serialiser writes them.
    const Stored& Store() const { return table_; }

    // The values of one key as they were when the snapshot was made. Once the lookup changes, reading
    // the snapshot fails; its Count stays that of the snapshot.
    class LookupCollection {
      public:
        using Enumerator = SnapshotEnumerator;

        std::int32_t Count() const { return static_cast<std::int32_t>(indexes_.size()); }
        bool IsReadOnly() const { return true; }
        [[noreturn]] void Add(const TElement&) const { throw NotSupportedException(); }
        [[noreturn]] bool Remove(const TElement&) const { throw NotSupportedException(); }
        [[noreturn]] void Clear() const { throw NotSupportedException(); }

        bool Contains(const TElement& item) const {
            for (std::size_t position = 0; position < indexes_.size(); ++position) {
                if (ValueAt(position) == item) return true;
            }
            return false;
        }

        // Writes the values oldest first from arrayIndex on. A place outside the array fails there with
        // IndexOutOfRangeException; the places before it stay written.
        void CopyTo(std::span<TElement> array, std::int32_t arrayIndex) const {
            CheckVersion();
            for (std::size_t position = 0; position < indexes_.size(); ++position) {
                const std::int64_t place = std::int64_t{arrayIndex} + static_cast<std::int64_t>(position);
                if (place < 0 || place >= static_cast<std::int64_t>(array.size()))
                    throw IndexOutOfRangeException();
                array[static_cast<std::size_t>(place)] = ValueAt(position);
            }
        }

        Enumerator GetEnumerator() const { return Enumerator(*this); }
        EnumeratorIterator<Enumerator> begin() const {
            return EnumeratorIterator<Enumerator>(GetEnumerator());
        }
        EnumeratorEnd end() const { return {}; }

      private:
        friend class SerializableLookup;
        friend class SnapshotEnumerator;

        LookupCollection(const SerializableLookup* lookup, TKey key, std::vector<std::int32_t> indexes)
            : lookup_(lookup),
              version_(lookup->version_),
              layout_(lookup->layout_),
              key_(std::move(key)),
              indexes_(std::move(indexes)) {}

        void CheckVersion() const {
            if (version_ != lookup_->version_)
                throw InvalidOperationException(SR::InvalidOperation_EnumFailedVersion);
        }
        const TElement& ValueAt(std::size_t position) const {
            CheckVersion();
            if (layout_ != lookup_->layout_) {
                // Compacted since: the same pairs, at other slots.
                indexes_ = lookup_->FindEntries(key_);
                std::reverse(indexes_.begin(), indexes_.end());
                layout_ = lookup_->layout_;
            }
            return lookup_->table_.entriesValue[indexes_[position]];
        }

        const SerializableLookup* lookup_;
        std::uint32_t version_;
        mutable std::uint32_t layout_;
        TKey key_;
        mutable std::vector<std::int32_t> indexes_;
    };

    // Steps through a snapshot, testing before every value that the lookup has not changed since.
    class SnapshotEnumerator {
      public:
        bool MoveNext() {
            if (position_ >= snapshot_.indexes_.size()) return false;
            current_ = snapshot_.ValueAt(position_++);
            return true;
        }
        const TElement& Current() const { return current_; }
        [[noreturn]] void Reset() { throw NotSupportedException(); }

      private:
        friend class LookupCollection;
        explicit SnapshotEnumerator(LookupCollection snapshot) : snapshot_(std::move(snapshot)) {}

        LookupCollection snapshot_;
        std::size_t position_ = 0;
        TElement current_{};
    };

    // One distinct key of the lookup. It keeps only the key, so it always shows the key's present values.
    class Grouping {
      public:
        const TKey& Key() const { return key_; }

        typename LookupCollection::Enumerator GetEnumerator() const {
            return lookup_->Item(key_).GetEnumerator();
        }
        EnumeratorIterator<typename LookupCollection::Enumerator> begin() const {
            return EnumeratorIterator<typename LookupCollection::Enumerator>(GetEnumerator());
        }
        EnumeratorEnd end() const { return {}; }

      private:
        friend class SerializableLookup;
        Grouping(const SerializableLookup* lookup, TKey key) : lookup_(lookup), key_(std::move(key)) {}

        const SerializableLookup* lookup_;
        TKey key_;
    };

    // Walks the keys of the slots in use, each key once. It makes no change test; it reads the live table.
    class GroupingEnumerator {
      public:
        bool MoveNext() {
            const Stored& table = lookup_->table_;
            while (index_ < table.count) {
                const TKey& key = table.entriesKey[index_++];
                if (!seen_.insert(key).second) continue;
                current_ = Grouping(lookup_, key);
                return true;
            }
            return false;
        }
        const Grouping& Current() const { return current_; }
        [[noreturn]] void Reset() { throw NotSupportedException(); }

      private:
        friend class SerializableLookup;

        struct KeyHash {
            const TComparer* comparer;
            std::size_t operator()(const TKey& key) const {
                return static_cast<std::uint32_t>(comparer->GetHashCode(key));
            }
        };
        struct KeyEquals {
            const TComparer* comparer;
            bool operator()(const TKey& a, const TKey& b) const { return comparer->Equals(a, b); }
        };

        explicit GroupingEnumerator(const SerializableLookup* lookup)
            : lookup_(lookup),
              seen_(0, KeyHash{&lookup->comparer_}, KeyEquals{&lookup->comparer_}),
              current_(lookup, TKey{}) {}

        const SerializableLookup* lookup_;
        std::int32_t index_ = 0;
        std::unordered_set<TKey, KeyHash, KeyEquals> seen_;
        Grouping current_;
    };

  protected:
    SerializableLookup() : SerializableLookup(0) {}
    explicit SerializableLookup(std::int32_t initialCapacity, TComparer comparer = {})
        : SerializableLookup(initialCapacity, CapacityRule::TablePrime, std::move(comparer)) {}

    // Takes over a stored table as it stands, after checking that it is whole (CorruptTableException).
    explicit SerializableLookup(Stored stored, TComparer comparer = {}) : comparer_(std::move(comparer)) {
        StoredTableCheck::Check(stored);
        table_ = std::move(stored);
    }

  private:
    enum class CapacityRule { TablePrime, Exact };

    SerializableLookup(std::int32_t capacity, CapacityRule rule, TComparer comparer)
        : comparer_(std::move(comparer)) {
        Initialize(capacity, rule);
    }

    void Initialize(std::int32_t capacity, CapacityRule rule) {
        HashChains::MakeEmpty(table_,
                              rule == CapacityRule::Exact ? capacity : HashHelpers::GetPrime(capacity));
    }

    std::int32_t FindEntry(const TKey& key) const {
        RequirePresent(key, "key");
        return HashChains::Find(table_, comparer_, key);
    }

    // Every slot of the key, newest first (chains run from the newest pair to the oldest).
    std::vector<std::int32_t> FindEntries(const TKey& key) const {
        std::vector<std::int32_t> slots;
        for (std::int32_t slot = FindEntry(key); slot >= 0;
             slot = HashChains::FindNext(table_, comparer_, key, slot)) {
            slots.push_back(slot);
        }
        return slots;
    }

    Stored table_;
    TComparer comparer_;
    // Counts changes for the snapshots only; never stored, so 0 after loading.
    std::uint32_t version_ = 0;
    // Counts compactions, which move pairs without changing them.
    std::uint32_t layout_ = 0;
};

}  // namespace com::quenby::loomcraft
