/*
 * Fills the detail card of one animal and clears that animal's new flag in the same pass.
 * Syoki_Set works out the level from the count before the stars and the texts that depend on it.
 * Btn_Exit calls New_Riset on the list's cells, then hides the card.
 */
#include "zoo/Book_PikUp.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string content) {
    if (text) text->text = std::move(content);
}

}  // namespace

void Book_PikUp::Methods(engine::MethodTable<Book_PikUp>& table) {
    table.Bind("Btn_Exit", &Book_PikUp::Btn_Exit);
    table.Require("_newObj", &Book_PikUp::_newObj);
}

void Book_PikUp::Syoki_Set(int stg, int nam, int cnt, int basyo) {
    const int language = SaveData::Instance().My_Language;
    // Without the sprite manager the picture stays as it was and both names become empty; the
    // level, count and income come from static calls and are still filled.
    const Zoo_Small_Sprite_Manager* sprites = _zoo_Small_Sprite_Manager.get();
    if (_zoo_image && sprites) {
        _zoo_image->sprite = sprites->Zoo_sprite(stg, nam);
        _zoo_image->SetNativeSize();
    }
    SetText(_text_name, sprites ? sprites->Zoo_SyuName(stg, basyo) : "");
    SetText(_text_syurui, sprites ? Book_Zoo::Kakko(sprites->Zoo_name(stg, nam)) : "");
    SetText(_text_eria, Language_Other::Language_Eria(stg, language));

    const int lv = Zoo_Small_Sprite_Manager::Zoo_Lv_Get(cnt);
    Book_Zoo::Star_Set(_lv_Image, _on_off, lv);
    // The flag has to be read before the next line clears it, or the new mark would not show.
    _newObj->SetActive(Zoo_Small_Sprite_Manager::Zoo_New_Get(stg, nam));
    Zoo_Small_Sprite_Manager::Zoo_New_Set(stg, nam, false);

    SetText(_text_kaitou, Zoo_Small_Sprite_Manager::Zoo_Next_Cnt(lv, cnt));
    // The parts join without spaces: 50 and 10 give "50", the money sign, "/10" and the unit for
    // seconds.
    SetText(_text_rieki, fmt::format("{}{}/{}{}", Zoo_Small_Sprite_Manager::Zoo_Rieki(stg, lv, nam),
                                     Language_Other::Language_Tanka(TankaRow::Money, language),
                                     Zoo_Small_Sprite_Manager::Zoo_Time(stg, nam),
                                     Language_Other::Language_Tanka(TankaRow::Second, language)));
}

void Book_PikUp::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    for (const engine::Ref<Book_Zoo>& cell : _book_Zoo) {
        if (cell) cell->New_Riset();
    }
    gameObject()->SetActive(false);
}
