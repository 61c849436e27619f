#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

namespace com::quenby::loomcraft {

// The zlib / IEEE 802.3 CRC-32 of everything fed to it so far. The result is handled as a signed
// int32 because that is how the preference file stores it.
class CRC32 {
  public:
    static constexpr std::size_t BufferSize = 8192;

    static std::int32_t Compute(std::span<const std::uint8_t> bytes);
    static std::int32_t Compute(std::string_view text);

    void SlurpBlock(std::span<const std::uint8_t> block);
    // Feeds the rest of the stream, one block at a time, and answers the result.
    std::int32_t GetCrc32(std::istream& input);

    std::int32_t Crc32Result() const { return static_cast<std::int32_t>(mRegister); }
    std::int64_t TotalBytesRead() const { return mTotalBytesRead; }

  private:
    std::uint32_t mRegister = 0;
    std::int64_t mTotalBytesRead = 0;
};

}  // namespace com::quenby::loomcraft
