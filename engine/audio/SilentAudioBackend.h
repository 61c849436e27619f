#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// Headless runs and machines without a sound device: nothing is decoded or heard.
class SilentAudioBackend final : public AudioBackend {
  public:
    std::string_view name() const override { return "silent"; }
    std::unique_ptr<AudioSound> Decode(std::span<const std::uint8_t>) override { return nullptr; }
    Voice Start(const AudioSound*, bool, float) override { return kNoVoice; }
    void Stop(Voice) override {}
    void Pause(Voice) override {}
    void Resume(Voice) override {}
    void SetVolume(Voice, float) override {}
};

}  // namespace engine
