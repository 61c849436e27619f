/*
 * Sets z once from the starting height: y 500 gives 0.5.
 */
#include "foundation/Kasanarijyun.h"

#include "engine/core/Transform.h"

void Kasanarijyun::Start() {
    engine::Vector3& at = transform().localPosition;
    at.z = at.y / 1000.0f;
}
