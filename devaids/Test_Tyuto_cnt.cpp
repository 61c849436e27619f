/*
 * Writes the active scene's name once in Start, then rebuilds the counter text from SaveData on
 * every Update, so no change notification is needed.
 */
#include "devaids/Test_Tyuto_cnt.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/SaveData.h"

#include <fmt/format.h>

void Test_Tyuto_cnt::Methods(engine::MethodTable<Test_Tyuto_cnt>& table) {
    table.Require("_stg_text", &Test_Tyuto_cnt::_stg_text);
    table.Require("_text", &Test_Tyuto_cnt::_text);
}

void Test_Tyuto_cnt::Start() {
    _stg_text->text = engine::SceneManager::GetActiveScene().name();
}

void Test_Tyuto_cnt::Update() {
    _text->text = fmt::format("チュート：{}", SaveData::Instance().Tyuto_Cnt);
}
