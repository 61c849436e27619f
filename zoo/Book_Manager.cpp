/*
 * Keeps the encyclopedia canvas hidden until a pen is asked for, then checks the area and pen
 * numbers before showing the canvas and having the list fill itself.
 */
#include "zoo/Book_Manager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Book_Manager::Start() {
    if (_canvas) _canvas->SetActive(false);
}

void Book_Manager::Zoo_Set(int stg, int basyo) {
    if (!Zoo_Small_Sprite_Manager::IsArea(stg)) return;
    if (basyo < 0 || basyo >= Zoo_Small_Sprite_Manager::kAnimals / Zoo_Small_Sprite_Manager::kPerPen) {
        engine::Log::Warning(fmt::format("Book_Manager: no pen {}", basyo));
        return;
    }
    if (_canvas) _canvas->SetActive(true);
    if (_book_list) _book_list->Syoki_Set(stg, basyo);
}
