/*
 * Counts the objects carrying the tag, itself included, so more than one means another exists.
 */
#include "foundation/My_DontDestroy.h"

#include "engine/core/GameObject.h"

void My_DontDestroy::Start() {
    if (engine::GameObject::FindGameObjectsWithTag(kTag).size() > 1) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
}
