#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "foundation/BarMove.h"
#include "foundation/Tween_Poyon.h"

class Stage_Manager;
class UI_Coin_Manager;
class Key_Manager;
class Ad_Manager;

// The player in the shaft: turns drag samples into walking, drilling down and drilling sideways,
// sends each drill hit to the touched block by name, and keeps the stamina that the hits cost.
class Player_Manager : public engine::Component {
  public:
    // Poses: the animator's "Ugoki" values.
    static constexpr int kPoseBlocked = 0;
    static constexpr int kPoseStand = 1;
    static constexpr int kPoseDrillLeft = 2;
    static constexpr int kPoseDrillRight = 3;
    static constexpr int kPoseDrillDown = 4;
    static constexpr int kPoseWalkLeft = 5;
    static constexpr int kPoseWalkRight = 6;
    static constexpr int kPoseEat = 10;
    static constexpr int kPoseExhausted = 11;
    static constexpr int kPoseTreasure = 12;
    static constexpr int kPoseNoRope = 13;
    static constexpr int kPoseLeave = 14;
    // Blocked, eating and no rope are moments: shown this long before the pose follows what the
    // player does again.
    static constexpr float kPoseMoment = 0.5f;

    // Set by the scene.
    engine::Ref<Stage_Manager> _stage_Manager;
    engine::Ref<UI_Coin_Manager> _ui_coin_Manager;
    engine::Ref<Key_Manager> _key_Manager;
    engine::Ref<Ad_Manager> _ad_Manager;
    engine::Ref<engine::Animator> _animation;
    engine::Ref<BarMove> _barMove;
    engine::Ref<engine::Text> _text_tairyoku;
    engine::Ref<Tween_Poyon> _tairyoku_tween_Poyon;
    engine::Ref<engine::Text> _text_ugoi, _text_moseX, _text_moseY, _text_jyoutai, _text_hit_down,
        _text_iceLR, _text_iceDown, _text_hit_rigth, _text_hit_left, _text_hitOBJ;
    float scroll = 10.0f;
    // How fast a player who is not walking slides onto the centre of the column it is over.
    float _settle_speed = 3.5f;

    int _anime_ugoki = 1;
    float direction_X = 0.0f;
    engine::Ref<engine::Rigidbody2D> rb2d;
    bool _ugoki = false;
    float _mouse_X_small = 15.0f;
    float _mouse_X_big = 50.0f;
    float _mouse_Y = 15.0f;
    bool _hit_right = false;
    bool _hit_left = false;
    bool _hit_down = false;
    float _power_cnt = 0.0f;
    float _power_max = 0.2f;
    engine::Ref<engine::GameObject> _ice_Obj_LR;
    engine::Ref<engine::GameObject> _ice_Obj_Down;
    float _move_speed_small = 0.15f;
    float _move_speed_big = 0.35f;
    int _tairyoku_cnt = 0;
    bool _ad_tairyoku = false;

    static void Methods(engine::MethodTable<Player_Manager>& table);
    void Start() override;
    void FixedUpdate() override;

    void Plyaer_Move_Down() {}
    void Plyaer_Move_Down(float move_x, float move_y);
    void Plyaer_Move_Up();

    void Enter_Trigger(std::string_view name, engine::GameObject* obj);
    void Stay_Trigger(std::string_view name, engine::GameObject* obj);
    void Exit_Trigger(std::string_view name, engine::GameObject* obj);

    void Player_Anime(int nam);
    void Tairyoku_Hit(int nam, bool chk, int syu);
    void Tairyoku_Get(int tairyoku);
    void Ad_Tairyoku_Get();
    void Coin_hit(engine::GameObject* obj);

    int Tairyoku_Max() const;

    // The block under the player: of the blocks the "Down" sensor touches, the one nearest the
    // centre of the body. Null in the air.
    engine::GameObject* Block_Under() const;

  private:
    void syoki_Set();
    // One sample's work; returns the pose of what it makes the player do.
    int sample(float move_x, float move_y);
    void drill_down();
    // The pose of drilling sideways, or -1 when no side block is touched.
    int drill_side();
    // One step of the drill counter; a hit goes to the target when it passes the threshold.
    void power_step(engine::GameObject* target);
    // The pose of the walk a stroke chose, or -1 when it chose none.
    int walk(float move_x);
    // Sideways velocity: the walk, stopped at the field's outer columns, or the slide onto the
    // centre of the column when not walking.
    float walk_velocity() const;
    float settle_velocity(float x) const;
    void touch_under(engine::GameObject* obj);
    void tairyoku_nashi();
    int seller_roll() const;
    void tairyoku_show();
    void label(const engine::Ref<engine::Text>& text, std::string value);

    // The block each side sensor touches now; `_ice_Obj_LR` is the one being drilled.
    engine::Ref<engine::GameObject> _ice_Obj_R;
    engine::Ref<engine::GameObject> _ice_Obj_L;
    // Every block the "Down" sensor touches: between two columns the body rests on both.
    std::vector<engine::Ref<engine::GameObject>> _under;
    float _pose_moment_end = 0.0f;
};
