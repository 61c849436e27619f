#pragma once

#include "engine/core/Component.h"

// The slow bobbing of an ice block floating in a laboratory capsule: up and down between two
// heights at a steady speed.
class Mirelund_Move : public engine::Component {
  public:
    engine::Transform* _transform = nullptr;  // own transform, taken when the component is made
    float _small = 1.9f;
    float _max = 2.1f;
    float _speed = 0.05f;  // units per second; the sign is the direction

    void Awake() override;
    void Update() override;

    // A random tilt and starting height, so capsules side by side do not bob in step.
    void Syoki_Set();
};
