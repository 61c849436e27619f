#include "zoo/Zoo_Set.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Rieki_Manager.h"

namespace {

using Game_Date = My_Date_Constants::Game_Date;
using Zoo = Zoo_Small_Sprite_Manager;

// Pen 2, slot 3 is animal 5 * 2 + 3 = 13.
int NumberOf(int basyo, int slot) {
    return Zoo::kPerPen * basyo + slot;
}

}  // namespace

void Zoo_Set::Methods(engine::MethodTable<Zoo_Set>& table) {
    table.Bind("Btn_Esa_Get", &Zoo_Set::Btn_Esa_Get);
    table.Bind("Esa_hojyuu_set", &Zoo_Set::Esa_hojyuu_set);
    table.Require("_esa_Image", &Zoo_Set::_esa_Image);
    table.Require("_btn_esa", &Zoo_Set::_btn_esa);
    table.Require("_yukiObj", &Zoo_Set::_yukiObj);
    table.Require("_canvas_Scroll", &Zoo_Set::_canvas_Scroll);
    table.Require("_tween_Poyon", &Zoo_Set::_tween_Poyon);
}

void Zoo_Set::Start() {
    _esa_Image->transform().localPosition = {0.0f, 0.0f, 0.0f};
    bool anyShown = false;
    for (int slot = 0; slot < Zoo::kPerPen; ++slot) {
        const int nam = NumberOf(_basyo, slot);
        const bool inZoo = Zoo::Zoo_Kaitou_Cnt_Get(_stg, nam) > 0;
        engine::SpriteRenderer* picture = _zoo_Sprite[static_cast<std::size_t>(slot)].get();
        if (!picture) continue;
        engine::GameObject* holder = picture->gameObject()->parent();
        if (holder) holder->SetActive(inZoo);
        if (!inZoo) continue;
        if (_zoo_Small_Sprite_Manager) picture->sprite = _zoo_Small_Sprite_Manager->Zoo_sprite(_stg, nam);
        anyShown = true;
    }
    if (anyShown) {
        if (_yukiObj) engine::GameObject::Destroy(_yukiObj.get());
        _btn_esa->SetActive(true);
        return;
    }
    _yukiObj->SetActive(true);
    _btn_esa->SetActive(false);
}

// The limits belong to the lower picture. If Zoo_Esa_Kai were 10, 1 to 20 units would give picture
// 1, 21 to 30 picture 2 and 31 or more picture 3.
int Zoo_Set::EsaPicture(int esa_cnt) {
    if (esa_cnt <= 0) return 0;
    if (esa_cnt <= 2 * Game_Date::Zoo_Esa_Kai) return 1;
    if (esa_cnt <= 3 * Game_Date::Zoo_Esa_Kai) return 2;
    return 3;
}

// The child is looked up at the first need and then kept. The result is null when there is no
// button or no such child, so callers test it.
engine::GameObject* Zoo_Set::Mark() {
    if (!_markObj && _btn_esa) _markObj = _btn_esa->FindChild("Mark");
    return _markObj.get();
}

void Zoo_Set::Esa_Set(int esa_cnt) {
    if (engine::GameObject* mark = Mark()) mark->SetActive(false);
    const int picture = EsaPicture(esa_cnt);
    _esa_Image->sprite = _esa_Sprite[static_cast<std::size_t>(picture)];
    if (picture == 0) {
        anime_set(kHungry);
        if (engine::GameObject* mark = Mark()) mark->SetActive(true);
        _canvas_Scroll->Chk_Mark(_stg, true);
        return;
    }
    anime_set(kFed);
    if (picture < 3) return;
    _canvas_Scroll->Chk_Esa(_stg);
    _esa_Image->SetNativeSize();
}

void Zoo_Set::anime_set(int state) {
    // Redrawing in an unchanged state must not throw the animals to a new random phase. The
    // initial -1 matches neither state, so the first call gets through.
    if (state == _anime_move) return;
    _anime_move = state;
    for (const engine::Ref<engine::Animator>& animator : _animator) {
        if (!animator) continue;
        animator->SetInteger("Ugoki", state);
        // From a random phase, so that the animals of a pen do not move in step.
        if (state == kFed) animator->Play("zoo", 0, engine::Random::Range(1.0f, 10.0f));
    }
}

void Zoo_Set::Btn_Esa_Get() {
    AudioManager::PlayEffect("Esa");
    Esa_hojyuu_set();
}

void Zoo_Set::Esa_hojyuu_set() {
    const int first = NumberOf(_basyo, 0);
    const int left = Zoo::Esa_Get(_stg, first);
    if (left <= 0) {
        // The time the pen stood empty earns nothing. An animal still in its ice gets no stamp: it
        // starts earning from its first pass once it is in the zoo.
        const std::int64_t now = engine::Clock::NowTicks();
        for (int slot = 0; slot < Zoo::kPerPen; ++slot) {
            const int nam = NumberOf(_basyo, slot);
            if (Zoo::Zoo_Kaitou_Cnt_Get(_stg, nam) <= 0) continue;
            if (std::int64_t* stamp = Rieki_Manager::Time_Old(_stg, nam)) *stamp = now;
        }
    }
    Zoo::Esa_Set(_stg, first, Game_Date::Zoo_Esa - left);
    Esa_Set(Game_Date::Zoo_Esa);
    _tween_Poyon->Move_Start();
}
