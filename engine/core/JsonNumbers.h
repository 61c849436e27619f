#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

// Numbers of a JSON document (any nlohmann::basic_json) read into a narrower type, or nothing when
// they do not fit it: a whole number beyond the type's range would wrap into another value, and a
// number beyond float's range would become infinity, which JSON cannot write back.

template <class T, class Json>
std::optional<T> WholeNumberAs(const Json& value) {
    // Unsigned first: a whole number above INT64_MAX would wrap if read as signed.
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (!std::in_range<T>(number)) return std::nullopt;
        return static_cast<T>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.template get<std::int64_t>();
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
}

// FLT_MAX plus half its last step: every double below it rounds to a finite float. The shortest text
// of FLT_MAX, 3.4028235e38, reads as a double a little above FLT_MAX itself.
inline constexpr double kFloatRoundsFinite = 0x1.ffffffp127;

template <class Json>
std::optional<float> FloatNumberOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.template get<double>();
    if (!(std::fabs(number) < kFloatRoundsFinite)) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace engine
