/*
 * Turns finger strokes into movement, drill hits and poses. Key_Manager's samples set direction_X
 * and _hit_down, while the trigger sensors keep _ugoki, the side blocks and _under up to date.
 * FixedUpdate makes a velocity from these, and power_step sends a hit to the touched block once
 * _power_cnt passes its threshold. Stamina changes through Tairyoku_Hit and Tairyoku_Get, and
 * running out can call the seller or end the run. Start has to come first, as it fills the stamina
 * count and sets up the bar.
 */
#include "stage/Player_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "foundation/Web_Date.h"
#include "stage/Ad_Manager.h"
#include "stage/Coin_Manager.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Stage_Manager.h"

namespace {

using My_Date_Constants::Stage_Date;
using My_Date_Constants::Web_Date;

constexpr int kCapsule = 1000;

bool IsBlock(const engine::GameObject* obj) {
    return obj->GetComponent<Ice>() != nullptr;
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void Player_Manager::Methods(engine::MethodTable<Player_Manager>& table) {
    // Start names this method as a string in Invoke, so both spellings must stay the same.
    table.Bind("syoki_Set", &Player_Manager::syoki_Set);
    table.Bind("Coin_hit", &Player_Manager::Coin_hit);
    table.Bind("Ad_Tairyoku_Get", &Player_Manager::Ad_Tairyoku_Get);
    table.Bind("Player_Anime", &Player_Manager::Player_Anime);
    table.Require("_animation", &Player_Manager::_animation);
    table.Require("_key_Manager", &Player_Manager::_key_Manager);
    table.Require("_stage_Manager", &Player_Manager::_stage_Manager);
    table.Require("_tairyoku_tween_Poyon", &Player_Manager::_tairyoku_tween_Poyon);
    table.Require("_barMove", &Player_Manager::_barMove);
    table.Require("_ad_Manager", &Player_Manager::_ad_Manager);
}

void Player_Manager::Start() {
    // The body is held kinematic, free of gravity, until syoki_Set makes it dynamic 0.2 seconds
    // later.
    if (engine::Rigidbody2D* body = rb2d.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    _tairyoku_cnt = Tairyoku_Max();
    const auto max = static_cast<float>(_tairyoku_cnt);
    _barMove->SetBar(max, 1.0f, max);
    tairyoku_show();
    Invoke("syoki_Set", 0.2f);
}

int Player_Manager::Tairyoku_Max() const {
    const int level = SaveData::Instance().Lv_Tairyoku;
    if (level >= 0 && level < static_cast<int>(Stage_Date::Player_Tairyoku.size()))
        return Stage_Date::Player_Tairyoku[static_cast<std::size_t>(level)];
    return Stage_Date::Player_Tairyoku[0];
}

void Player_Manager::syoki_Set() {
    if (engine::Rigidbody2D* body = rb2d.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void Player_Manager::FixedUpdate() {
    engine::Rigidbody2D* body = rb2d.get();
    if (!body) return;
    if (_ugoki) {
        // On a block the vertical speed is written as 0, so no fall builds up. In the air with a
        // walk direction set, neither branch runs.
        body->SetVelocity({walk_velocity(), 0.0f});
    } else if (direction_X == 0.0f) {
        // A fall lines the player up with the column it drops into.
        body->SetVelocity({walk_velocity(), body->velocity().y});
    }
}

float Player_Manager::walk_velocity() const {
    const float x = transform().position().x;
    if (direction_X == 0.0f) return settle_velocity(x);
    const Stage_Manager* stage = _stage_Manager.get();
    if (stage) {
        // The field ends at its outer columns: the player stops on their centre, never at a wall.
        const float left = stage->Column_X(-1e6f);
        const float right = stage->Column_X(1e6f);
        if ((direction_X < 0.0f && x <= left) || (direction_X > 0.0f && x >= right))
            return settle_velocity(x);
    }
    // With scroll at 10, a fast walk of 0.35 gives 3.5 units per second and a slow one of 0.15
    // gives 1.5.
    return scroll * direction_X;
}

float Player_Manager::settle_velocity(float x) const {
    const Stage_Manager* stage = _stage_Manager.get();
    const float step = engine::Time::fixedDeltaTime();
    if (!stage || step <= 0.0f) return 0.0f;
    // Dividing the distance by the step gives the speed that reaches the centre in one step. With
    // a step of 0.02, 0.05 away asks for 2.5 and arrives at once; 0.5 away asks for 25, is cut to
    // 3.5 and moves 0.07 per step. _settle_speed must not be negative, or the clamp's bounds would
    // be reversed.
    const float wanted = (stage->Column_X(x) - x) / step;
    return std::clamp(wanted, -_settle_speed, _settle_speed);
}

void Player_Manager::Plyaer_Move_Down(float move_x, float move_y) {
    const int pose = sample(move_x, move_y);
    // A hit may have ended the run, called a seller or thrown a rope: their poses stay.
    const Key_Manager* keys = _key_Manager.get();
    if (keys && keys->Get_Game_Stop()) return;
    if (_anime_ugoki == kPoseExhausted || _anime_ugoki == kPoseTreasure || _anime_ugoki == kPoseLeave) return;
    if (engine::Time::time() < _pose_moment_end) return;
    Player_Anime(pose);
}

// The order sets the priority: a held downward drill, then a new downward stroke, then side
// drilling and walking. move_x is the old position minus the new, so a positive value is a stroke
// to the left.
int Player_Manager::sample(float move_x, float move_y) {
    label(_text_moseX, fmt::format("move_x/{}", move_x));
    label(_text_moseY, fmt::format("move_y/{}", move_y));
    if (_hit_down) {
        if (std::fabs(move_x) <= _mouse_X_small) {
            drill_down();
            return kPoseDrillDown;
        }
        // A sideways stroke past 15 ends the downward drill, and the same sample carries on below:
        // move_x 20 with move_y 5 starts a slow walk left at once.
        _hit_down = false;
        label(_text_hit_down, "_hit_down/" + Flag(_hit_down));
        label(_text_jyoutai, fmt::format("hit_down解除{}>{}", std::fabs(move_x), _move_speed_big));
    }
    if (move_y > _mouse_Y) {
        _hit_down = true;
        direction_X = 0.0f;
        _power_cnt = 0.0f;
        label(_text_hit_down, "_hit_down/" + Flag(_hit_down));
        label(_text_jyoutai, "下おした");
        return kPoseDrillDown;
    }
    // The side drill runs before walk, so its hit carries the direction_X from before this stroke.
    // When both apply, the walking pose wins, though the drill step has been counted.
    const int drilling = drill_side();
    if (const int walking = walk(move_x); walking >= 0) return walking;
    if (drilling >= 0) return drilling;
    if (direction_X < 0.0f) return kPoseWalkLeft;
    if (direction_X > 0.0f) return kPoseWalkRight;
    return kPoseStand;
}

// Large strokes are tested before small ones: 60 gives a fast walk left, 30 a slow one, and 10
// leaves direction_X alone, so a walk goes on without further strokes. A small stroke against a
// fast walk turns it into a slow walk the other way.
int Player_Manager::walk(float move_x) {
    if (move_x > _mouse_X_big) {
        direction_X = -_move_speed_big;
        label(_text_jyoutai, "左大");
        return kPoseWalkLeft;
    }
    if (move_x > _mouse_X_small) {
        if (direction_X == -_move_speed_big) return -1;  // a fast walk stays fast
        direction_X = -_move_speed_small;
        label(_text_jyoutai, "左小");
        return kPoseWalkLeft;
    }
    if (move_x < -_mouse_X_big) {
        direction_X = _move_speed_big;
        label(_text_jyoutai, "右大");
        return kPoseWalkRight;
    }
    if (move_x < -_mouse_X_small && direction_X != _move_speed_big) {
        direction_X = _move_speed_small;
        label(_text_jyoutai, "右小");
        return kPoseWalkRight;
    }
    return -1;
}

void Player_Manager::drill_down() {
    label(_text_jyoutai, "hit_down実行中");
    // The block below is remembered after the feet leave it; while falling it is no target, or
    // the drill would reach back to a cell the ring has meanwhile moved and refilled.
    power_step(_ugoki ? Block_Under() : nullptr);
}

int Player_Manager::drill_side() {
    // Only a block that a side sensor touches now is drilled, never one the player walked away from.
    engine::GameObject* target = nullptr;
    int pose = -1;
    if (_hit_right && (target = _ice_Obj_R.get())) {
        pose = kPoseDrillRight;
    } else if (_hit_left && (target = _ice_Obj_L.get())) {
        pose = kPoseDrillLeft;
    } else {
        return -1;
    }
    _ice_Obj_LR = target;
    power_step(target);
    return pose;
}

engine::GameObject* Player_Manager::Block_Under() const {
    const float x = transform().position().x;
    engine::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (const auto& block : _under) {
        engine::GameObject* object = block.get();
        if (!object) continue;
        const float off = std::fabs(object->transform().position().x - x);
        // With the body at x 0.4 over blocks at 0 and 1, the distances are 0.4 and 0.6, so the
        // block at 0 is chosen. On a tie the earlier entry in _under stays.
        if (nearest && off >= best) continue;
        nearest = object;
        best = off;
    }
    return nearest;
}

void Player_Manager::power_step(engine::GameObject* target) {
    _power_cnt += engine::Time::deltaTime();
    // Without a target the counter keeps growing and nothing is sent. A block entering a sensor
    // sets it back to zero in Enter_Trigger, so drilling a fresh block starts with the full wait.
    if (_power_cnt <= _power_max || !target) return;
    label(_text_hitOBJ, "接触中：" + target->name());
    // direction_X becomes the speed that the block receives: 0 when drilling down, since the
    // downward stroke cleared it.
    target->SendMessage("Message_Break", direction_X, engine::SendMessageOptions::DontRequireReceiver);
    _power_cnt = 0.0f;
}

void Player_Manager::Plyaer_Move_Up() {
    // The reset comes before the lock test, because Key_Manager reports a lift even while the keys
    // are locked: the walk then stops though the pose stays.
    _hit_down = false;
    _power_cnt = 0.0f;
    direction_X = 0.0f;
    label(_text_hit_down, "_hit_down/" + Flag(_hit_down));
    const Key_Manager* keys = _key_Manager.get();
    if (keys && keys->Get_Game_Stop()) return;
    Player_Anime(kPoseStand);
}

void Player_Manager::Enter_Trigger(std::string_view name, engine::GameObject* obj) {
    if (!obj) return;
    if (obj->CompareTag(Coin_Manager::kItemTag)) {
        Coin_hit(obj);
        return;
    }
    // The field's side walls and anything else that is no block are neither stood on nor drilled.
    if (!IsBlock(obj)) return;
    if (name == "Right" || name == "Left") {
        const bool right = name == "Right";
        _power_cnt = 0.0f;
        (right ? _hit_right : _hit_left) = true;
        (right ? _ice_Obj_R : _ice_Obj_L) = obj;
        _ice_Obj_LR = obj;
        label(right ? _text_hit_rigth : _text_hit_left,
              fmt::format("{}/{}", right ? "hit_right" : "hit_left", Flag(true)));
        label(_text_iceLR, "横：" + obj->name());
    } else if (name == "Down") {
        _power_cnt = 0.0f;
        touch_under(obj);
        _ice_Obj_Down = Block_Under();
        label(_text_ugoi, "_ugoki/" + Flag(_ugoki));
        label(_text_iceDown, "下：" + obj->name());
    }
}

void Player_Manager::Stay_Trigger(std::string_view name, engine::GameObject* obj) {
    if (!obj) return;
    if (obj->CompareTag(Coin_Manager::kItemTag)) {
        engine::Log::Debug("アイテムに接触" + obj->name());
        return;
    }
    if (name != "Down" || !IsBlock(obj)) return;
    touch_under(obj);
    if (_hit_down) _ice_Obj_Down = Block_Under();
}

void Player_Manager::Exit_Trigger(std::string_view name, engine::GameObject* obj) {
    if (!obj || obj->CompareTag(Coin_Manager::kItemTag) || !IsBlock(obj)) return;
    if (name == "Right" || name == "Left") {
        const bool right = name == "Right";
        engine::Ref<engine::GameObject>& touching = right ? _ice_Obj_R : _ice_Obj_L;
        // Each side remembers the last block entered. When the sensor slides from block A to B and
        // B enters first, the later exit of A is ignored and B stays the target.
        if (touching.get() != obj) return;
        touching = nullptr;
        (right ? _hit_right : _hit_left) = false;
        label(right ? _text_hit_rigth : _text_hit_left,
              fmt::format("{}/{}", right ? "hit_right" : "hit_left", Flag(false)));
        if (_ice_Obj_LR.get() != obj) return;
        _power_cnt = 0.0f;
        _ice_Obj_LR = right ? _ice_Obj_L : _ice_Obj_R;
    } else if (name == "Down") {
        // Standing ends only when the feet have left every block they were on.
        std::erase_if(_under, [obj](const engine::Ref<engine::GameObject>& block) {
            // Entries whose object is gone are dropped too, otherwise one would keep _ugoki true
            // with nothing underfoot.
            return !block.get() || block.get() == obj;
        });
        _ugoki = !_under.empty();
        label(_text_ugoi, "_ugoki/" + Flag(_ugoki));
    }
}

void Player_Manager::touch_under(engine::GameObject* obj) {
    _ugoki = true;
    for (const auto& block : _under) {
        if (block.get() == obj) return;
    }
    _under.emplace_back(obj);
}

// The moment's end is set before the test for an unchanged pose, so a repeated blocked hit extends
// it. The hold is checked in Plyaer_Move_Down alone: a direct call here, such as the one on
// release, changes the pose at once.
void Player_Manager::Player_Anime(int nam) {
    if (nam == kPoseBlocked || nam == kPoseEat || nam == kPoseNoRope)
        _pose_moment_end = engine::Time::time() + kPoseMoment;
    if (nam == _anime_ugoki) return;
    _anime_ugoki = nam;
    _animation->SetInteger("Ugoki", nam);
}

void Player_Manager::Tairyoku_Hit(int nam, bool chk, int syu) {
    // The stamina before the hit counts: with 1 left, a costing hit of kind 1000 or above takes
    // nothing and cannot exhaust the player.
    if (nam < 0 && syu >= kCapsule && _tairyoku_cnt < 2) return;
    _tairyoku_cnt = std::clamp(_tairyoku_cnt + nam, 0, Tairyoku_Max());
    tairyoku_show();
    engine::Log::Debug("■ここアニメーション");
    if (_tairyoku_cnt == 0 && chk) tairyoku_nashi();
}

void Player_Manager::tairyoku_nashi() {
    Player_Anime(kPoseExhausted);
    // _ad_tairyoku is tested first, so once Ad_Tairyoku_Get has set it, no random number is drawn
    // and the run ends.
    if (!_ad_tairyoku && seller_roll() == 0) {
        _ad_Manager->Syoki_Set(Ad_Manager::kRiceBall);
        return;
    }
    _key_Manager->Game_Stop(true);
    _stage_Manager->Tairyoku_Nashi_End();
}

int Player_Manager::seller_roll() const {
    // The run's own random source, so that a replayed run meets the seller at the same exhaustion.
    const Stage_Manager* stage = _stage_Manager.get();
    Stage_Random& random = stage && stage->_random ? *stage->_random : Stage_Random::Engine();
    return random.Range(0, Web_Date::Ad_Move_Tansaku_Onigiri);
}

void Player_Manager::Tairyoku_Get(int tairyoku) {
    engine::Log::Debug("■アニメ：おにぎり食べるがつぶれてる");
    Player_Anime(kPoseEat);
    AudioManager::PlayEffect("Onigiri");
    // The gain is capped: with a maximum of 100, 80 plus 50 gives 100. Unlocking the keys below
    // lets strokes move the player again.
    _tairyoku_cnt = std::min(_tairyoku_cnt + tairyoku, Tairyoku_Max());
    _key_Manager->Game_Stop(false);
    tairyoku_show();
    _tairyoku_tween_Poyon->Move_Start();
}

void Player_Manager::Ad_Tairyoku_Get() {
    _ad_tairyoku = true;
    Tairyoku_Get(Stage_Date::Ad_Onigiri_Get);
}

void Player_Manager::Coin_hit(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* coin = obj->GetComponent<Coin_Manager>()) coin->Coin_Get();
}

void Player_Manager::tairyoku_show() {
    label(_text_tairyoku, fmt::format("{}/{}", _tairyoku_cnt, Tairyoku_Max()));
    _barMove->SetCnt(static_cast<float>(_tairyoku_cnt));
}

void Player_Manager::label(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.get()) target->text = std::move(value);
}
