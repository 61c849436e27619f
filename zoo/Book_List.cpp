/*
 * Shows one pen's page of the encyclopedia, turning the pen number into the animal numbers of its
 * cells.
 */
#include "zoo/Book_List.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"

void Book_List::Methods(engine::MethodTable<Book_List>& table) {
    table.Bind("Btn_Exit", &Book_List::Btn_Exit);
    table.Require("_book_pikupObj", &Book_List::_book_pikupObj);
}

void Book_List::Start() {
    _book_pikupObj->SetActive(false);
}

void Book_List::Syoki_Set(int stg, int basyo) {
    if (_text_name && _zoo_Small_Sprite_Manager)
        _text_name->text = _zoo_Small_Sprite_Manager->Zoo_SyuName(stg, basyo);
    for (int i = 0; i < Zoo_Small_Sprite_Manager::kPerPen; ++i) {
        const engine::Ref<Book_Zoo>& cell = _book_zoo[static_cast<std::size_t>(i)];
        // Animals are numbered across the whole area, so with five to a pen, pen 2 gives its cells
        // the animals 10 to 14.
        if (cell) cell->Syoki_Set(stg, Zoo_Small_Sprite_Manager::kPerPen * basyo + i, basyo);
    }
}

void Book_List::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    // Only the parent is switched off; the list's own active flag is left as it was.
    if (engine::GameObject* parent = gameObject()->parent()) parent->SetActive(false);
}
