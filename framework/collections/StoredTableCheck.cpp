/*
 * Refuses a loaded hash table by throwing at the first inconsistency found in its index arrays;
 * nothing is repaired. The shape check has to run first, because the later walks test indexes
 * against count alone and rely on count fitting every array. Dictionaries and lookups share one
 * chain walk, which marks each slot it reaches. The dictionary check then carries those marks into
 * its free list, so no slot can be both live and free.
 */
#include "framework/collections/StoredTableCheck.h"

#include <string>
#include <vector>

#include "framework/collections/CorruptTableException.h"
#include "framework/collections/HashHelpers.h"

namespace com::quenby::loomcraft {
namespace {

enum class ChainOrder { Any, NewestFirst };

[[noreturn]] void Refuse(const std::string& reason) {
    throw CorruptTableException("stored table refused: " + reason);
}

bool InSlots(std::int32_t index, std::int32_t count) {
    return index >= 0 && index < count;
}

// Walks every bucket's chain, marking the slots it reaches; a slot reached twice means a loop or two
// chains sharing a tail. Answers how many slots the chains hold.
std::int32_t WalkChains(std::span<const std::int32_t> buckets, std::int32_t count,
                        std::span<const std::int32_t> hashes, std::span<const std::int32_t> nexts,
                        ChainOrder order, std::vector<bool>& seen) {
    const auto capacity = static_cast<std::int64_t>(buckets.size());
    std::int32_t linked = 0;
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        // Starts at count, which is above every valid slot, so the chain's head passes the order
        // test. Later pairs take higher slots, so newest first means strictly falling indexes.
        std::int32_t previous = count;
        for (std::int32_t slot = buckets[bucket]; slot != -1; slot = nexts[slot]) {
            // Must come before the reads of seen, hashes and nexts, which all use slot as an
            // index.
            if (!InSlots(slot, count))
                Refuse("chain index " + std::to_string(slot) + " outside the slots in use");
            if (seen[slot]) Refuse("slot " + std::to_string(slot) + " is reached twice");
            if (order == ChainOrder::NewestFirst && slot >= previous) Refuse("chain not newest first");
            if (hashes[slot] < 0) Refuse("freed slot " + std::to_string(slot) + " on a chain");
            // With capacity 7, a stored hash of 23 belongs to bucket 2. Negative hashes are
            // refused above, so the remainder is a valid bucket number.
            if (hashes[slot] % capacity != static_cast<std::int64_t>(bucket)) {
                Refuse("slot " + std::to_string(slot) + " on the wrong chain");
            }
            seen[slot] = true;
            previous = slot;
            ++linked;
        }
    }
    return linked;
}

}  // namespace

void StoredTableCheck::CheckShape(std::size_t capacity, std::int32_t count, EntrySizes sizes) {
    if (sizes.hashes != capacity || sizes.nexts != capacity || sizes.keys != capacity ||
        sizes.values != capacity) {
        Refuse("array lengths disagree");
    }
    if (capacity > static_cast<std::size_t>(HashHelpers::MaxPrimeArrayLength)) Refuse("capacity too large");
    if (count < 0 || static_cast<std::size_t>(count) > capacity) Refuse("count outside the capacity");
}

void StoredTableCheck::CheckDictionary(std::span<const std::int32_t> buckets, std::int32_t count,
                                       std::span<const std::int32_t> hashes,
                                       std::span<const std::int32_t> nexts, std::int32_t freeCount,
                                       std::int32_t freeList) {
    if (freeCount < 0 || freeCount > count) Refuse("free count outside the slots in use");
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    std::int32_t live = 0;
    for (std::int32_t slot = 0; slot < count; ++slot) {
        if (hashes[slot] < -1) Refuse("bad stored hash in slot " + std::to_string(slot));
        if (hashes[slot] >= 0) ++live;
    }
    if (live != count - freeCount) Refuse("free count disagrees with the freed slots");
    // The walk refuses freed and repeated slots, so an equal total proves that each live slot is
    // linked exactly once.
    if (WalkChains(buckets, count, hashes, nexts, ChainOrder::Any, seen) != live)
        Refuse("a live slot is on no chain");

    std::int32_t onFreeList = 0;
    // Every live slot is already marked, so a free list that runs into one, or loops, is refused.
    // With freeCount 0 only a freeList of -1 passes.
    for (std::int32_t slot = freeList; slot != -1; slot = nexts[slot]) {
        if (!InSlots(slot, count))
            Refuse("free list index " + std::to_string(slot) + " outside the slots in use");
        if (seen[slot]) Refuse("slot " + std::to_string(slot) + " is reached twice");
        seen[slot] = true;
        ++onFreeList;
    }
    if (onFreeList != freeCount) Refuse("free list length disagrees with the free count");
}

void StoredTableCheck::CheckLookup(std::span<const std::int32_t> buckets, std::int32_t count,
                                   std::span<const std::int32_t> hashes,
                                   std::span<const std::int32_t> nexts) {
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    // A lookup frees no slots, so its chains must hold all count pairs.
    if (WalkChains(buckets, count, hashes, nexts, ChainOrder::NewestFirst, seen) != count) {
        Refuse("a pair is on no chain");
    }
}

}  // namespace com::quenby::loomcraft
