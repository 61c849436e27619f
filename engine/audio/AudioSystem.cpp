/*
 * Keeps one process-wide audio state and lets the frame loop drive it. Sources register themselves
 * when enabled; the first one installs an AfterLateUpdate hook that advances the registered
 * sources by unscaled time, and a reset hook for the master volume. Sources reach the device
 * through backend(), so exchanging that object switches between silence and sound.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    bool device = false;
    bool hooksInstalled = false;
    // Set by an explicit choice, OpenDevice or UseSilent, so that InstallHooks does not override
    // it.
    bool deviceTried = false;
    float masterVolume = 1.0f;
    // Not owned: a source takes itself out in OnDisable and OnDestroy.
    std::vector<AudioSource*> sources;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

AudioBackend& AudioSystem::backend() {
    return *Get().backend;
}

bool AudioSystem::OpenDevice() {
    State& state = Get();
    state.deviceTried = true;
    if (state.device) return true;
    auto mixer = MixerAudioBackend::Open();
    if (!mixer) return false;
    state.backend = std::move(mixer);
    state.device = true;
    Log::Info("Audio: playing through the sound device");
    return true;
}

void AudioSystem::UseSilent() {
    State& state = Get();
    state.deviceTried = true;
    // The voices belong to the old backend, so they are stopped before it is replaced.
    for (AudioSource* source : state.sources)
        source->Stop();
    state.backend = std::make_unique<SilentAudioBackend>();
    state.device = false;
}

bool AudioSystem::deviceOpen() {
    return Get().device;
}

float AudioSystem::masterVolume() {
    return Get().masterVolume;
}

void AudioSystem::SetMasterVolume(float volume) {
    Get().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSystem::ApplyVolumes() {
    for (AudioSource* source : Get().sources)
        source->ApplyVolume();
}

void AudioSystem::Register(AudioSource& source) {
    InstallHooks();
    auto& sources = Get().sources;
    // A source listed twice would advance at double speed, so registering again changes nothing.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    auto& sources = Get().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

void AudioSystem::Update(float unscaledSeconds) {
    // A copy: nothing here should add or remove sources, but a source must never be skipped if one does.
    // Kept between frames, so a frame makes no new list.
    static std::vector<AudioSource*> sources;
    sources.assign(Get().sources.begin(), Get().sources.end());
    for (AudioSource* source : sources)
        source->Advance(unscaledSeconds);
}

void AudioSystem::InstallHooks() {
    State& state = Get();
    if (state.hooksInstalled) return;
    // Not set back later: Engine::Reset keeps the hooks, and a second set would advance each
    // source twice per frame.
    state.hooksInstalled = true;
    // With a window up the player expects sound; headless runs never start SDL video and stay silent.
    if (!state.deviceTried && SDL_WasInit(SDL_INIT_VIDEO) != 0) OpenDevice();
    Engine::AddHook(FramePhase::AfterLateUpdate, [] { Update(Time::unscaledDeltaTime()); });
    Engine::AddResetHook([] { Get().masterVolume = 1.0f; });
}

}  // namespace engine
