#include "zoo/Zoo_MigiHidari.h"

#include "engine/core/Random.h"

void Zoo_MigiHidari::Start() {
    if (engine::Random::Range(0, 2) != 0 || !_transform) return;
    // Turned half about the vertical axis: in the plane that is a mirror in x.
    engine::Vector3& scale = _transform->transform().localScale;
    scale.x = -scale.x;
}
