#include "engine/render/PictureHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = (value << 8) | bytes[at + i];
    return value;
}

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// The first chunk of a PNG is IHDR: length, "IHDR", width, height (big-endian).
std::optional<PictureHeader> ReadPng(std::span<const std::uint8_t> bytes, std::string& problem) {
    constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 4 + 4;
    constexpr std::string_view kIhdr = "IHDR";
    if (bytes.size() < kIhdrEnd || !std::equal(kIhdr.begin(), kIhdr.end(), bytes.begin() + 12)) {
        problem = "a PNG without its header chunk";
        return std::nullopt;
    }
    return PictureHeader{ImageFormat::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG's segments up to its frame header, which holds the height, then the width.
std::optional<PictureHeader> ReadJpeg(std::span<const std::uint8_t> bytes, std::string& problem) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) break;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // picture data or the end, and no size yet
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) break;
        if (IsStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) break;
            return PictureHeader{ImageFormat::Jpeg, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        at += 2 + length;
    }
    problem = "a JPEG that names no size before its picture data";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (IsPng(bytes)) return ReadPng(bytes, problem);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ReadJpeg(bytes, problem);
    problem = "neither PNG nor JPEG";
    return std::nullopt;
}

}  // namespace engine
