#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/collections/StoredChains.h"

namespace com::quenby::loomcraft {

// The table work that the dictionary and the lookup share: making, growing, clearing and walking the
// chains of a stored table.
class HashChains {
  public:
    // The key's hash with the sign bit cleared: stored hashes are never negative (-1 marks a freed slot).
    template <typename TComparer, typename TKey>
    static std::int32_t HashOf(const TComparer& comparer, const TKey& key) {
        return comparer.GetHashCode(key) & 0x7FFFFFFF;
    }

    template <typename TKey, typename TValue>
    static std::size_t BucketOf(const StoredChains<TKey, TValue>& table, std::int32_t hash) {
        return static_cast<std::size_t>(hash) % table.buckets.size();
    }

    // Every bucket empty, every slot unused.
    template <typename TKey, typename TValue>
    static void MakeEmpty(StoredChains<TKey, TValue>& table, std::int32_t capacity) {
        StoredChains<TKey, TValue> fresh;
        fresh.buckets.assign(capacity, -1);
        fresh.entriesHashCode.assign(capacity, 0);
        fresh.entriesNext.assign(capacity, -1);
        fresh.entriesKey.resize(capacity);
        fresh.entriesValue.resize(capacity);
        table = std::move(fresh);
    }

    // Empties every bucket and zeroes the slots below count; the capacity stays.
    template <typename TKey, typename TValue>
    static void Clear(StoredChains<TKey, TValue>& table) {
        std::fill(table.buckets.begin(), table.buckets.end(), -1);
        std::fill_n(table.entriesHashCode.begin(), table.count, 0);
        std::fill_n(table.entriesNext.begin(), table.count, 0);
        std::fill_n(table.entriesKey.begin(), table.count, TKey{});
        std::fill_n(table.entriesValue.begin(), table.count, TValue{});
        table.count = 0;
    }

    // The table at newSize with the slots below count copied and relinked in ascending order, built aside
    // so that a failed growth leaves the old table in place. Freed slots keep their free-list links.
    template <typename TKey, typename TValue>
    static void Grow(StoredChains<TKey, TValue>& table, std::int32_t newSize) {
        StoredChains<TKey, TValue> grown;
        MakeEmpty(grown, newSize);
        std::copy_n(table.entriesHashCode.begin(), table.count, grown.entriesHashCode.begin());
        std::copy_n(table.entriesNext.begin(), table.count, grown.entriesNext.begin());
        std::copy_n(table.entriesKey.begin(), table.count, grown.entriesKey.begin());
        std::copy_n(table.entriesValue.begin(), table.count, grown.entriesValue.begin());
        grown.count = table.count;
        for (std::int32_t slot = 0; slot < grown.count; ++slot) {
            const std::int32_t hash = grown.entriesHashCode[slot];
            if (hash < 0) continue;
            const std::size_t bucket = BucketOf(grown, hash);
            grown.entriesNext[slot] = grown.buckets[bucket];
            grown.buckets[bucket] = slot;
        }
        table = std::move(grown);
    }

    // The newest slot of the key's chain holding the key, or -1. A table of capacity 0 holds nothing.
    template <typename TComparer, typename TKey, typename TValue>
    static std::int32_t Find(const StoredChains<TKey, TValue>& table, const TComparer& comparer,
                             const TKey& key) {
        if (table.buckets.empty()) return -1;
        const std::int32_t hash = HashOf(comparer, key);
        return Walk(table, comparer, key, hash, table.buckets[BucketOf(table, hash)]);
    }

    // The next older slot after `slot` along its chain holding the key, or -1.
    template <typename TComparer, typename TKey, typename TValue>
    static std::int32_t FindNext(const StoredChains<TKey, TValue>& table, const TComparer& comparer,
                                 const TKey& key, std::int32_t slot) {
        return Walk(table, comparer, key, HashOf(comparer, key), table.entriesNext[slot]);
    }

    // Puts a filled slot in front of its bucket's chain.
    template <typename TKey, typename TValue>
    static void Link(StoredChains<TKey, TValue>& table, std::int32_t slot, std::int32_t hash) {
        const std::size_t bucket = BucketOf(table, hash);
        table.entriesHashCode[slot] = hash;
        table.entriesNext[slot] = table.buckets[bucket];
        table.buckets[bucket] = slot;
    }

  private:
    template <typename TComparer, typename TKey, typename TValue>
    static std::int32_t Walk(const StoredChains<TKey, TValue>& table, const TComparer& comparer,
                             const TKey& key, std::int32_t hash, std::int32_t slot) {
        for (; slot >= 0; slot = table.entriesNext[slot]) {
            // Stored key first, sought key second: a comparer may care about the order.
            if (table.entriesHashCode[slot] == hash && comparer.Equals(table.entriesKey[slot], key))
                return slot;
        }
        return -1;
    }
};

}  // namespace com::quenby::loomcraft
