#pragma once

#include "engine/core/Component.h"

// Removes its object as soon as the scene starts (objects kept only for building the scene).
class MyDestroy : public engine::Component {
  public:
    void Start() override;
};
