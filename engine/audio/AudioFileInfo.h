#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// What a WAV or Ogg Vorbis file holds, read from its headers alone: enough to know a clip's length
// without an audio device (the silent backend times playback by it).
struct AudioFileInfo {
    enum class Format { Wav, OggVorbis };

    Format format = Format::Wav;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;

    float length() const { return sampleRate > 0 ? static_cast<float>(frames) / sampleRate : 0.0f; }

    // Empty when the bytes are neither a readable WAV nor an Ogg Vorbis stream.
    static std::optional<AudioFileInfo> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
