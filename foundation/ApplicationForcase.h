#pragma once

#include "engine/core/Component.h"

// Keeps the screen from sleeping while the game runs.
class ApplicationForcase : public engine::Component {
  public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
