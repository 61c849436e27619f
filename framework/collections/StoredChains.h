#pragma once

#include <cstdint>
#include <vector>

namespace com::quenby::loomcraft {

// The chained hash table that both stored collections are made of, in the order the serialiser writes
// it. Each entry is spread over one index of the four entry arrays; buckets[b] heads the chain of the
// entries whose stored hash modulo the capacity is b.
template <typename TKey, typename TValue>
struct StoredChains {
    std::vector<std::int32_t> buckets;
    std::int32_t count = 0;
    std::vector<std::int32_t> entriesHashCode;
    std::vector<std::int32_t> entriesNext;
    std::vector<TKey> entriesKey;
    std::vector<TValue> entriesValue;

    bool operator==(const StoredChains&) const = default;
};

}  // namespace com::quenby::loomcraft
