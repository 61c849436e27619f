/*
 * Opens the encyclopedia on one pen, checking area and pen first because Book_List::Syoki_Set
 * computes animal numbers from them unchecked.
 */
#include "zoo/Book_Manager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Book_Manager::Methods(engine::MethodTable<Book_Manager>& table) {
    table.Require("_canvas", &Book_Manager::_canvas);
    table.Require("_book_list", &Book_Manager::_book_list);
}

void Book_Manager::Start() {
    _canvas->SetActive(false);
}

void Book_Manager::Zoo_Set(int stg, int basyo) {
    if (!Zoo_Small_Sprite_Manager::IsArea(stg)) return;
    // The quotient is the number of pens, so valid pens end one below it; a bad one leaves the
    // canvas as it was.
    if (basyo < 0 || basyo >= Zoo_Small_Sprite_Manager::kAnimals / Zoo_Small_Sprite_Manager::kPerPen) {
        engine::Log::Warning(fmt::format("Book_Manager: no pen {}", basyo));
        return;
    }
    _canvas->SetActive(true);
    _book_list->Syoki_Set(stg, basyo);
}
