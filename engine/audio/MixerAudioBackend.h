#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device through SDL_mixer. A voice is a mixer channel plus the number of the start that
// took it, so a stale voice never stops a sound that has since reused its channel.
class MixerAudioBackend final : public AudioBackend {
  public:
    // Null (after a log line) when no device opens.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    std::string_view name() const override { return "SDL_mixer"; }
    std::unique_ptr<AudioSound> Decode(std::span<const std::uint8_t> bytes) override;
    Voice Start(const AudioSound* sound, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;

  private:
    MixerAudioBackend() = default;
    // The channel of a voice that still owns it, else -1.
    int ChannelOf(Voice voice) const;

    std::vector<std::int64_t> starts_;  // per channel: number of the start that owns it
    std::int64_t nextStart_ = 1;
};

}  // namespace engine
