#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace com::quenby::loomcraft {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The text of one item of a record: strings as they are, numbers in their shortest exact form, an
// absent item as empty text, records by their own ToString.
struct ItemText {
    template <typename T>
    static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
            return error == std::errc{} ? std::string(buffer, end) : std::string{};
        } else if constexpr (std::is_enum_v<T>) {
            return Of(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (HasToString<T>) {
            return value.ToString();
        } else {
            static_assert(HasToString<T>, "give this item type a ToString");
        }
    }

    template <typename T>
    static std::string Of(const std::optional<T>& value) {
        return value ? Of(*value) : std::string{};
    }
};

}  // namespace com::quenby::loomcraft
