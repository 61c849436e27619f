#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// 8-bit RGBA rows to PNG bytes. Screenshots are written often and looked at, not archived, so the
// encoder takes zlib's fastest level, filters each row against the one above (flat UI colour then
// packs into long runs), and leaves the alpha channel out when every pixel is opaque.
class PngWriter {
  public:
    struct Pixels {
        const std::uint8_t* rows = nullptr;  // the top row first, RGBA bytes
        int width = 0;
        int height = 0;
        int pitch = 0;  // bytes from one row to the next
    };
    // None when zlib fails or the picture is empty.
    static std::optional<std::string> Encode(const Pixels& pixels);
};

}  // namespace engine
