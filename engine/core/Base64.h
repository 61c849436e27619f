#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard alphabet, '=' padding, no line breaks on output. Decoding skips white space (a save file
// edited by hand may end with a line break) and rejects everything else that is not canonical Base64.
class Base64 {
  public:
    static std::string Encode(std::span<const unsigned char> bytes);
    static std::string Encode(std::string_view bytes);
    static std::optional<std::vector<unsigned char>> Decode(std::string_view text);
};

}  // namespace engine
