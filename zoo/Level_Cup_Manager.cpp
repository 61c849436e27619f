/*
 * Works out one average level when the scene starts, shows it as stars and a cup, and keeps it in
 * _lv_average. A tap on the cup maps that stored number through Cup_Step again, so the message and
 * its portrait match the cup on screen even if a level has changed since.
 */
#include "zoo/Level_Cup_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

constexpr std::array<int, 3> kPortraits{6, 6, 7};

}  // namespace

void Level_Cup_Manager::Methods(engine::MethodTable<Level_Cup_Manager>& table) {
    table.Bind("Btn_Cup", &Level_Cup_Manager::Btn_Cup);
    table.Bind("Message_Exit", &Level_Cup_Manager::Message_Exit);
    table.Require("_cupImage", &Level_Cup_Manager::_cupImage);
}

void Level_Cup_Manager::Start() {
    _lv_average = Lv_Average();
    if (_lv_text) {
        std::string stars;
        for (int i = 0; i < _lv_average; ++i)
            stars += "★";
        _lv_text->text = stars;
    }
    _cupImage->sprite = _sprite[static_cast<std::size_t>(Cup_Step(_lv_average))];
}

int Level_Cup_Manager::Lv_Average() {
    int sum = 0;
    for (int stg = 0; stg < Zoo_Small_Sprite_Manager::kAreas; ++stg) {
        int area = 0;
        for (int nam = 0; nam < Zoo_Small_Sprite_Manager::kAnimals; ++nam)
            area +=
                Zoo_Small_Sprite_Manager::Zoo_Lv_Get(Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(stg, nam));
        // The division truncates per area before the areas are combined: sums of 49, 75, 100 and
        // 125 give 1 + 3 + 4 + 5 = 13, and 13 * 0.25 ends as 3.
        sum += area / Zoo_Small_Sprite_Manager::kAnimals;
    }
    return static_cast<int>(static_cast<float>(sum) * 0.25f);
}

int Level_Cup_Manager::Cup_Step(int average) {
    // An average of 2 gives 1 / 2 = 0 and 5 gives 4 / 2 = 2; the clamp keeps other values a valid
    // index into _sprite and kPortraits.
    return std::clamp((average - 1) / 2, 0, 2);
}

void Level_Cup_Manager::Btn_Cup() {
    AudioManager::PlayEffect("Btn");
    if (!_character_Message_Manager) return;
    const int step = Cup_Step(_lv_average);
    const int language = SaveData::Instance().My_Language;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Level_Cup(step, language), kPortraits[static_cast<std::size_t>(step)],
        {Language_Other::Language_Btn(BtnRow::Close, language)}, gameObject(), "Message_Exit", false,
        {Character_Message_Manager::kStyleNormal});
}

void Level_Cup_Manager::Message_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}
