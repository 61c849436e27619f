#pragma once

#include <any>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/collections/ArgumentNullException.h"

namespace com::quenby::loomcraft {

// Whether a key or value is "absent": an empty optional, a null pointer, an empty any. Plain values
// (numbers, strings, records) are never absent.
template <typename T>
struct Absence {
    static constexpr bool CanBeAbsent = std::is_pointer_v<T> || std::is_null_pointer_v<T>;
    static constexpr bool IsAbsent(const T& value) {
        if constexpr (CanBeAbsent) return value == nullptr;
        (void)value;
        return false;
    }
};

template <typename T>
struct Absence<std::optional<T>> {
    static constexpr bool CanBeAbsent = true;
    static constexpr bool IsAbsent(const std::optional<T>& value) { return !value.has_value(); }
};

template <typename T>
struct Absence<std::shared_ptr<T>> {
    static constexpr bool CanBeAbsent = true;
    static bool IsAbsent(const std::shared_ptr<T>& value) { return value == nullptr; }
};

template <>
struct Absence<std::any> {
    static constexpr bool CanBeAbsent = true;
    static bool IsAbsent(const std::any& value) { return !value.has_value(); }
};

template <typename T>
constexpr bool IsAbsent(const T& value) {
    return Absence<T>::IsAbsent(value);
}

// Refuses an absent argument by its name (ArgumentNullException).
template <typename T>
void RequirePresent(const T& value, const char* name) {
    if (IsAbsent(value)) throw ArgumentNullException(name);
}

}  // namespace com::quenby::loomcraft
