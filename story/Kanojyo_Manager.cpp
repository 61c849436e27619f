/*
 * Reads the rescue entry once, in Start, and switches both objects by it; a change made later
 * shows only after another Start.
 */
#include "story/Kanojyo_Manager.h"

#include "engine/core/GameObject.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"

void Kanojyo_Manager::Start() {
    const bool rescued =
        SaveData::Instance()
            .Book_Kyugo[static_cast<std::size_t>(My_Date_Constants::Stage_Date::Kyugo_Kanojyo_Nam)];
    if (engine::GameObject* figure = _kanojyoObj.get()) figure->SetActive(rescued);
    if (engine::GameObject* button = _btn_kanojyoObj.get()) button->SetActive(rescued);
}
