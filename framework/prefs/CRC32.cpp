/*
 * Computes zlib's CRC-32 over bytes, text or a stream, all through SlurpBlock, which carries the
 * register from block to block so that the way the input is split does not change the result.
 */
#include "framework/prefs/CRC32.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace com::quenby::loomcraft {

std::int32_t CRC32::Compute(std::span<const std::uint8_t> bytes) {
    CRC32 crc;
    crc.SlurpBlock(bytes);
    return crc.Crc32Result();
}

std::int32_t CRC32::Compute(std::string_view text) {
    return Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void CRC32::SlurpBlock(std::span<const std::uint8_t> block) {
    // zlib takes a uInt length, so very large blocks go through in slices.
    while (!block.empty()) {
        const std::size_t slice = std::min<std::size_t>(block.size(), 1u << 30);
        mRegister = static_cast<std::uint32_t>(::crc32(mRegister, block.data(), static_cast<uInt>(slice)));
        mTotalBytesRead += static_cast<std::int64_t>(slice);
        block = block.subspan(slice);
    }
}

std::int32_t CRC32::GetCrc32(std::istream& input) {
    std::array<char, BufferSize> buffer{};
    // The last read usually falls short and fails, yet its bytes still count through gcount: 10000
    // bytes arrive as 8192 and then 1808.
    while (input.read(buffer.data(), buffer.size()) || input.gcount() > 0) {
        const auto count = static_cast<std::size_t>(input.gcount());
        SlurpBlock(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), count));
    }
    return Crc32Result();
}

}  // namespace com::quenby::loomcraft
