#pragma once

#include "engine/core/Component.h"

// Orders a sprite by its height: lower objects get a smaller z and are drawn in front.
class Kasanarijyun : public engine::Component {
  public:
    void Start() override;
};
