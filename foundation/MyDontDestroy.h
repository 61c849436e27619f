#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Keeps its object across scene loads.
class MyDontDestroy : public engine::Component {
  public:
    void Start() override;

    // For the objects of which the game keeps exactly one, found by their tag: the first one takes
    // the tag and is kept across scene loads; a later one, finding the tag in use, is removed.
    // False when `object` was removed.
    static bool KeepFirstTagged(engine::GameObject* object, std::string_view tag);
};
