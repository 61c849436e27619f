#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

// Writes mono 16-bit PCM WAV files, the plainest form every decoder reads.
class WavWriter {
  public:
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace soundgen
