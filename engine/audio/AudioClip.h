#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFileInfo.h"

namespace engine {

// A loaded sound: its name (the file name without extension), its length, and the sound data of the
// backend in use. Clips are shared: a service keeps them, sources point at them.
class AudioClip {
  public:
    // Null, after a log line, when the bytes are not a WAV or Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);

    // "Audio/SE/Btn": the first of <root>/Audio/SE/Btn.wav or .ogg over the asset roots. A missing clip
    // is logged and yields null.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Every clip of a folder ("Audio/BGM"), one per name, sorted by name; a clip in an earlier root
    // hides one of the same name in a later root.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);

    // Searched in order: the assets folder (Resources::AssetDir), then the clips generated at build time.
    static std::vector<std::filesystem::path> DefaultRoots();
    // Tests point the search elsewhere; an empty list goes back to the default roots.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static std::vector<std::filesystem::path> roots();

    const std::string& name() const { return name_; }
    float length() const { return info_.length(); }
    int channels() const { return info_.channels; }
    int frequency() const { return info_.sampleRate; }
    std::int64_t samples() const { return info_.frames; }
    const AudioSound* sound() const { return sound_.get(); }

  private:
    AudioClip(std::string name, AudioFileInfo info, std::unique_ptr<AudioSound> sound);
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path);

    std::string name_;
    AudioFileInfo info_;
    std::unique_ptr<AudioSound> sound_;
};

}  // namespace engine
