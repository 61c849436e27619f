#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. Its volume is the master volume of every source (ads mute it).
class AudioListener : public Component {
  public:
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
