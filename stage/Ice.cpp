/*
 * Runs one cell of the field through its life: Syoki_Set fills it with a kind, Message_Break takes
 * each hit, and Ice_Destroy empties it until the next fill. The kind in _syu picks pictures,
 * durability, stamina cost and drops, while _taikyu holds the durability left and _spent turns
 * later hits away. An ordinary hit goes through ice_break, which ends in a burst or a crack, then
 * through item_chk for what the block gives. Capsules and animals skip item_chk and are reported
 * to the stage instead. The sign of speed carries the direction of the hit.
 */
#include "stage/Ice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "stage/Coin_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Stage_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Stage_Date;

constexpr int kTreasure = 7;
constexpr int kOnigiri = 8;
constexpr int kUnbreakable = 4;
// The ranges overlap: 100 to 999 are animals, but a capsule of 1000 or more also passes an
// at-least-100 test, so kCapsule has to be tested first.
constexpr int kFirstAnimal = 100;
constexpr int kCapsule = 1000;
constexpr std::array<int, 4> kSprayByLevel{10, 20, 30, 50};

// Where the spray sits and how crack and spray turn, by the side the drill comes from.
struct Orientation {
    float crack;
    engine::Vector3 spray;
    float sprayAngle;
};

Orientation OrientationFor(float speed) {
    if (speed == 0.0f) return {0.0f, {0.0f, -0.64f, -0.2f}, 45.0f};
    if (speed < 0.0f) return {-90.0f, {-0.34f, -0.2f, -0.2f}, -6.5f};
    return {90.0f, {0.71f, -0.2f, -0.2f}, 94.6f};
}

std::optional<engine::Color> SprayColor(int syu) {
    switch (syu) {
        case 0:
        case 1:
        case 5:
        case 6:
        case 7:
        case 8:
            return engine::Color::From255(108, 203, 255);
        case 2:
            return engine::Color::From255(150, 174, 255);
        case 3:
            return engine::Color::From255(96, 122, 254);
        case 4:
            return engine::Color::From255(65, 72, 85);
        case 9:
            return engine::Color::From255(43, 82, 145);
        // No value means the particles keep the colour they already have; kinds from 100 up end
        // here.
        default:
            return std::nullopt;
    }
}

// A damaged save's drill level drills as level 0 rather than reading past the table.
int DrillLevel() {
    const int level = SaveData::Instance().Lv_Doriru;
    if (level >= 0 && level < static_cast<int>(Game_Date::Doriru_Power.size())) return level;
    engine::Log::Warning(fmt::format("Ice: drill level {} is not in the table; drilling as level 0", level));
    return 0;
}

bool IsSpecial(int syu) {
    return syu == kTreasure || syu == kOnigiri || syu >= kFirstAnimal;
}

}  // namespace

// _ice_Ushiro, _particle and _coin_Pre are not required here, which is why their uses check for
// null.
void Ice::Methods(engine::MethodTable<Ice>& table) {
    table.Bind("Message_Break", &Ice::Message_Break);
    table.Bind("ice_break_stop", &Ice::ice_break_stop);
    table.Bind("Break_Ice", &Ice::Break_Ice);
    table.Require("_iceSprite", &Ice::_iceSprite);
    table.Require("_iceHibi", &Ice::_iceHibi);
    table.Require("_stage_Manager", &Ice::_stage_Manager);
    table.Require("_player", &Ice::_player);
    table.Require("_serifu_Manager", &Ice::_serifu_Manager);
}

void Ice::Awake() {
    _boxCollider = GetComponent<engine::BoxCollider2D>();
    // Kept so that Syoki_Set can build a new box of the same size after Ice_Destroy has removed
    // this one.
    if (engine::BoxCollider2D* box = _boxCollider.get()) _box_size = box->size();
    _break_max = static_cast<int>(_break_rigidbody.size());
    _break_start_ice.clear();
    for (const auto& body : _break_rigidbody) {
        engine::Rigidbody2D* piece = body.get();
        if (!piece) {
            // An empty slot still gets an entry, so that both lists share one index in
            // ice_break_stop.
            _break_start_ice.emplace_back();
            continue;
        }
        _break_start_ice.push_back(piece->transform().localPosition.xy());
        piece->gameObject()->SetActive(false);
    }
}

void Ice::Syoki_Set(int nam, int syu) {
    // A refill starts afresh: pieces still flying from the last burst go home now.
    CancelInvoke("ice_break_stop");
    ice_break_stop();
    _iceSprite->SetEnabled(true);
    _iceHibi->SetEnabled(false);
    _hai = nam;
    _syu = syu;
    _spent = false;
    if (syu == 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Ice_Destroy drops the box, while the capsule path and Break_Ice leave it in place, so it is
    // built only when absent.
    if (!_boxCollider) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize(_box_size);
        _boxCollider = box;
    }
    set_pictures(syu);
}

void Ice::set_pictures(int syu) {
    engine::SpriteRenderer* front = _iceSprite.get();
    engine::SpriteRenderer* back = _ice_Ushiro.get();
    if (syu >= kFirstAnimal) {
        show(front, _zoo_Sprite_Manager ? _zoo_Sprite_Manager->ZooSprite(syu) : std::string());
        show(back, {});
        // Animals and capsules share durability entry 0; the kinds 1 to 9 use their own number as
        // index.
        _taikyu = Stage_Date::Ice_Taikyu[0];
        return;
    }
    if (syu < 1 || syu > 9) {
        engine::Log::Warning(fmt::format("該当なし{}", syu - 1));
        show(front, {});
        show(back, {});
        _taikyu = 0;
        return;
    }
    const Ice_Pictures& set = pictures();
    // These tables are indexed by kind minus one. Kind 9 reads index 8 and gets _ice_Syurui8,
    // _ice_Ushiro3 and _ice_Break_4; kinds 5 to 8 borrow the back and the pieces of kind 1.
    const std::array<const std::string*, 9> fronts{&set._ice_Syurui0, &set._ice_Syurui1, &set._ice_Syurui2,
                                                   &set._ice_Syurui3, &set._ice_Syurui4, &set._ice_Syurui5,
                                                   &set._ice_Syurui6, &set._ice_Syurui7, &set._ice_Syurui8};
    const std::array<const std::string*, 9> backs{&set._ice_Ushiro0, &set._ice_Ushiro1, &set._ice_Ushiro2,
                                                  &set._ice_Ushiro4, &set._ice_Ushiro0, &set._ice_Ushiro0,
                                                  &set._ice_Ushiro0, &set._ice_Ushiro0, &set._ice_Ushiro3};
    const std::array<const Pictures*, 9> pieces{&set._ice_Break_1, &set._ice_Break_2, &set._ice_Break_3,
                                                nullptr,           &set._ice_Break_1, &set._ice_Break_1,
                                                &set._ice_Break_1, &set._ice_Break_1, &set._ice_Break_4};
    const auto index = static_cast<std::size_t>(syu - 1);
    show(front, *fronts[index]);
    show(back, *backs[index]);
    if (const Pictures* shown = pieces[index]) {
        for (std::size_t i = 0; i < _iceBreak.size() && i < shown->size(); ++i)
            show(_iceBreak[i].get(), (*shown)[i]);
    }
    _taikyu = Stage_Date::Ice_Taikyu[static_cast<std::size_t>(syu)];
}

// An empty name hides the renderer, so passing {} also serves to clear a picture.
void Ice::show(engine::SpriteRenderer* renderer, const std::string& picture) const {
    if (!renderer) return;
    renderer->sprite = picture;
    renderer->SetEnabled(!picture.empty());
    renderer->color = pictures().Tint(picture);
}

const Ice_Pictures& Ice::pictures() const {
    static const Ice_Pictures none;
    return _pictures ? *_pictures : none;
}

void Ice::Message_Break(float speed) {
    // A broken block may still be remembered by a sensor as the player falls past it.
    if (_syu == 0 || _spent) return;
    play_se("Doriru2");
    if (_syu >= kCapsule) {
        ice_break(speed);
        if (Stage_Manager* stage = _stage_Manager.get()) {
            stage->Break_Capsule(_hai, _syu);
        }
        rescue_start();
        // Cleared last: ice_break, Break_Capsule and the log in rescue_start still use the kind.
        _syu = 0;
        _spent = true;
        return;
    }
    if (_syu >= kFirstAnimal) {
        // An animal takes no wear here and keeps its kind, so a further hit is reported too.
        _stage_Manager->Zoo_Ice_Hit(_hai, _syu);
        return;
    }
    ice_break(speed);
    // Runs on a hit that breaks the block and on one that does not, so a block of kind 5 or 6 that
    // survives has already dropped coins and drops more at the next hit.
    item_chk(speed);
    if (_taikyu <= 0) Ice_Destroy();
}

void Ice::Break_Ice() {
    // Kind 0 is set first so that ice_break clears a breakable block without charging stamina; no
    // items drop on this path.
    _syu = 0;
    _spent = true;
    ice_break(0.0f);
}

// Each hit takes the drill's power off the durability: with 5 left and power 2 it runs 5, 3, 1,
// -1, so an ordinary block survives two hits and bursts on the third. The unbreakable test comes
// first, because a subtraction would change the marker value it compares with.
void Ice::ice_break(float speed) {
    spray(speed);
    Player_Manager* player = _player.get();
    if (_taikyu == Stage_Date::Block_Warenai) {
        // Unbreakable: no wear, no stamina.
    } else if (_syu == 0) {
        _taikyu = 0;
    } else if (IsSpecial(_syu)) {
        _taikyu = 0;
        if (player) player->Tairyoku_Hit(-1, false, _syu);
    } else {
        if (player) player->Tairyoku_Hit(-1, true, _syu);
        _taikyu -= Game_Date::Doriru_Power[static_cast<std::size_t>(DrillLevel())];
    }
    if (_taikyu < 1) {
        burst(speed);
        return;
    }
    crack();
}

void Ice::spray(float speed) {
    const Orientation orientation = OrientationFor(speed);
    _iceHibi->transform().localRotationZ = orientation.crack;
    engine::ParticleSystem* particle = _particle.get();
    if (particle) {
        particle->transform().localPosition = orientation.spray;
        particle->transform().localRotationZ = orientation.sprayAngle;
    }
    const int level = SaveData::Instance().Lv_Doriru;
    // Levels outside 0 to 3 leave the particle count as it was and skip the sound; the spray
    // itself still plays.
    if (level >= 0 && level < static_cast<int>(kSprayByLevel.size())) {
        if (particle) {
            particle->maxParticles = kSprayByLevel[static_cast<std::size_t>(level)];
            particle->burstCount = particle->maxParticles;
        }
        play_se("Doriru1");
    }
    if (const auto color = SprayColor(_syu)) {
        if (particle) particle->startColor = *color;
    } else {
        engine::Log::Debug(fmt::format("{}色なし", _syu));
    }
    if (particle) particle->Play();
}

void Ice::burst(float speed) {
    play_se("Wareru");
    _iceSprite->SetEnabled(false);
    _iceHibi->SetEnabled(false);
    show(_ice_Ushiro.get(), {});
    // r is a number from 0 to 9 taken from the clock, so bursts vary. With r = 4, a hit with speed
    // 0 pushes the first piece by -8 in y and the others by -24, 24, 34 and -34 in x.
    const float r = static_cast<float>((engine::Clock::NowTicks() / 10'000) % 1000 % 10);
    std::array<float, kBreakPieces> fx{};
    std::array<float, kBreakPieces> fy{};
    if (speed == 0.0f) {
        fx = {0.0f, -20.0f - r, 20.0f + r, 30.0f + r, -30.0f - r};
        fy = {-2.0f * r, 0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        const float side = speed < 0.0f ? -1.0f : 1.0f;
        fx = {side * (60.0f + r), side * (80.0f + r), side * (50.0f + r), side * (50.0f + r),
              side * (80.0f + r)};
        fy = {0.0f, 50.0f, -100.0f, 100.0f, -50.0f};
    }
    // Two limits apply: _break_max guards the scene's list and kBreakPieces the force tables.
    for (int i = 0; i < _break_max && i < kBreakPieces; ++i) {
        engine::Rigidbody2D* body = _break_rigidbody[static_cast<std::size_t>(i)].get();
        if (!body) continue;
        body->gameObject()->SetActive(true);
        // ice_break_stop left the body Kinematic; it has to be Dynamic for the force to move it.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->AddForceAtPosition({fx[static_cast<std::size_t>(i)], fy[static_cast<std::size_t>(i)]},
                                 {0.0f, 0.0f});
    }
    Invoke("ice_break_stop", 2.0f);
}

void Ice::crack() {
    const Ice_Pictures& set = pictures();
    const Pictures* frames = nullptr;
    switch (_syu) {
        case 2:
            frames = &set._ice_Hibi_2;
            break;
        case 3:
            frames = &set._ice_Hibi_3;
            break;
        case 9:
            frames = &set._ice_Hibi_4;
            break;
        case kUnbreakable:
            _player->Player_Anime(Player_Manager::kPoseBlocked);
            return;
        default:
            return;
    }
    engine::SpriteRenderer* hibi = _iceHibi.get();
    if (!hibi || frames->empty()) return;
    // With a starting durability of 3, one point of wear gives 3 - 2 - 1 = frame 0 and two points
    // give frame 1, so a strong drill skips pictures. The clamp below holds the last one when
    // frames run short.
    const int frame = Stage_Date::Ice_Taikyu[static_cast<std::size_t>(_syu)] - _taikyu - 1;
    const int last = static_cast<int>(frames->size()) - 1;
    show(hibi, (*frames)[static_cast<std::size_t>(std::clamp(frame, 0, last))]);
}

void Ice::item_chk(float speed) {
    switch (_syu) {
        case 5:
            drop_coins(Stage_Date::Coin_Put[0], speed, 0);
            break;
        case 6:
            drop_coins(Stage_Date::Coin_Put[1], speed, 1);
            break;
        case kTreasure:
            if (Stage_Manager* stage = _stage_Manager.get()) {
                stage->Exit_visible();
                stage->Takara_End();
            }
            drop_coins(Stage_Date::Coin_Put[2], speed, 2);
            break;
        case kOnigiri:
            _player->Tairyoku_Get(Stage_Date::Tairyoku_Get_Ice);
            break;
        default:
            break;
    }
}

void Ice::drop_coins(int count, float speed, int item_syu) {
    // Coins leave 0.1 seconds apart: a count of 3 starts them at 0, 0.1 and 0.2.
    for (int i = 0; i < count; ++i)
        StartCoroutine(coin_put(i, 0.1f * static_cast<float>(i), speed, item_syu));
}

engine::Routine Ice::coin_put(int /*i*/, float byo, float speed, int item_syu) {
    co_await engine::WaitForSeconds(byo);
    engine::GameObject* original = _coin_Pre.get();
    if (!original) {
        engine::Log::Warning("Ice: the cell has no coin to drop");
        co_return;
    }
    // Placed under the cell's parent, so the cell's local position fits the coin and the coin is
    // not switched off together with the cell.
    engine::GameObject* coin = engine::Resources::Instantiate(*original, gameObject()->parent());
    const engine::Vector3 at = transform().localPosition;
    coin->transform().localPosition = {at.x, at.y + (speed == 0.0f ? 0.0f : 0.5f), -1.0f};
    coin->SetActive(true);
    coin->SetName("Coin");
    auto* manager = coin->GetComponent<Coin_Manager>();
    if (!manager) co_return;
    manager->_player_Manager = _player;
    manager->Syoki_Set(speed, item_syu);
}

void Ice::Ice_Destroy() {
    if (engine::BoxCollider2D* box = _boxCollider.get()) engine::GameObject::Destroy(box);
    // The null tells Syoki_Set to build a new box. The object itself stays active: pieces may
    // still be flying and coins may still be waiting their turn.
    _boxCollider = nullptr;
    _stage_Manager->Cell_Emptied(_hai);
    _iceSprite->SetEnabled(false);
    _spent = true;
}

engine::GameObject* Ice::Ice_Sprite() const {
    engine::SpriteRenderer* front = _iceSprite.get();
    return front ? front->gameObject() : nullptr;
}

// Runs both from the two-second timer and from Syoki_Set, so it has to leave pieces already at
// home unchanged. Awake saved only x and y, hence z is kept.
void Ice::ice_break_stop() {
    for (int i = 0; i < _break_max; ++i) {
        engine::Rigidbody2D* body = _break_rigidbody[static_cast<std::size_t>(i)].get();
        if (!body) continue;
        const engine::Vector2 start = _break_start_ice[static_cast<std::size_t>(i)];
        engine::Vector3& place = body->transform().localPosition;
        place = {start.x, start.y, place.z};
        body->transform().localRotationZ = 0.0f;
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
        body->gameObject()->SetActive(false);
    }
}

void Ice::rescue_start() {
    engine::Log::Info(fmt::format("Ice: capsule {} opened at cell {}; rescue number {}", _syu, _hai,
                                  Stage_Date::Kyugo_Nam));
    // The dialogue places the opened capsule and the person over this cell and records the rescue.
    _serifu_Manager->SendMessage("Syoki_Set", gameObject());
}

void Ice::play_se(std::string_view name) {
    AudioManager::PlayEffect(name);
}
