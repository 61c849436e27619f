#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// What a PNG or JPEG file says about itself in its first bytes, read without decoding anything.
struct PictureHeader {
    ImageFormat format = ImageFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // None, with the reason, when the bytes are not the start of a PNG or a JPEG that names its size.
    static std::optional<PictureHeader> Read(std::span<const std::uint8_t> bytes, std::string& problem);
};

}  // namespace engine
