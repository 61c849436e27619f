#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

// A coin dropped into the field by a block: a small falling object tagged "Item" that the
// player collects by touching it, that is lost when it leaves the screen, and that is collected
// for the player when the run ends. Its box is a trigger: it lies on the blocks and the field's
// walls but never on the player or on another coin, so it can neither carry the player nor pile up
// out of reach.
class Player_Manager;

class Coin_Manager : public engine::Component {
  public:
    static constexpr std::string_view kItemTag = "Item";

    // Set by the template.
    engine::Ref<engine::SpriteRenderer> targetRenderer;
    // Set by the block that drops it: the player, whose coin counter is paid.
    engine::Ref<Player_Manager> _player_Manager;

    float _speed = 0.0f;  // direction of the hit that dropped it: 0 down, <0 left, >0 right
    int _item_syu = 0;    // 0 coin block, 1 coin bag, 2 treasure

    static void Methods(engine::MethodTable<Coin_Manager>& table);
    void Update() override;
    void OnTriggerEnter2D(const engine::Collider2D& other) override;
    void OnTriggerStay2D(const engine::Collider2D& other) override;

    void Syoki_Set(float speed, int item_syu);
    void addForce_set();
    // The end of the run collects every coin still lying in the field.
    void Message_Coin_End();

    // Credits this coin's value through the counter, once: two sensors touching it in the same
    // step, or a touch in the frame the run ends, must not pay it twice. False when already taken.
    bool Coin_Get();
    bool collected() const { return _collected; }

    // The value of one field coin in an area; an unknown area is logged and pays as the first.
    static int Coin_Value(int area);

  private:
    // Pushes the coin out of a block or wall it has fallen or flown into.
    void rest_on(const engine::Collider2D& other);

    bool _collected = false;
    // Its own box and body, looked up once: a resting coin is pushed at every step.
    engine::Ref<engine::BoxCollider2D> _ownBox;
    engine::Ref<engine::Rigidbody2D> _ownBody;
};
