#pragma once

#include "engine/core/Component.h"

class Language_Serect_Manager;

// The first-start language scene: preselects a language from the device and opens the picker.
class Language_Serect_Start : public engine::Component {
  public:
    Language_Serect_Manager* _language_Serect_Manager = nullptr;  // set by the scene

    void Start() override;

    // Japanese 0, Thai 2, every other device language 1. Column 0 holds Chinese in this edition, yet the
    // mapping is by id as the game has always done it.
    static int LanguageForDevice();
};
