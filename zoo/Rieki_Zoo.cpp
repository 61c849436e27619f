/*
 * Books the income of one zoo animal, and keeps its animation running for a short random time
 * before off-screen culling begins. Awake finds the picture, the coin counter and the animator;
 * Coin_Set then picks one of three routes, by whether there is a counter and whether the picture
 * is visible.
 */
#include "zoo/Rieki_Zoo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/SaveData.h"
#include "stage/Coin_Manager.h"
#include "stage/UI_Coin_Manager.h"

void Rieki_Zoo::Methods(engine::MethodTable<Rieki_Zoo>& table) {
    table.Bind("zoo_anime", &Rieki_Zoo::zoo_anime);
}

void Rieki_Zoo::Awake() {
    if (engine::GameObject* picture = gameObject()->FindChild(kSpriteChild))
        _renderer = picture->GetComponent<engine::SpriteRenderer>();
    if (engine::GameObject* counter = engine::GameObject::FindWithTag(std::string(UI_Coin_Manager::kTag)))
        _ui_Coin_Manager = counter->GetComponent<UI_Coin_Manager>();
    _animator = GetComponent<engine::Animator>();
}

void Rieki_Zoo::Start() {
    if (_animator) _animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    // The animals stop animating off screen a little apart, so that they do not move in step.
    Invoke("zoo_anime", engine::Random::Range(0.5f, 3.0f));
}

void Rieki_Zoo::zoo_anime() {
    if (_animator) _animator->cullingMode = engine::AnimatorCullingMode::CullCompletely;
}

void Rieki_Zoo::Coin_Set(int amount) {
    UI_Coin_Manager* counter = _ui_Coin_Manager.get();
    if (!counter) {
        // No display to show it on, but the money is the player's all the same.
        engine::Log::Warning("Rieki_Zoo: no coin counter in the scene, the income goes to the save only");
        SaveData& save = SaveData::Instance();
        save.My_Coin = UI_Coin_Manager::Clamped(save.My_Coin, amount);
        return;
    }
    // A missing picture counts as unseen: there is no position for a coin to start from, so the
    // saved and the displayed total are both raised at once.
    if (!_renderer || !_renderer->isVisible()) {
        counter->Coin_Set_Save(amount);
        counter->Coin_Set_Local(amount);
        return;
    }
    const engine::Vector3 at = _renderer->transform().position();
    // Only x and y are passed on. Neither total is changed here on this route; the counter gets
    // the amount together with the position.
    counter->Coin_Set_Put(amount, {at.x, at.y});
}
