/*
 * Plays sounds on a fixed set of SDL_mixer channels. Decode turns a clip's bytes into a chunk, and
 * Start puts it on a free channel and returns a voice. The other calls turn that voice back into
 * its channel through ChannelOf and do nothing if a later start has taken the channel. A backend
 * exists only once Open has the device, and the destructor gives it back.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

class MixerSound final : public AudioSound {
  public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
};

int MixerVolume(float volume) {
    // Clamped because Mix_Volume takes a negative value as a query and changes nothing. A volume
    // of 0.3 gives 38.4 of 128, rounded to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("Audio: no audio system ({}), playing silently", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(fmt::format("Audio: no audio device ({}), playing silently", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->starts_.assign(kChannels, 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSound> MixerAudioBackend::Decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close rw, also when loading fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning(fmt::format("Audio: cannot decode a clip ({})", Mix_GetError()));
        return nullptr;
    }
    return std::make_unique<MixerSound>(chunk);
}

AudioBackend::Voice MixerAudioBackend::Start(const AudioSound* sound, bool loop, float volume) {
    const auto* mixerSound = dynamic_cast<const MixerSound*>(sound);
    // Also taken for a null sound, since the cast of null is null.
    if (!mixerSound) return kNoVoice;
    const int channel = Mix_PlayChannel(-1, mixerSound->chunk(), loop ? -1 : 0);
    // Negative when, for example, all channels are busy; the sound is then not played.
    if (channel < 0 || channel >= static_cast<int>(starts_.size())) return kNoVoice;
    Mix_Volume(channel, MixerVolume(volume));
    const std::int64_t start = nextStart_++;
    starts_[static_cast<std::size_t>(channel)] = start;
    // Start 5 on channel 3 gives 5 * 32 + 3 = 163; ChannelOf gets back 163 % 32 = 3 and 163 / 32 =
    // 5. Starts count from 1, so no voice handed out matches a slot holding 0.
    return start * kChannels + channel;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    if (voice < 0) return -1;
    const auto channel = static_cast<int>(voice % kChannels);
    if (channel >= static_cast<int>(starts_.size())) return -1;
    return starts_[static_cast<std::size_t>(channel)] == voice / kChannels ? channel : -1;
}

void MixerAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Forgets the owner, so a second Stop with this voice finds no channel.
    starts_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::Pause(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace engine
