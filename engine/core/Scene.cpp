/*
 * Lists a scene's root objects by asking World for its handle.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return World::Get().ObjectsOfScene(handle_);
}

}  // namespace engine
