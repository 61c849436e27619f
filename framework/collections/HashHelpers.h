#pragma once

#include <cstdint>
#include <span>

namespace com::quenby::loomcraft {

// The capacities a hash table may take. Prime sizes spread the stored hashes over the buckets; the
// table roughly doubles on growth, so an insertion stays constant time on average.
class HashHelpers {
  public:
    // The largest capacity: the largest prime below the largest array length the runtime allows.
    static constexpr std::int32_t MaxPrimeArrayLength = 0x7FEFFFFD;

    // The 104 table primes, ascending, ending with MaxPrimeArrayLength.
    static std::span<const std::int32_t> Primes();

    // The first table prime not below min; beyond the table's end, min itself.
    // A negative min throws ArgumentException "Arg_HTCapacityOverflow".
    static std::int32_t GetPrime(std::int32_t min);
    static std::int32_t GetMinPrime();
    // The capacity that follows oldSize when a full table grows.
    static std::int32_t ExpandPrime(std::int32_t oldSize);
};

}  // namespace com::quenby::loomcraft
