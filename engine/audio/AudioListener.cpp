/*
 * Forwards the master volume to and from AudioSystem; the listener itself stores no volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::masterVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::SetMasterVolume(volume);
}

}  // namespace engine
