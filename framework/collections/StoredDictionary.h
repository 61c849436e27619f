#pragma once

#include <cstdint>

#include "framework/collections/StoredChains.h"

namespace com::quenby::loomcraft {

// A dictionary's stored state: its chains, then its free list. A freed slot has hash -1 and its next
// is the next free slot; count is a high-water mark that freed slots stay under.
template <typename TKey, typename TValue>
struct StoredDictionary : StoredChains<TKey, TValue> {
    std::int32_t freeCount = 0;
    std::int32_t freeList = -1;

    bool operator==(const StoredDictionary&) const = default;
};

}  // namespace com::quenby::loomcraft
