/*
 * Wraps a stream so that a CRC-32 and a byte count build up as data passes. Read and Write feed
 * the same CRC32 object, so the checksum, the position and the room left under the limit count
 * both directions together. Asking the length, setting it or moving the position ends in
 * NotImplemented, which throws std::logic_error.
 */
#include "framework/prefs/CrcCalculatorStream.h"

#include <algorithm>
#include <istream>
#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {
namespace {

[[noreturn]] void NotImplemented(const char* what) {
    throw std::logic_error(std::string("CrcCalculatorStream: ") + what + " is not implemented");
}

}  // namespace

std::size_t CrcCalculatorStream::Read(std::span<std::uint8_t> buffer) {
    std::size_t wanted = buffer.size();
    if (mLengthLimit) {
        // With a limit of 10 and 8 bytes already seen, a 4-byte request shrinks to 2; the max with
        // 0 keeps an overshoot, which writes can cause, from turning into a huge unsigned size.
        const std::int64_t left = std::max<std::int64_t>(*mLengthLimit - TotalBytesSlurped(), 0);
        wanted = std::min(wanted, static_cast<std::size_t>(left));
    }
    if (wanted == 0) return 0;
    mInner.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(wanted));
    const auto count = static_cast<std::size_t>(mInner.gcount());
    // The end of the inner stream is an answer (0 bytes), not a broken stream for later calls.
    if (mInner.eof() && !mInner.bad()) mInner.clear();
    // Only the bytes that arrived are summed, not the untouched rest of the buffer.
    mCrc.SlurpBlock(buffer.first(count));
    return count;
}

void CrcCalculatorStream::Write(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    mCrc.SlurpBlock(bytes);
    mInner.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void CrcCalculatorStream::Flush() {
    mInner.flush();
}

bool CrcCalculatorStream::CanRead() const {
    return mInner.rdbuf() != nullptr && !mInner.bad();
}

bool CrcCalculatorStream::CanWrite() const {
    return mInner.rdbuf() != nullptr && !mInner.bad();
}

bool CrcCalculatorStream::CanSeek() const {
    std::streambuf* buffer = mInner.rdbuf();
    if (buffer == nullptr) return false;
    // Moving by 0 from the current place asks for the position without changing it; a buffer that
    // cannot seek answers -1.
    const auto failed = std::streambuf::pos_type(std::streambuf::off_type(-1));
    return buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in) != failed ||
           buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::out) != failed;
}

std::int64_t CrcCalculatorStream::Length() const {
    NotImplemented("asking the length");
}

void CrcCalculatorStream::SetPosition(std::int64_t) {
    NotImplemented("setting the position");
}

std::int64_t CrcCalculatorStream::Seek(std::int64_t, std::ios_base::seekdir) {
    NotImplemented("seeking");
}

void CrcCalculatorStream::SetLength(std::int64_t) {
    NotImplemented("setting the length");
}

}  // namespace com::quenby::loomcraft
