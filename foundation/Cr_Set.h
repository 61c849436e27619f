#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Hides the credit rows of the characters the player has not rescued yet.
class Cr_Set : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> _obj;
    std::vector<int> _hai;  // the rescue number of each row, in the same order

    void Start() override;
};
