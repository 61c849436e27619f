/*
 * Changes coins by two routes that share only the clamp: coin_set writes the save, local_coin_set
 * the number on screen with its sound and bounce. Neither calls the other, so whoever uses one
 * must also use the other with the same amount, or the two totals drift apart until Start copies
 * the save again. Coin_Set_Put does both, turning a world point into a place under the counter and
 * leaving the display half to the end of the coin's flight.
 */
#include "stage/UI_Coin_Manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Where a child anchored in the middle of `parent` must sit to have its pivot at a canvas point.
Vector2 LocalPointIn(const RectTransform& parent, Vector2 canvasPoint) {
    // The scale is divided out first, then the way from pivot to middle is taken off. With size
    // 200, pivot 0, scale 2 and the pivot at canvas 100, canvas 300 gives 100 - 100 = 0, the
    // parent's middle.
    const RectTransform::Placement at = parent.placement();
    const Vector2 fromPivot{(canvasPoint.x - at.pivotPoint.x) / at.scale.x,
                            (canvasPoint.y - at.pivotPoint.y) / at.scale.y};
    const Vector2 middle{at.size.x * (0.5f - at.pivot.x), at.size.y * (0.5f - at.pivot.y)};
    return fromPivot - middle;
}

// The canvas point where the main camera shows a world point; the screen middle without a camera.
Vector2 CanvasPointOfWorld(Vector2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Letterbox::kReference / 2;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return engine::Letterbox::Current().ToReference(screen.xy());
}

}  // namespace

void UI_Coin_Manager::Methods(engine::MethodTable<UI_Coin_Manager>& table) {
    table.Require("_poyon", &UI_Coin_Manager::_poyon);
    table.Require("_target_coin", &UI_Coin_Manager::_target_coin);
    table.Require("_coinPre", &UI_Coin_Manager::_coinPre);
    table.Require("_text_coin", &UI_Coin_Manager::_text_coin);
}

void UI_Coin_Manager::Start() {
    _coinPre->SetActive(false);
    _local_coin = SaveData::Instance().My_Coin;
    ShowLocal();
}

int UI_Coin_Manager::Clamped(int total, int add) {
    // Widened before adding, since an int sum could overflow before the clamp sees it. A charge of
    // 80 against 50 gives 0 and reports nothing, so the price has to be checked beforehand.
    const std::int64_t sum = static_cast<std::int64_t>(total) + add;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, My_Date_Constants::Game_Date::Coin_Max));
}

void UI_Coin_Manager::coin_set(int coin) {
    SaveData& save = SaveData::Instance();
    save.My_Coin = Clamped(save.My_Coin, coin);
}

void UI_Coin_Manager::local_coin_set(int nam) {
    _local_coin = Clamped(_local_coin, nam);
    ShowLocal();
    // Tests the amount asked for, so a charge sounds even when the total was already 0.
    if (nam < 0) AudioManager::PlayEffect("Regi");
    Bounce();
}

void UI_Coin_Manager::Coin_Set_Put(int coin_nam, Vector2 my_vector) {
    auto* counter = GetComponent<RectTransform>();
    if (!counter) {
        // Without a rectangle to fly in the counter still has to show the money the player got.
        engine::Log::Warning(
            "UI_Coin_Manager: the counter has no rectangle, the display is credited at once");
        coin_set(coin_nam);
        local_coin_set(coin_nam);
        return;
    }
    engine::GameObject* coin = engine::Resources::Instantiate(*_coinPre, gameObject());
    coin->transform().localScale = {1.0f, 1.0f, 1.0f};
    const Vector2 from = LocalPointIn(*counter, CanvasPointOfWorld(my_vector));
    coin->transform().localPosition = {from.x, from.y, 0.0f};
    coin->SetActive(true);

    Vector2 to = from;
    if (auto* target = _target_coin->GetComponent<RectTransform>())
        to = LocalPointIn(*counter, target->placement().pivotPoint);
    // _speed is time per unit, so a larger value is slower: 500 units take 1 second. Without a
    // target rectangle the distance, and so the time, is 0.
    const float seconds = Vector2::Distance(from, to) * _speed;
    engine::Ref<engine::GameObject> flying(coin);
    engine::Tween::MoveLocal(coin, {to.x, to.y, 0.0f}, seconds, engine::Ease::Linear)
        .OnComplete(*this, [this, flying, coin_nam] {
            local_coin_set(coin_nam);
            AudioManager::PlayEffect("Coin_Get");
            if (flying) engine::GameObject::Destroy(flying.get());
        });
    // Outside the callback, so the money counts even if the coin never lands.
    coin_set(coin_nam);
}

void UI_Coin_Manager::ShowLocal() {
    _text_coin->text = MyFunction::Comma(_local_coin);
}

void UI_Coin_Manager::Bounce() {
    _poyon->Move_Start();
}
