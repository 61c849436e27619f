/*
 * Destroys its own object, and this component with it, on Start.
 */
#include "foundation/MyDestroy.h"

#include "engine/core/GameObject.h"

void MyDestroy::Start() {
    engine::GameObject::Destroy(gameObject());
}
