/*
 * Moves the seller by tweens between the left edge and a spot beside the player, and calls
 * Ad_Manager back when a walk finishes. Both walks kill the object's earlier tween first, so that
 * two moves do not pull on it at once.
 */
#include "stage/Ad_Uriko.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AudioManager.h"
#include "stage/Ad_Manager.h"

void Ad_Uriko::Methods(engine::MethodTable<Ad_Uriko>& table) {
    table.Require("_ad_Manager", &Ad_Uriko::_ad_Manager);
    table.Require("_playerObj", &Ad_Uriko::_playerObj);
    table.Require("_animator", &Ad_Uriko::_animator);
}

void Ad_Uriko::Syoki_Set(int nam) {
    AudioManager::PlayEffect("Ad_Uriko");
    gameObject()->SetActive(true);
    _nam = nam;
    Pose(kWalkIn);
    const engine::Vector3 player = PlayerPosition();
    engine::Tween::Kill(gameObject());
    transform().localPosition = {kEdgeX, player.y, player.z};
    engine::Tween::MoveLocal(gameObject(), {Stop_X(player.x), player.y, player.z}, WalkSeconds(),
                             engine::Ease::Linear)
        .OnComplete(*this, [this] {
            Pose(kOffer);
            _ad_Manager->ad_serifu_set();
        });
}

void Ad_Uriko::Taijyou_Start(bool end) {
    Pose(kWalkOut);
    const engine::Vector3 player = PlayerPosition();
    engine::Tween::Kill(gameObject());
    engine::Tween::MoveLocal(gameObject(), {kEdgeX, player.y, player.z}, WalkSeconds(), engine::Ease::Linear)
        .OnComplete(*this, [this, end] {
            // With end set, the seller still walks to the edge but is not hidden, and input stays
            // locked because Taijyou_End is not called.
            if (end) return;
            _ad_Manager->Taijyou_End();
            gameObject()->SetActive(false);
        });
}

void Ad_Uriko::LateUpdate() {
    transform().localPosition.y = _playerObj->transform().localPosition.y;
}

// With a half width of 0.5, a player at x = 0 gives a stop at -0.7. At x = -2.9 the seller's left
// side would reach -4.1, past -3.2, so it stops at -2.2.
float Ad_Uriko::Stop_X(float playerX) const {
    const auto* picture = GetComponent<engine::SpriteRenderer>();
    const float half = picture ? picture->bounds().width * 0.5f : 0.0f;
    // Beside a player in the leftmost column the seller would stand mostly off the field.
    if (playerX - kBeside - half < -kFieldHalfWidth) return playerX + kBeside;
    return playerX - kBeside;
}

void Ad_Uriko::Pose(int offset) {
    _animator->SetInteger("Ugoki", 3 * _nam + offset);
}

engine::Vector3 Ad_Uriko::PlayerPosition() const {
    return _playerObj->transform().localPosition;
}

// Measured to the player, not to the stop: a player at x = 0 gives 4 * 0.5 = 2 seconds.
float Ad_Uriko::WalkSeconds() const {
    return std::fabs(PlayerPosition().x - kEdgeX) * _speed;
}
