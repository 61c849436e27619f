/*
 * Start keeps its own object unconditionally; KeepFirstTagged first checks whether another object
 * holds the tag.
 */
#include "foundation/MyDontDestroy.h"

#include <string>

#include "engine/core/GameObject.h"

void MyDontDestroy::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

bool MyDontDestroy::KeepFirstTagged(engine::GameObject* object, std::string_view tag) {
    // Finding `object` itself is no clash, so a repeated call keeps it.
    if (engine::GameObject* first = engine::GameObject::FindWithTag(tag); first && first != object) {
        engine::GameObject::Destroy(object);
        return false;
    }
    object->SetTag(std::string(tag));
    engine::GameObject::DontDestroyOnLoad(object);
    return true;
}
