#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "framework/collections/ItemText.h"
#include "framework/collections/StableEqualityComparer.h"

namespace com::quenby::loomcraft {

// A stored record of two, three or four items, set at creation and never changed. A subclass fixes the
// item types. Equality is item by item; the hash combines the items' stable hashes, so a tuple can key
// a stored dictionary. Compared as objects (by address), two tuples are the same only when they are one.
template <typename... TItems>
class SerializableTuple {
    static_assert(sizeof...(TItems) >= 2 && sizeof...(TItems) <= 4, "a tuple holds two to four items");

  public:
    virtual ~SerializableTuple() = default;

    const auto& Item1() const { return std::get<0>(items_); }
    const auto& Item2() const { return std::get<1>(items_); }
    const auto& Item3() const requires(sizeof...(TItems) >= 3) { return std::get<2>(items_); }
    const auto& Item4() const requires(sizeof...(TItems) >= 4) { return std::get<3>(items_); }

    // Virtual in this order: the hash, the text form, the typed equality.
    virtual std::int32_t GetHashCode() const {
        // 32-bit arithmetic that wraps, as the stored hashes were made.
        const auto h = ItemHashes(std::index_sequence_for<TItems...>{});
        constexpr std::uint32_t k = 33;
        const std::uint32_t pair = (h[0] * k) ^ h[1];
        if constexpr (sizeof...(TItems) == 2) {
            return static_cast<std::int32_t>(pair);
        } else if constexpr (sizeof...(TItems) == 3) {
            return static_cast<std::int32_t>((pair * k) ^ h[2]);
        } else {
            // Not the three-item rule carried one step on: the third item is weighted on its own.
            return static_cast<std::int32_t>((pair * k) ^ (h[2] * k) ^ h[3]);
        }
    }

    virtual std::string ToString() const {
        std::string text = "(";
        std::apply(
            [&text](const auto&... item) {
                std::size_t index = 0;
                ((text += (index++ == 0 ? "" : ", ") + ItemText::Of(item)), ...);
            },
            items_);
        return text + ")";
    }

    // Item by item, stopping at the first difference.
    virtual bool Equals(const SerializableTuple& other) const {
        return std::apply(
            [&other](const auto&... mine) {
                return std::apply([&](const auto&... theirs) { return (ItemsEqual(mine, theirs) && ...); },
                                  other.items_);
            },
            items_);
    }

  protected:
    SerializableTuple() = default;
    explicit SerializableTuple(TItems... items) : items_(std::move(items)...) {}

  private:
    template <std::size_t... I>
    std::array<std::uint32_t, sizeof...(TItems)> ItemHashes(std::index_sequence<I...>) const {
        return {
            static_cast<std::uint32_t>(StableEqualityComparer<TItems>{}.GetHashCode(std::get<I>(items_)))...};
    }

    template <typename T>
    static bool ItemsEqual(const T& a, const T& b) {
        return StableEqualityComparer<T>{}.Equals(a, b);
    }

    std::tuple<TItems...> items_;
};

}  // namespace com::quenby::loomcraft
