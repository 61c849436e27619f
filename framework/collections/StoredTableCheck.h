#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/collections/StoredDictionary.h"
#include "framework/collections/StoredLookup.h"

namespace com::quenby::loomcraft {

// Stored tables are used as loaded, without rehashing, so a damaged one would send a lookup outside its
// arrays or round a looping chain forever. These checks refuse such a table (CorruptTableException)
// before anything reads it.
class StoredTableCheck {
  public:
    template <typename TKey, typename TValue>
    static void Check(const StoredDictionary<TKey, TValue>& stored) {
        CheckShape(stored);
        CheckDictionary(stored.buckets, stored.count, stored.entriesHashCode, stored.entriesNext,
                        stored.freeCount, stored.freeList);
    }

    template <typename TKey, typename TElement>
    static void Check(const StoredLookup<TKey, TElement>& stored) {
        CheckShape(stored);
        CheckLookup(stored.buckets, stored.count, stored.entriesHashCode, stored.entriesNext);
    }

  private:
    struct EntrySizes {
        std::size_t hashes, nexts, keys, values;
    };

    template <typename TKey, typename TValue>
    static void CheckShape(const StoredChains<TKey, TValue>& stored) {
        CheckShape(stored.buckets.size(), stored.count,
                   {stored.entriesHashCode.size(), stored.entriesNext.size(), stored.entriesKey.size(),
                    stored.entriesValue.size()});
    }
    static void CheckShape(std::size_t capacity, std::int32_t count, EntrySizes sizes);
    static void CheckDictionary(std::span<const std::int32_t> buckets, std::int32_t count,
                                std::span<const std::int32_t> hashes, std::span<const std::int32_t> nexts,
                                std::int32_t freeCount, std::int32_t freeList);
    static void CheckLookup(std::span<const std::int32_t> buckets, std::int32_t count,
                            std::span<const std::int32_t> hashes, std::span<const std::int32_t> nexts);
};

}  // namespace com::quenby::loomcraft
