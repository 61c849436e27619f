#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/collections/Fnv1a.h"

namespace com::quenby::loomcraft {

// A record that brings its own stable hash and equality (the serialisable tuples do).
template <typename T>
concept SelfHashing = requires(const T& a, const T& b) {
    { a.GetHashCode() } -> std::convertible_to<std::int32_t>;
    { a.Equals(b) } -> std::convertible_to<bool>;
};

// The default key equality of the collections: FNV-1a over the key's bytes, so a stored table finds its
// keys again in any later run. Numbers hash their little-endian bytes, strings their characters.
template <typename T>
struct StableEqualityComparer {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || SelfHashing<T>,
                  "give the collection a key equality for this type");

    std::int32_t GetHashCode(const T& value) const {
        if constexpr (SelfHashing<T>) {
            return value.GetHashCode();
        } else if constexpr (std::is_floating_point_v<T>) {
            // -0.0 and 0.0 are equal, so they must hash alike.
            const T normalised = value == T{} ? T{} : value;
            if constexpr (sizeof(T) == 4)
                return HashBits(std::bit_cast<std::uint32_t>(normalised), 4);
            else
                return HashBits(std::bit_cast<std::uint64_t>(normalised), 8);
        } else {
            return HashBits(static_cast<std::uint64_t>(value), sizeof(T));
        }
    }

    bool Equals(const T& a, const T& b) const {
        if constexpr (SelfHashing<T>)
            return a.Equals(b);
        else
            return a == b;
    }

  private:
    static std::int32_t HashBits(std::uint64_t bits, std::size_t size) {
        return static_cast<std::int32_t>(Fnv1a::HashLittleEndian(bits, size));
    }
};

template <>
struct StableEqualityComparer<std::string> {
    std::int32_t GetHashCode(std::string_view value) const {
        return static_cast<std::int32_t>(Fnv1a::Hash(value));
    }
    bool Equals(std::string_view a, std::string_view b) const { return a == b; }
};

// An absent optional hashes to 0 and equals only another absent one.
template <typename T>
struct StableEqualityComparer<std::optional<T>> {
    std::int32_t GetHashCode(const std::optional<T>& value) const {
        return value ? StableEqualityComparer<T>{}.GetHashCode(*value) : 0;
    }
    bool Equals(const std::optional<T>& a, const std::optional<T>& b) const {
        if (!a || !b) return a.has_value() == b.has_value();
        return StableEqualityComparer<T>{}.Equals(*a, *b);
    }
};

}  // namespace com::quenby::loomcraft
