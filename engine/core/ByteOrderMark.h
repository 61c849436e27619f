#pragma once

#include <string_view>

namespace engine {

// U+FEFF in UTF-8, which some editors and Java writers put at the start (or end) of a text file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text without the byte-order marks at either end.
constexpr std::string_view WithoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    while (text.ends_with(kUtf8ByteOrderMark))
        text.remove_suffix(kUtf8ByteOrderMark.size());
    return text;
}

}  // namespace engine
