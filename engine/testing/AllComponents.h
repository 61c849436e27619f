#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine::testing {

// Every live component of a type, on active and switched-off objects alike (a template the scene keeps
// off counts too), for tests that look over what a scene built.
template <class T>
std::vector<T*> AllComponentsOfType() {
    std::vector<T*> found;
    for (Component* component : World::Get().ComponentsOfType<T>())
        found.push_back(static_cast<T*>(component));
    return found;
}

}  // namespace engine::testing
