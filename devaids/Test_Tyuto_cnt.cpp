/*
 * Writes the active scene's name once at start and rereads the saved counter every frame, skipping
 * unassigned texts.
 */
#include "devaids/Test_Tyuto_cnt.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/SaveData.h"

#include <fmt/format.h>

void Test_Tyuto_cnt::Start() {
    if (_stg_text) _stg_text->text = engine::SceneManager::GetActiveScene().name();
}

void Test_Tyuto_cnt::Update() {
    if (_text) _text->text = fmt::format("チュート：{}", SaveData::Instance().Tyuto_Cnt);
}
