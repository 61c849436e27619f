#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

// Sound data decoded for one backend (a mixer chunk for the device); clips own it.
class AudioSound {
  public:
    virtual ~AudioSound() = default;
};

// Where audio sources make noise. The engine keeps every source's play state itself; a backend only
// mirrors starts, stops, pauses and volumes onto real voices, or onto nothing.
class AudioBackend {
  public:
    using Voice = std::int64_t;
    static constexpr Voice kNoVoice = -1;

    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Null when this backend plays nothing or cannot decode the bytes.
    virtual std::unique_ptr<AudioSound> Decode(std::span<const std::uint8_t> bytes) = 0;
    virtual Voice Start(const AudioSound* sound, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
};

}  // namespace engine
