#pragma once

#include "framework/collections/StoredChains.h"

namespace com::quenby::loomcraft {

// A lookup's stored state: pairs fill slots 0 to count - 1 in insertion order, and no slot is ever
// freed, so the chains are all there is.
template <typename TKey, typename TElement>
using StoredLookup = StoredChains<TKey, TElement>;

}  // namespace com::quenby::loomcraft
