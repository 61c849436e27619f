/*
 * Works out channels, sample rate and length from the container structure, without decoding audio.
 * Read picks the parser by signature: the WAV one walks the chunks from the front, while the Ogg
 * one takes the format from the first page and the length from the last. Both use Has to test tags
 * within bounds and Le to read little-endian numbers.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

// Builds the value from the highest byte down: 44 AC 00 00 in hex becomes 0xAC44, or 44100. It
// does no bounds check, so callers must first make sure that at + width fits.
std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return v;
}

bool Has(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<AudioFileInfo> ReadWav(std::span<const std::uint8_t> bytes) {
    AudioFileInfo info;
    int bitsPerSample = 0;
    // Optional, so that a missing data chunk (rejected) differs from an empty one (a clip of zero
    // frames).
    std::optional<std::uint64_t> dataBytes;
    // Skips "RIFF", the 4-byte size and "WAVE"; the chunks start here.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Within the chunk body, channels sit at offset 2, the rate at 4 and bits per sample at
        // 14, so 16 bytes must be present.
        if (Has(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            info.channels = static_cast<int>(Le(bytes, body + 2, 2));
            info.sampleRate = static_cast<int>(Le(bytes, body + 4, 4));
            bitsPerSample = static_cast<int>(Le(bytes, body + 14, 2));
        } else if (Has(bytes, at, "data")) {
            // A file cut short still plays what it has.
            dataBytes = std::min<std::uint64_t>(size, bytes.size() - body);
            // The walk ends at the data, so the format chunk has to come before it; otherwise
            // channels stays 0 and the file is rejected below.
            break;
        }
        // A 5-byte chunk takes 6 bytes; without the pad byte the next header would be read one
        // byte early.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    // Bits round up to whole bytes: 16-bit stereo gives 2 * 2 = 4 bytes a frame, so 176,400 data
    // bytes are 44,100 frames.
    const int frameBytes = info.channels * ((bitsPerSample + 7) / 8);
    if (!dataBytes || info.sampleRate <= 0 || frameBytes <= 0) return std::nullopt;
    info.frames = static_cast<std::int64_t>(*dataBytes / static_cast<std::uint64_t>(frameBytes));
    return info;
}

// The first page carries the Vorbis identification header (channels, rate); the last page's granule
// position is the stream's length in frames.
std::optional<AudioFileInfo> ReadOgg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 28) return std::nullopt;
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header; the
    // first packet starts right after that table.
    const std::size_t segments = bytes[26];
    const std::size_t packet = 27 + segments;
    // The second test covers the reads below, which go up to packet + 15.
    if (!Has(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size()) return std::nullopt;
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::OggVorbis;
    info.channels = bytes[packet + 11];
    info.sampleRate = static_cast<int>(Le(bytes, packet + 12, 4));
    // Scans backwards, so the first match is the last page. Starting 14 bytes from the end keeps
    // the 8-byte granule read at offset 6 inside the buffer. The first page, at 0, is not
    // examined, so without a later page frames stays 0.
    for (std::size_t at = bytes.size() - 14; at > 0; --at) {
        // The version byte after the tag must be 0, which weeds out some chance matches inside the
        // audio data.
        if (!Has(bytes, at, "OggS") || bytes[at + 4] != 0) continue;
        const std::uint64_t granule =
            Le(bytes, at + 6, 4) | (static_cast<std::uint64_t>(Le(bytes, at + 10, 4)) << 32);
        info.frames = static_cast<std::int64_t>(std::min<std::uint64_t>(granule, INT64_MAX));
        break;
    }
    if (info.channels <= 0 || info.sampleRate <= 0) return std::nullopt;
    return info;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(std::span<const std::uint8_t> bytes) {
    if (Has(bytes, 0, "RIFF") && Has(bytes, 8, "WAVE")) return ReadWav(bytes);
    if (Has(bytes, 0, "OggS")) return ReadOgg(bytes);
    return std::nullopt;
}

}  // namespace engine
