#include "stage/Mirelund_Move.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void Mirelund_Move::Awake() {
    _transform = &transform();
}

void Mirelund_Move::Update() {
    if (!_transform) return;
    engine::Vector3& at = _transform->localPosition;
    at.y += _speed * engine::Time::deltaTime();
    // Turning towards the band, not just flipping, keeps a block placed outside it from shaking
    // on the spot: it drifts back instead.
    if (at.y > _max) _speed = -std::fabs(_speed);
    if (at.y < _small) _speed = std::fabs(_speed);
}

void Mirelund_Move::Syoki_Set() {
    if (!_transform) _transform = &transform();
    _transform->localRotationZ = static_cast<float>(engine::Random::Range(-10, 10));
    _transform->localPosition.y = engine::Random::Range(_small, _max);
}
