#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class UI_Coin_Manager;

// The coin emitter on each animal of the zoo: an income of an animal the player can see flies to the
// counter as a coin; one earned on another page of the map goes straight into both totals.
class Rieki_Zoo : public engine::Component {
  public:
    static constexpr const char* kSpriteChild = "Zoo_Sprite";

    // Looked up when the component awakes.
    engine::Ref<engine::SpriteRenderer> _renderer;  // the picture, child "Zoo_Sprite"
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;  // the counter tagged "UI_Coin_Manager"
    engine::Ref<engine::Animator> _animator;  // its own moves; an animal built without them stands still

    static void Methods(engine::MethodTable<Rieki_Zoo>& table);
    void Awake() override;
    void Start() override;

    void Coin_Set(int amount);
    void zoo_anime();
};
