#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace com::quenby::loomcraft {

// 32-bit FNV-1a. Stored tables keep the hashes they were built with, so the hash of a key must be the
// same in every build, on every machine and in every run: no seeded or library-defined hash will do.
class Fnv1a {
  public:
    static constexpr std::uint32_t kOffsetBasis = 2166136261u;
    static constexpr std::uint32_t kPrime = 16777619u;

    static constexpr std::uint32_t Hash(std::string_view bytes, std::uint32_t hash = kOffsetBasis) {
        for (const char byte : bytes) {
            hash ^= static_cast<std::uint8_t>(byte);
            hash *= kPrime;
        }
        return hash;
    }

    // An integer's bytes, least significant first, whatever the machine's byte order.
    static constexpr std::uint32_t HashLittleEndian(std::uint64_t value, std::size_t size,
                                                    std::uint32_t hash = kOffsetBasis) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<std::uint8_t>(value >> (8 * i));
            hash *= kPrime;
        }
        return hash;
    }
};

}  // namespace com::quenby::loomcraft
