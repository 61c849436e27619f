#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

// The audio service behind every source: the backend in use (silent until a device is opened), the
// master volume and the per-frame advance of every source's play head in real time (sound goes on
// at time scale 0, as the game's pause expects of it).
class AudioSystem {
  public:
    static AudioBackend& backend();
    // Tries the sound device; on failure logs and stays silent. Clips loaded before stay silent too,
    // so the window calls this before the first scene loads.
    static bool OpenDevice();
    static void UseSilent();
    static bool deviceOpen();

    static float masterVolume();
    static void SetMasterVolume(float volume);

    // Sources join while enabled.
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    static void Update(float unscaledSeconds);

  private:
    static void InstallHooks();
    static void ApplyVolumes();
};

}  // namespace engine
