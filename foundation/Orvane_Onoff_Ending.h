#pragma once

#include "engine/core/Component.h"

// Marks an object that only the partner edition carries: in any other edition it goes away as its
// scene starts.
class Orvane_Onoff_Ending : public engine::Component {
  public:
    static bool Keeps(bool orvane) { return orvane; }

    void Start() override;
};
