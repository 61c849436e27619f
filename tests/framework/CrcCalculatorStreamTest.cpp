/*
 * Wraps string streams in CrcCalculatorStream and checks that bytes pass through unchanged in both
 * directions while the checksum and position keep up. CRC32::Compute over the same text serves as
 * the reference for most checksums. A limit given at construction ends reading early, and the
 * operations for length and moving throw.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/prefs/CRC32.h"
#include "framework/prefs/CrcCalculatorStream.h"

using com::quenby::loomcraft::CRC32;
using com::quenby::loomcraft::CrcCalculatorStream;

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(CrcCalculatorStreamTest, ReadsPassThroughAndAreChecksummed) {
    std::stringstream inner("123456789");
    CrcCalculatorStream stream(inner);
    std::array<std::uint8_t, 4> buffer{};
    std::string seen;
    // The reads return 4, 4 and 1 bytes, then 0 ends the loop. Only count bytes are appended,
    // because after the short read the buffer still holds old bytes behind the new one.
    while (const std::size_t count = stream.Read(buffer))
        seen.append(reinterpret_cast<const char*>(buffer.data()), count);
    EXPECT_EQ(seen, "123456789");
    EXPECT_EQ(static_cast<std::uint32_t>(stream.Crc()), 0xCBF43926u);
    EXPECT_EQ(stream.Position(), 9);
    EXPECT_EQ(stream.Read(buffer), 0u) << "the end stays the end";
}

TEST(CrcCalculatorStreamTest, LengthLimitStopsReadingThere) {
    std::stringstream inner("123456789");
    CrcCalculatorStream stream(inner, 4);
    // The buffer is larger than the limit, so it is the limit of 4 that cuts the first read short.
    std::array<std::uint8_t, 16> buffer{};
    EXPECT_EQ(stream.Read(buffer), 4u);
    EXPECT_EQ(stream.Read(buffer), 0u);
    EXPECT_EQ(stream.Crc(), CRC32::Compute("1234"));
    EXPECT_EQ(stream.TotalBytesSlurped(), 4);
    std::string rest;
    inner >> rest;
    EXPECT_EQ(rest, "56789") << "the inner stream is left just past the limit";
}

TEST(CrcCalculatorStreamTest, WritesPassThroughAndAreChecksummed) {
    std::stringstream inner;
    CrcCalculatorStream stream(inner);
    stream.Write(BytesOf("SAVE"));
    stream.Write(BytesOf("DATA"));
    stream.Flush();
    EXPECT_EQ(inner.str(), "SAVEDATA");
    // Two writes must give the checksum of the joined text, so the running value carries over
    // between calls.
    EXPECT_EQ(stream.Crc(), CRC32::Compute("SAVEDATA"));
    EXPECT_EQ(stream.Position(), 8);
    EXPECT_TRUE(stream.CanWrite());
    EXPECT_TRUE(stream.CanRead());
    EXPECT_TRUE(stream.CanSeek()) << "a string stream can seek, so the wrapper says so";
}

TEST(CrcCalculatorStreamTest, LengthAndMovingAreRefused) {
    std::stringstream inner("abc");
    CrcCalculatorStream stream(inner);
    EXPECT_THROW((void)stream.Length(), std::logic_error);
    EXPECT_THROW(stream.SetPosition(1), std::logic_error);
    // Refused even though CanSeek is true for a string stream, so callers cannot take CanSeek as a
    // promise that Seek works.
    EXPECT_THROW((void)stream.Seek(1, std::ios_base::beg), std::logic_error);
    EXPECT_THROW(stream.SetLength(1), std::logic_error);
}

}  // namespace
