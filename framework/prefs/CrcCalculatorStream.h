#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>

#include "framework/prefs/CRC32.h"

namespace com::quenby::loomcraft {

// Passes reads and writes through to another stream while keeping the CRC-32 of every byte that
// went by, optionally reading no further than a given number of bytes. It only moves forward: its
// position is the count of bytes seen, and asking for its length or moving it throws.
class CrcCalculatorStream {
  public:
    explicit CrcCalculatorStream(std::iostream& stream) : mInner(stream) {}
    CrcCalculatorStream(std::iostream& stream, std::int64_t length) : mInner(stream), mLengthLimit(length) {}

    std::int32_t Crc() const { return mCrc.Crc32Result(); }
    std::int64_t TotalBytesSlurped() const { return mCrc.TotalBytesRead(); }

    // Bytes read into the front of `buffer`: fewer than asked at the end of the stream or of the limit.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(std::span<const std::uint8_t> bytes);
    void Flush();

    bool CanRead() const;
    bool CanSeek() const;
    bool CanWrite() const;

    std::int64_t Position() const { return TotalBytesSlurped(); }
    [[noreturn]] std::int64_t Length() const;
    [[noreturn]] void SetPosition(std::int64_t position);
    [[noreturn]] std::int64_t Seek(std::int64_t offset, std::ios_base::seekdir origin);
    [[noreturn]] void SetLength(std::int64_t length);

  private:
    std::iostream& mInner;
    std::optional<std::int64_t> mLengthLimit;
    CRC32 mCrc;
};

}  // namespace com::quenby::loomcraft
