#include "framework/collections/HashHelpers.h"

#include <algorithm>
#include <array>

#include "framework/collections/ArgumentException.h"
#include "framework/collections/SR.h"

namespace com::quenby::loomcraft {
namespace {

constexpr std::size_t kPrimeCount = 104;
constexpr std::int64_t kLargestGrownPrime = 2050765853;

constexpr bool IsPrime(std::int64_t candidate) {
    if (candidate < 2) return false;
    if (candidate % 2 == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

// A prime p with p - 1 a multiple of 101 would make every hash stepping by 101 land on few buckets.
constexpr bool IsTablePrime(std::int64_t candidate) {
    return (candidate - 1) % 101 != 0 && IsPrime(candidate);
}

// The smallest table prime at least 1.2 times the previous one (5p >= 6 prev keeps it exact).
constexpr std::int64_t NextTablePrime(std::int64_t previous) {
    std::int64_t candidate = (6 * previous + 4) / 5;
    while (!IsTablePrime(candidate))
        ++candidate;
    return candidate;
}

constexpr std::array<std::int32_t, kPrimeCount> MakePrimes() {
    std::array<std::int32_t, kPrimeCount> primes{};
    primes[0] = 3;
    primes[1] = 7;
    std::size_t filled = 2;
    while (primes[filled - 1] < kLargestGrownPrime) {
        primes[filled] = static_cast<std::int32_t>(NextTablePrime(primes[filled - 1]));
        ++filled;
    }
    primes[filled] = HashHelpers::MaxPrimeArrayLength;
    return primes;
}

constexpr std::array<std::int32_t, kPrimeCount> kPrimes = MakePrimes();

static_assert(kPrimes[kPrimeCount - 2] == kLargestGrownPrime, "the grown primes end at 2,050,765,853");
static_assert(kPrimes[kPrimeCount - 1] == HashHelpers::MaxPrimeArrayLength);

}  // namespace

std::span<const std::int32_t> HashHelpers::Primes() {
    return kPrimes;
}

std::int32_t HashHelpers::GetPrime(std::int32_t min) {
    if (min < 0) throw ArgumentException(SR::Arg_HTCapacityOverflow);
    const auto* found = std::lower_bound(kPrimes.begin(), kPrimes.end(), min);
    return found == kPrimes.end() ? min : *found;
}

std::int32_t HashHelpers::GetMinPrime() {
    return kPrimes.front();
}

std::int32_t HashHelpers::ExpandPrime(std::int32_t oldSize) {
    // Doubling in 32 bits on purpose: a wrapped size reads as a huge unsigned one and caps at the maximum.
    const std::uint32_t doubled = 2u * static_cast<std::uint32_t>(oldSize);
    if (doubled > static_cast<std::uint32_t>(MaxPrimeArrayLength) && oldSize < MaxPrimeArrayLength) {
        return MaxPrimeArrayLength;
    }
    return GetPrime(static_cast<std::int32_t>(doubled));
}

}  // namespace com::quenby::loomcraft
