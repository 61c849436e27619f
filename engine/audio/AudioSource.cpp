/*
 * Keeps two things in step: a play head that decides whether the source is playing, and a backend
 * voice that makes the sound. Each control changes the play head first, then brings the voice into
 * line. The voice may be kNoVoice, as with the silent backend, and the play head still runs. The
 * source is registered with AudioSystem from OnEnable until it is disabled or destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again returns early, so it does not cut off playback.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    SyncVoicePause();
}

// The mixer cannot change pitch; holding the voice while the pitch is 0 keeps sound and play head together.
void AudioSource::SyncVoicePause() {
    if (voice_ == AudioBackend::kNoVoice) return;
    // Two causes share one pause: unpausing at pitch 0 leaves the voice held until the pitch
    // changes too.
    const bool pause = !playback_.isPlaying() || pitch_ == 0.0f;
    if (pause == voicePaused_) return;
    voicePaused_ = pause;
    if (pause) {
        AudioSystem::backend().Pause(voice_);
    } else {
        AudioSystem::backend().Resume(voice_);
    }
}

float AudioSource::EffectiveVolume() const {
    return volume_ * AudioSystem::masterVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_ != AudioBackend::kNoVoice) AudioSystem::backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::StopVoice() {
    if (voice_ != AudioBackend::kNoVoice) AudioSystem::backend().Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
    // A new voice starts unpaused; a stale true here would make SyncVoicePause skip its first
    // pause.
    voicePaused_ = false;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning(fmt::format("AudioSource on {} has no clip to play", name()));
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(fmt::format("AudioSource on {} is disabled and cannot play", name()));
        return;
    }
    StopVoice();
    playback_.Play(clip_->length());
    voice_ = AudioSystem::backend().Start(clip_->sound(), loop_, EffectiveVolume());
    // At pitch 0 the new voice is paused at once.
    SyncVoicePause();
}

void AudioSource::Stop() {
    playback_.Stop();
    StopVoice();
}

void AudioSource::Pause() {
    if (!playback_.isPlaying()) return;
    playback_.Pause();
    SyncVoicePause();
}

void AudioSource::UnPause() {
    if (playback_.state() != AudioPlayback::State::Paused) return;
    playback_.UnPause();
    SyncVoicePause();
}

void AudioSource::Advance(float seconds) {
    if (playback_.Advance(seconds, pitch_, loop_)) StopVoice();
}

void AudioSource::OnEnable() {
    AudioSystem::Register(*this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(*this);
}

void AudioSource::OnDestroy() {
    Stop();
    AudioSystem::Unregister(*this);
}

}  // namespace engine
