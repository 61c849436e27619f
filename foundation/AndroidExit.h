#pragma once

#include "engine/core/Component.h"

// Quits on the back key (Escape) without saving; scenes with this carry no progress of their own,
// and the root manager's own back-key check saves.
class AndroidExit : public engine::Component {
  public:
    void Update() override;
};
