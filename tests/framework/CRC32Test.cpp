/*
 * Checks CRC32 against a known value, then checks that streamed and piecewise input give the same
 * result as one call over the whole text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/prefs/CRC32.h"

using com::quenby::loomcraft::CRC32;

TEST(CRC32Test, CheckValueOfTheStandardTestString) {
    EXPECT_EQ(static_cast<std::uint32_t>(CRC32::Compute("123456789")), 0xCBF43926u);
    EXPECT_EQ(CRC32::Compute(""), 0);
}

TEST(CRC32Test, StreamAcrossSeveralBlocksMatchesOneShotAndCountsBytes) {
    std::string text;
    // Three full buffers and a tail of 17 bytes, so the last read is a short one.
    for (int i = 0; i < 3 * static_cast<int>(CRC32::BufferSize) + 17; ++i)
        text.push_back(static_cast<char>(i * 31));
    std::istringstream stream(text);
    CRC32 crc;
    EXPECT_EQ(crc.GetCrc32(stream), CRC32::Compute(text));
    EXPECT_EQ(crc.TotalBytesRead(), static_cast<std::int64_t>(text.size()));
}

TEST(CRC32Test, RunningRegisterOverPiecesEqualsTheWhole) {
    const std::string whole = "SAVEDATA payload in pieces";
    CRC32 crc;
    // The text has 26 characters, so the last piece is a single byte.
    for (std::size_t i = 0; i < whole.size(); i += 5) {
        const std::string piece = whole.substr(i, 5);
        crc.SlurpBlock(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
    }
    EXPECT_EQ(crc.Crc32Result(), CRC32::Compute(whole));
}
