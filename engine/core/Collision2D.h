#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;  // the physics library's collider
class GameObject;

// One contact as a component sees it: the other side, and ours.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this component's own collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Vector2 relativeVelocity;
    std::vector<Vector2> contacts;
};

}  // namespace engine
