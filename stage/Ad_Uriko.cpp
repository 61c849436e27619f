#include "stage/Ad_Uriko.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "stage/Ad_Manager.h"

void Ad_Uriko::Syoki_Set(int nam) {
    AudioManager::PlayEffect("Ad_Uriko");
    gameObject()->SetActive(true);
    _nam = nam;
    Pose(kWalkIn);
    const engine::Vector3 player = PlayerPosition();
    engine::Tween::Kill(gameObject());
    transform().localPosition = {kEdgeX, player.y, player.z};
    engine::Tween::MoveLocal(gameObject(), {player.x - kBeside, player.y, player.z}, WalkSeconds(),
                             engine::Ease::Linear)
        .OnComplete(*this, [this] {
            Pose(kOffer);
            if (_ad_Manager) _ad_Manager->ad_serifu_set();
        });
}

void Ad_Uriko::Taijyou_Start(bool end) {
    Pose(kWalkOut);
    const engine::Vector3 player = PlayerPosition();
    engine::Tween::Kill(gameObject());
    engine::Tween::MoveLocal(gameObject(), {kEdgeX, player.y, player.z}, WalkSeconds(), engine::Ease::Linear)
        .OnComplete(*this, [this, end] {
            if (end) return;
            if (_ad_Manager) _ad_Manager->Taijyou_End();
            gameObject()->SetActive(false);
        });
}

void Ad_Uriko::LateUpdate() {
    if (!_playerObj) return;
    transform().localPosition.y = _playerObj->transform().localPosition.y;
}

void Ad_Uriko::Pose(int offset) {
    if (_animator) _animator->SetInteger("Ugoki", 3 * _nam + offset);
}

engine::Vector3 Ad_Uriko::PlayerPosition() const {
    return _playerObj ? _playerObj->transform().localPosition : engine::Vector3{};
}

float Ad_Uriko::WalkSeconds() const {
    return std::fabs(PlayerPosition().x - kEdgeX) * _speed;
}
