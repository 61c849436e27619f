#include "stage/Coin_Manager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "stage/Player_Manager.h"
#include "stage/UI_Coin_Manager.h"

namespace {

using My_Date_Constants::Stage_Date;

UI_Coin_Manager* FindCoinCounter(const Player_Manager* player) {
    if (player) {
        if (UI_Coin_Manager* counter = player->_ui_coin_Manager.get()) return counter;
    }
    engine::GameObject* holder = engine::GameObject::FindWithTag(UI_Coin_Manager::kTag);
    return holder ? holder->GetComponent<UI_Coin_Manager>() : nullptr;
}

}  // namespace

Coin_Manager::Coin_Manager() {
    Bind("addForce_set", &Coin_Manager::addForce_set);
    Bind("Message_Coin_End", &Coin_Manager::Message_Coin_End);
}

void Coin_Manager::Update() {
    if (_collected || !targetRenderer) return;
    if (VisibleToAnyCamera(*targetRenderer)) return;
    engine::GameObject::Destroy(gameObject());
}

bool Coin_Manager::VisibleToAnyCamera(const engine::SpriteRenderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return false;
    const engine::Rect picture = renderer.bounds();
    for (const engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        const engine::Rect pixels = camera->pixelRect();
        if (pixels.height <= 0.0f) continue;
        const float halfH = camera->orthographicSize;
        const float halfW = halfH * pixels.width / pixels.height;
        const engine::Vector3 eye = camera->transform().position();
        if (picture.xMax() < eye.x - halfW || picture.xMin() > eye.x + halfW) continue;
        if (picture.yMax() < eye.y - halfH || picture.yMin() > eye.y + halfH) continue;
        return true;
    }
    return false;
}

void Coin_Manager::Syoki_Set(float speed, int item_syu) {
    _speed = speed;
    _item_syu = item_syu;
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
    const float side = _speed < 0.0f ? -10.0f : 10.0f;
    body->AddForce({side * static_cast<float>(engine::Random::Range(5, 30)), 150.0f});
}

void Coin_Manager::Message_Coin_End() {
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
    _collected = true;
    const engine::Vector3 at = transform().position();
    const int value = Coin_Value(Stage_Date::Serect_Stage);
    if (UI_Coin_Manager* counter = FindCoinCounter(_player_Manager.get())) {
        counter->Coin_Set_Put(value, at.xy());
    } else {
        // The player touched it: the money is theirs even if the scene lacks its counter.
        engine::Log::Error("Coin_Manager: no coin counter tagged UI_Coin_Manager, credited to the save only");
        SaveData& save = SaveData::Instance();
        save.My_Coin = UI_Coin_Manager::Clamped(save.My_Coin, value);
    }
    AudioManager::PlayEffect("Coin_Get");
    engine::GameObject::Destroy(gameObject());
    return true;
}
