/*
 * Decides at the start whether a pen has a thawed animal, and lets a tap through to the
 * encyclopedia only if it has.
 */
#include "zoo/Btn_Kanban.h"

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Book_Manager.h"

void Btn_Kanban::Methods(engine::MethodTable<Btn_Kanban>& table) {
    table.Bind("Btn_Set", &Btn_Kanban::Btn_Set);
    table.Require("_btn_image", &Btn_Kanban::_btn_image);
    table.Require("_book_manager", &Btn_Kanban::_book_manager);
}

void Btn_Kanban::Start() {
    // Pen 2 covers the animals from 2 * kPerPen up to 3 * kPerPen - 1; one of them thawed leaves
    // the sign as it was set.
    for (int slot = 0; slot < Zoo_Small_Sprite_Manager::kPerPen; ++slot) {
        if (Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(
                _stg, Zoo_Small_Sprite_Manager::kPerPen * _basyo + slot) > 0)
            return;
    }
    _btn_image->sprite = _kanban_off;
    _btn_on = false;
}

void Btn_Kanban::Btn_Set() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (!_btn_on) return;
    _book_manager->Zoo_Set(_stg, _basyo);
}
