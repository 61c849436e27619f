#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "texts/Language_Serect_Manager.h"

// The first-start language scene: preselects a language from the device and opens the picker.
class Language_Serect_Start : public engine::Component {
  public:
    engine::Ref<Language_Serect_Manager> _language_Serect_Manager;  // set by the scene

    void Start() override;

    // Japanese 0, Thai 2, every other device language 1. Column 0 holds Chinese in this edition, yet the
    // mapping is by id as the game has always done it.
    static int LanguageForDevice();
};
