#pragma once

#include "engine/core/Component.h"

class SaveData;

// The boot router: once the splash screen is over and the root manager has started, it opens the
// first scene that the saved progress calls for, resuming an unfinished tutorial at the start of
// its section.
class LogoManager : public engine::Component {
  public:
    bool chk = true;  // the route has not been started yet

    static void Methods(engine::MethodTable<LogoManager>& table);
    void Update() override;

    void loadObjStart();
    void screen_set();

    // The scene index to open, with the language and tutorial counter set as the route needs them.
    static int FirstScene(SaveData& save, bool japaneseDevice, bool partnerEdition);
    // The scene index for a player who has seen the opening (or is about to): the opening, the zoo,
    // or the scene of the tutorial section to resume.
    static int ResumeScene(SaveData& save);
};
