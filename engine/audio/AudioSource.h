#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time, once or looping. An object may carry several. The play state is the
// engine's own and runs in real time, so a silent run reports the same isPlaying as one with sound.
// Pitch scales how fast the clip runs out (0 holds it still); the device mixes at its own pitch.
class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Off unless set: a source plays when it is enabled only if asked to.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playback_.isPlaying(); }
    // Seconds into the clip.
    float time() const { return playback_.time(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use (the audio system): real seconds passed; the master volume changed.
    void Advance(float seconds);
    void ApplyVolume();

  private:
    float EffectiveVolume() const;
    void StopVoice();
    void SyncVoicePause();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playOnAwake_ = false;
    AudioPlayback playback_;
    AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
    bool voicePaused_ = false;  // the mixer voice is paused (source paused or pitch 0)
};

}  // namespace engine
