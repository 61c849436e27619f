#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// The background pictures of the exploration shaft, one array per area.
class Haikei_Sprite_Manager : public engine::Component {
  public:
    using Pictures = std::vector<std::string>;

    // Set by the scene.
    Pictures Stage_0, Stage_1, Stage_2, Stage_3, Stage_4, Stage_5, Stage_6, Stage_7;

    // Empty (no picture) for an area or index the arrays do not have.
    std::string HaikeiSprite(int stg, int nam) const;
};
