/*
 * Shows or hides the figure and her button together from one rescue flag in the save, read once in
 * Start, so a rescue recorded later does not show until Start runs again.
 */
#include "story/Kanojyo_Manager.h"

#include "engine/core/GameObject.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"

void Kanojyo_Manager::Methods(engine::MethodTable<Kanojyo_Manager>& table) {
    table.Require("_kanojyoObj", &Kanojyo_Manager::_kanojyoObj);
    table.Require("_btn_kanojyoObj", &Kanojyo_Manager::_btn_kanojyoObj);
}

void Kanojyo_Manager::Start() {
    const bool rescued =
        SaveData::Instance()
            .Book_Kyugo[static_cast<std::size_t>(My_Date_Constants::Stage_Date::Kyugo_Kanojyo_Nam)];
    _kanojyoObj->SetActive(rescued);
    _btn_kanojyoObj->SetActive(rescued);
}
