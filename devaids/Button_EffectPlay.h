#pragma once

#include <string>

#include "engine/ui/DebugGuiBehaviour.h"

// A replay button: loads the active scene again straight away, without saving, fading or music.
class Button_EffectPlay : public engine::DebugGuiBehaviour {
  public:
    std::string nowScene;
    void OnGUI() override;
};
