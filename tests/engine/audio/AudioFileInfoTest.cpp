/*
 * Builds small WAV and Ogg files in memory and checks what AudioFileInfo reads from their headers.
 * Put and Put32 append text and numbers, and Wav and OggPage put them together in file order.
 * Because the bytes are made by hand, a test can claim more data than it holds or spoil a single
 * field.
 */
#include "engine/audio/AudioFileInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void Put(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Writes the lowest byte first, as both formats need: 22050 is 0x5622, so width 2 gives 22 and
// then 56. The width may be at most 8, the size of the value.
void Put32(std::vector<std::uint8_t>& out, std::uint64_t v, int width = 4) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A 16-bit WAV header that claims `claimedFrames` and carries `actualFrames`; a LIST chunk of odd
// size sits before the data, as editors write it.
std::vector<std::uint8_t> Wav(int channels, int rate, int claimedFrames, int actualFrames) {
    std::vector<std::uint8_t> bytes;
    Put(bytes, "RIFF");
    // The overall size stays zero, so these tests require a reader that does not rely on it.
    Put32(bytes, 0);
    Put(bytes, "WAVEfmt ");
    // The format fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    Put32(bytes, 16);
    Put32(bytes, 1, 2);
    Put32(bytes, static_cast<std::uint64_t>(channels), 2);
    Put32(bytes, static_cast<std::uint64_t>(rate));
    Put32(bytes, static_cast<std::uint64_t>(rate * channels * 2));
    Put32(bytes, static_cast<std::uint64_t>(channels * 2), 2);
    Put32(bytes, 16, 2);
    Put(bytes, "LIST");
    // The size 3 leaves out the pad byte, since RIFF chunks start at even offsets. A reader that
    // did not skip it would look for the data chunk one byte early.
    Put32(bytes, 3);
    Put(bytes, "abc");
    bytes.push_back(0);  // pad byte
    Put(bytes, "data");
    Put32(bytes, static_cast<std::uint64_t>(claimedFrames * channels * 2));
    bytes.resize(bytes.size() + static_cast<std::size_t>(actualFrames * channels * 2), 0);
    return bytes;
}

std::vector<std::uint8_t> OggPage(std::uint64_t granule, std::string_view packet) {
    std::vector<std::uint8_t> page;
    Put(page, "OggS");
    page.push_back(0);  // version
    page.push_back(0);  // flags
    Put32(page, granule, 8);
    Put32(page, 1);  // serial
    Put32(page, 0);  // sequence
    Put32(page, 0);  // checksum (not checked)
    page.push_back(1);
    // A single length byte describes the packet, so it must stay under 255 bytes; 255 would mean
    // that the packet goes on.
    page.push_back(static_cast<std::uint8_t>(packet.size()));
    Put(page, packet);
    return page;
}

std::vector<std::uint8_t> Ogg(int channels, int rate, std::uint64_t frames) {
    // The hex escape ends before the v, which is not a hex digit. With the fields below, the
    // header comes to 7 + 4 + 1 + 4 + 15 = 30 bytes.
    std::string id = "\x01vorbis";
    id.append(4, '\0');
    id.push_back(static_cast<char>(channels));
    for (int i = 0; i < 4; ++i)
        id.push_back(static_cast<char>((rate >> (8 * i)) & 0xFF));
    id.append(15, '\0');
    auto bytes = OggPage(0, id);
    // The last page's granule carries the total number of frames, so 88200 at 44100 per second
    // reads as 2 s.
    auto last = OggPage(frames, "audio");
    bytes.insert(bytes.end(), last.begin(), last.end());
    return bytes;
}

}  // namespace

TEST(AudioFileInfo, WavLengthComesFromItsDataChunk) {
    // 44100 frames at 22050 per second are 2 s; the second channel must not double that.
    const auto info = engine::AudioFileInfo::Read(Wav(2, 22050, 44100, 44100));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, engine::AudioFileInfo::Format::Wav);
    EXPECT_EQ(info->channels, 2);
    EXPECT_FLOAT_EQ(info->length(), 2.0f);
}

TEST(AudioFileInfo, TruncatedWavCountsOnlyTheFramesItHolds) {
    // The header claims a million frames but 1000 bytes follow, which is 500 frames of two bytes.
    const auto info = engine::AudioFileInfo::Read(Wav(1, 1000, 1'000'000, 500));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 500);
}

TEST(AudioFileInfo, OggLengthComesFromTheLastGranule) {
    const auto info = engine::AudioFileInfo::Read(Ogg(1, 44100, 88200));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, engine::AudioFileInfo::Format::OggVorbis);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_FLOAT_EQ(info->length(), 2.0f);
}

TEST(AudioFileInfo, RejectsWhatIsNotAudio) {
    auto noFormat = Wav(1, 8000, 10, 10);
    // Offset 12 is the f of "fmt ", after three fields of four bytes. The chunk becomes an unknown
    // one, and the data has no format.
    noFormat[12] = 'x';  // the fmt chunk is gone
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},       {'R', 'I', 'F', 'F'}, std::vector<std::uint8_t>(64, 0xFF),
        noFormat, Wav(0, 8000, 10, 10), OggPage(0, "not a vorbis header at all"),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(engine::AudioFileInfo::Read(cases[i])) << "case " << i;
    }
}
