#pragma once

#include "engine/core/Component.h"

// Marks an object of the standard edition only: the partner edition removes it as its scene starts.
class Orvane_Onoff_Mangaer : public engine::Component {
  public:
    static bool Keeps(bool orvane) { return !orvane; }

    void Start() override;
};
