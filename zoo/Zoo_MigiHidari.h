#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Faces a zoo sprite left or right at random, so that a pen's animals do not all look one way.
class Zoo_MigiHidari : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _transform;  // the sprite to mirror (its object)

    void Start() override;
};
