/*
 * Draws one animal's cell from the save's thaw count and passes the cell's numbers on to the
 * detail panel when it is tapped. Syoki_Set has to run first: the tap and the NEW refresh both
 * work from the numbers it stores, not from arguments.
 */
#include "zoo/Book_Zoo.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Book_PikUp.h"

void Book_Zoo::Methods(engine::MethodTable<Book_Zoo>& table) {
    table.Bind("Btn_ZooUp", &Book_Zoo::Btn_ZooUp);
    table.Require("_lv_gloop", &Book_Zoo::_lv_gloop);
    table.Require("_pikUpObj", &Book_Zoo::_pikUpObj);
    table.Require("_book_pikup", &Book_Zoo::_book_pikup);
    table.Require("_newObj", &Book_Zoo::_newObj);
}

void Book_Zoo::Syoki_Set(int stg, int nam, int basyo) {
    _stg = stg;
    _nam = nam;
    _basyo = basyo;
    _zoo_cnt = Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(stg, nam);
    const bool thawed = _zoo_cnt > 0;
    // The picture and the sprite manager are not required in Methods, so a cell may lack either
    // and still get its stars and mark.
    if (_zoo_image && _zoo_Small_Sprite_Manager) {
        _zoo_image->sprite =
            thawed ? _zoo_Small_Sprite_Manager->Zoo_sprite(stg, nam) : _zoo_Small_Sprite_Manager->Lock();
        _zoo_image->SetNativeSize();
    }
    _lv_gloop->SetActive(thawed);
    if (_text_syu) {
        _text_syu->text = thawed && _zoo_Small_Sprite_Manager
                              ? Kakko(_zoo_Small_Sprite_Manager->Zoo_name(stg, nam))
                              : "【？？？】";
    }
    Star_Set(_lv_Image, _on_off, Zoo_Small_Sprite_Manager::Zoo_Lv_Get(_zoo_cnt));
    New_Riset();
}

void Book_Zoo::Btn_ZooUp() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (_zoo_cnt <= 0) return;
    _pikUpObj->SetActive(true);
    _book_pikup->Syoki_Set(_stg, _nam, _zoo_cnt, _basyo);
}

void Book_Zoo::New_Riset() {
    _newObj->SetActive(Zoo_Small_Sprite_Manager::Zoo_New_Get(_stg, _nam));
}

void Book_Zoo::Star_Set(const Stars& stars, const StarPictures& on_off, int lv) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // At level 2 the stars 0 and 1 take picture 1 and the rest picture 0; a level above the
        // number of stars simply lights them all.
        if (stars[i]) stars[i]->sprite = on_off[static_cast<int>(i) < lv ? 1 : 0];
    }
}

std::string Book_Zoo::Kakko(const std::string& name) {
    return fmt::format("【{}】", name);
}
