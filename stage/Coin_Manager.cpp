/*
 * Runs a dropped coin from its first push to its payment. Syoki_Set stores the hit's direction and
 * pushes the coin, the trigger callbacks keep it out of solid boxes, and Coin_Get pays and removes
 * it. Since a trigger gets no collision response from the physics, rest_on corrects position and
 * speed by hand. _collected is shared by these paths and ends both the resting and the off-screen
 * check once the coin is taken.
 */
#include "stage/Coin_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "stage/Player_Manager.h"
#include "stage/UI_Coin_Manager.h"

namespace {

using My_Date_Constants::Stage_Date;

// What a coin keeps of its speed at each step it lies on something, and of its sideways speed when
// it hits a side.
constexpr float kGrip = 0.8f;
constexpr float kBounce = 0.3f;

// The absolute value keeps the half size positive for a mirrored object with a negative scale.
engine::Vector2 HalfSize(const engine::BoxCollider2D& box) {
    const engine::Vector3 scale = box.transform().lossyScale();
    return {std::fabs(box.size().x * scale.x) * 0.5f, std::fabs(box.size().y * scale.y) * 0.5f};
}

engine::Vector2 Centre(const engine::BoxCollider2D& box) {
    return box.transform().TransformPoint({box.offset().x, box.offset().y, 0.0f}).xy();
}

// Prefers the counter the player already holds; the search by tag covers a coin without a player
// or a player without a counter. The result may be null.
UI_Coin_Manager* FindCoinCounter(const Player_Manager* player) {
    if (player) {
        if (UI_Coin_Manager* counter = player->_ui_coin_Manager.get()) return counter;
    }
    engine::GameObject* holder = engine::GameObject::FindWithTag(UI_Coin_Manager::kTag);
    return holder ? holder->GetComponent<UI_Coin_Manager>() : nullptr;
}

}  // namespace

void Coin_Manager::Methods(engine::MethodTable<Coin_Manager>& table) {
    table.Bind("addForce_set", &Coin_Manager::addForce_set);
    table.Bind("Message_Coin_End", &Coin_Manager::Message_Coin_End);
}

void Coin_Manager::Update() {
    // Without a renderer there is no telling whether the coin has left the screen, so it stays.
    if (_collected || !targetRenderer) return;
    if (targetRenderer->isVisible()) return;
    engine::GameObject::Destroy(gameObject());
}

void Coin_Manager::OnTriggerEnter2D(const engine::Collider2D& other) {
    rest_on(other);
}

void Coin_Manager::OnTriggerStay2D(const engine::Collider2D& other) {
    rest_on(other);
}

void Coin_Manager::rest_on(const engine::Collider2D& other) {
    // Only what stands still holds a coin: blocks and walls, not the player, a coin or a piece.
    if (_collected || other.isTrigger() || other.attachedRigidbody()) return;
    const auto* solid = dynamic_cast<const engine::BoxCollider2D*>(&other);
    if (!_ownBox) _ownBox = GetComponent<engine::BoxCollider2D>();
    if (!_ownBody) _ownBody = GetComponent<engine::Rigidbody2D>();
    const engine::BoxCollider2D* own = _ownBox.get();
    engine::Rigidbody2D* body = _ownBody.get();
    if (!solid || !own || !body) return;
    const engine::Vector2 at = Centre(*own);
    const engine::Vector2 there = Centre(*solid);
    const engine::Vector2 reach = HalfSize(*own) + HalfSize(*solid);
    // Overlap depth on each axis. With half sizes 0.2 and 0.5 the reach is 0.7; centres 0.3 apart
    // in x and 0.6 in y give 0.4 and 0.1, so the coin moves 0.1 vertically.
    const float intoX = reach.x - std::fabs(at.x - there.x);
    const float intoY = reach.y - std::fabs(at.y - there.y);
    if (intoX <= 0.0f || intoY <= 0.0f) return;
    // Out along the shallower side: onto a block's top, under its bottom, or back off its side.
    engine::Vector2 velocity = body->velocity();
    engine::Vector3 place = transform().position();
    if (intoY <= intoX) {
        const bool above = at.y >= there.y;
        place.y += above ? intoY : -intoY;
        // Only the speed into the block is removed; a coin already moving away, such as one just
        // thrown upwards, keeps its speed.
        velocity.y = above ? std::max(velocity.y, 0.0f) : std::min(velocity.y, 0.0f);
        if (above) velocity.x *= kGrip;
    } else {
        place.x += at.x >= there.x ? intoX : -intoX;
        // A sideways speed of -2 becomes 0.6.
        velocity.x = -velocity.x * kBounce;
    }
    transform().SetPosition(place);
    body->SetVelocity(velocity);
}

void Coin_Manager::Syoki_Set(float speed, int item_syu) {
    _speed = speed;
    _item_syu = item_syu;
    // Sent by name, so the push depends on the binding in Methods; _speed must be set first
    // because addForce_set reads it.
    SendMessage("addForce_set");
}

void Coin_Manager::addForce_set() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) {
        engine::Log::Warning(fmt::format("Coin_Manager: {} has no body to push", name()));
        return;
    }
    // A coin from a downward hit falls and spreads; from a sideways hit it jumps away from the player.
    if (_speed == 0.0f) {
        body->AddForce({10.0f * static_cast<float>(engine::Random::Range(-15, 30)), -150.0f});
        return;
    }
    // The sign carries the hit's direction into the push: a left hit gives a negative force, a
    // right hit a positive one.
    const float side = _speed < 0.0f ? -10.0f : 10.0f;
    body->AddForce({side * static_cast<float>(engine::Random::Range(5, 30)), 150.0f});
}

void Coin_Manager::Message_Coin_End() {
    // With a player set, the coin leaves the collecting to Coin_hit; otherwise it pays itself
    // directly.
    if (Player_Manager* player = _player_Manager.get()) {
        player->Coin_hit(gameObject());
        return;
    }
    Coin_Get();
}

int Coin_Manager::Coin_Value(int area) {
    if (area < 0 || area >= static_cast<int>(Stage_Date::Coin_Kati.size())) {
        engine::Log::Error(fmt::format("Coin_Manager: no coin value for area {}", area));
        return Stage_Date::Coin_Kati[0];
    }
    return Stage_Date::Coin_Kati[static_cast<std::size_t>(area)];
}

bool Coin_Manager::Coin_Get() {
    if (_collected) return false;
    // Set before anything is paid, so a second call during or after the payment returns false.
    _collected = true;
    const engine::Vector3 at = transform().position();
    const int value = Coin_Value(Stage_Date::Serect_Stage);
    if (UI_Coin_Manager* counter = FindCoinCounter(_player_Manager.get())) {
        counter->Coin_Set_Put(value, at.xy());
    } else {
        // The player touched it: the money is theirs even if the scene lacks its counter.
        engine::Log::Error("Coin_Manager: no coin counter tagged UI_Coin_Manager, credited to the save only");
        SaveData& save = SaveData::Instance();
        // The save is credited through the counter's own Clamped, so both ways of paying share one
        // limit.
        save.My_Coin = UI_Coin_Manager::Clamped(save.My_Coin, value);
    }
    AudioManager::PlayEffect("Coin_Get");
    engine::GameObject::Destroy(gameObject());
    return true;
}
