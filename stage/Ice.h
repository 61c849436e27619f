#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/Ice_Pictures.h"

class Player_Manager;
class Stage_Manager;
class Zoo_Sprite_Manager;

// One cell of the shaft's ring. Shows the block kind it was given, keeps its durability and takes
// the player's drill hits ("Message_Break"): cracks, bursts into pieces, drops coins, feeds the
// player, ends the run at the treasure and hands animals and capsules on.
class Ice : public engine::Component {
  public:
    using Pictures = Ice_Pictures::Pictures;
    static constexpr int kBreakPieces = 5;

    // Set on the cell template by the scene.
    engine::Ref<engine::GameObject> _coin_Pre;
    engine::Ref<Zoo_Sprite_Manager> _zoo_Sprite_Manager;
    engine::Ref<engine::SpriteRenderer> _iceSprite;
    engine::Ref<engine::SpriteRenderer> _iceHibi;
    engine::Ref<engine::SpriteRenderer> _ice_Ushiro;
    engine::Ref<engine::GameObject> _iceBreak_gloop;
    std::array<engine::Ref<engine::SpriteRenderer>, kBreakPieces> _iceBreak;
    std::vector<engine::Ref<engine::Rigidbody2D>> _break_rigidbody;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<Player_Manager> _player;
    engine::Ref<Stage_Manager> _stage_Manager;
    engine::Ref<engine::GameObject> _serifu_Manager;  // the rescue dialogue's object
    // The stage's picture set, shared by all its cells.
    std::shared_ptr<const Ice_Pictures> _pictures;

    // Set by the code.
    engine::Ref<engine::BoxCollider2D> _boxCollider;
    std::vector<engine::Vector2> _break_start_ice;
    int _break_max = 0;
    int _hai = 0;
    int _syu = 0;
    int _taikyu = 0;

    static void Methods(engine::MethodTable<Ice>& table);
    void Awake() override;

    void Syoki_Set(int nam, int syu);
    void Message_Break(float speed);
    void ice_break(float speed);
    void item_chk(float speed);
    void Ice_Destroy();
    void Break_Ice();
    engine::GameObject* Ice_Sprite() const;
    void ice_break_stop();
    engine::Routine coin_put(int i, float byo, float speed, int item_syu);

    // A block already broken (or an opened capsule half): no drill hit reaches it any more.
    bool spent() const { return _spent; }

  private:
    // The shared set, or an empty one for a cell the scene gave none.
    const Ice_Pictures& pictures() const;
    void set_pictures(int syu);
    // An empty name is no picture: the renderer is switched off rather than drawn as a blank.
    void show(engine::SpriteRenderer* renderer, const std::string& picture) const;
    void burst(float speed);
    void crack();
    void drop_coins(int count, float speed, int item_syu);
    void spray(float speed);
    void rescue_start();
    static void play_se(std::string_view name);

    engine::Vector2 _box_size{1.0f, 1.0f};
    bool _spent = false;
};
