/*
 * Packs a payload into one block of bytes that carries its own length and checksum, and unpacks it
 * again. Build writes the header and then the payload; Parse reads the same fixed offsets back, so
 * a layout change in one needs the same change in the other. Bad input comes back as a problem
 * text beside an empty payload.
 */
#include "framework/prefs/XPrefsRecord.h"

#include <fmt/format.h>

#include "framework/prefs/CRC32.h"

namespace com::quenby::loomcraft {
namespace {

constexpr std::string_view kMagicSave = "SAVE";
constexpr std::string_view kMagicData = "DATA";

// Lowest byte first: 300 is 0x012C and goes out as 2C 01 00 00. The unsigned copy keeps the shifts
// free of sign bits, so -1 gives four FF bytes.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    // Starts at the highest byte, so each step pushes the earlier ones up: 2C 01 00 00 runs
    // through 0, 0, 1 and ends at 0x012C, which is 300.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

bool HasMagic(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view magic) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset, magic.size()) == magic;
}

}  // namespace

std::vector<std::uint8_t> XPrefsRecord::Build(std::string_view payload, std::int32_t crc) {
    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + payload.size());
    out.insert(out.end(), kMagicSave.begin(), kMagicSave.end());
    out.insert(out.end(), kMagicData.begin(), kMagicData.end());
    PutInt32(out, crc);
    PutInt32(out, static_cast<std::int32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

XPrefsRecord::Parsed XPrefsRecord::Parse(std::span<const std::uint8_t> bytes) {
    // HasMagic and ReadInt32 check no bounds themselves, so this test must come first: it covers
    // offsets 0 to 15. Exactly 16 bytes pass and leave an empty payload.
    if (bytes.size() < HeaderSize) return {"", fmt::format("too short ({} bytes)", bytes.size())};
    if (!HasMagic(bytes, 0, kMagicSave) || !HasMagic(bytes, 4, kMagicData)) return {"", "foreign magic"};
    const std::int32_t storedCrc = ReadInt32(bytes, 8);
    const std::int32_t length = ReadInt32(bytes, 12);
    const std::size_t available = bytes.size() - HeaderSize;
    // Tested before the cast to size_t, where -1 would turn into a huge number and be reported as
    // a truncated record instead.
    if (length < 0) return {"", fmt::format("negative length {}", length)};
    if (static_cast<std::size_t>(length) > available) {
        return {"", fmt::format("truncated: length {} but {} payload bytes", length, available)};
    }
    // Bytes past the stated length are ignored: 20 bytes with length 3 have 4 available, and the
    // last one is neither checksummed nor returned.
    const auto payload = bytes.subspan(HeaderSize, static_cast<std::size_t>(length));
    if (CRC32::Compute(payload) != storedCrc) return {"", "checksum mismatch"};
    return {std::string(reinterpret_cast<const char*>(payload.data()), payload.size()), ""};
}

}  // namespace com::quenby::loomcraft
