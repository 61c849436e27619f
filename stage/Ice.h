#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

class Player_Manager;
class Stage_Manager;
class Zoo_Sprite_Manager;

// One cell of the shaft's ring. Shows the block kind it was given, keeps its durability and takes
// the player's drill hits ("Message_Break"): cracks, bursts into pieces, drops coins, feeds the
// player, ends the run at the treasure and hands animals and capsules on.
class Ice : public engine::Component {
  public:
    using Pictures = std::vector<std::string>;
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
    std::string _ice_Ushiro0, _ice_Ushiro1, _ice_Ushiro2, _ice_Ushiro3, _ice_Ushiro4;
    std::string _ice_Syurui0, _ice_Syurui1, _ice_Syurui2, _ice_Syurui3, _ice_Syurui4, _ice_Syurui5,
        _ice_Syurui6, _ice_Syurui7, _ice_Syurui8;
    Pictures _ice_Hibi_2, _ice_Hibi_3, _ice_Hibi_4;
    Pictures _ice_Break_1, _ice_Break_2, _ice_Break_3, _ice_Break_4;
    // Tints by picture name (white when a name has none).
    std::map<std::string, engine::Color, std::less<>> _picture_tint;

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
