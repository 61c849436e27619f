/*
 * Shows one story chapter, picked by the count of paid instalments in the save, then lets the
 * player leave for the zoo. Start fills in the text and picture and schedules btn_set, which
 * brings up the exit button; Btn_Exit then changes the screen. Reaching the last chapter also
 * moves Kanojyo_Put from 0 to 1, the value on which Tutorial_Manager shows its next message about
 * the girl.
 */
#include "story/Story_Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"
#include "texts/Language_Other.h"

namespace {
constexpr int kKanojyoLastChapterSeen = 1;
}  // namespace

void Story_Manager::Methods(engine::MethodTable<Story_Manager>& table) {
    table.Bind("Btn_Exit", &Story_Manager::Btn_Exit);
    table.Bind("btn_set", &Story_Manager::btn_set);
    table.Require("_btnObj", &Story_Manager::_btnObj);
    table.Require("_text", &Story_Manager::_text);
    table.Require("_nextObj", &Story_Manager::_nextObj);
}

// Counts out of range are clamped and logged: 0 gives chapter 1, and 15 gives chapter 12.
int Story_Manager::Chapter(int syakinCnt) {
    const int chapter = std::clamp(syakinCnt, 1, kChapters);
    if (chapter != syakinCnt)
        engine::Log::Warning(fmt::format(
            "Story_Manager: {} instalments paid has no chapter; chapter {} shown", syakinCnt, chapter));
    return chapter;
}

void Story_Manager::Start() {
    SaveData& save = SaveData::Instance();
    const int chapter = Chapter(save.Syakin_Cnt);
    _text->text = Language_Other::Story_Serifu(chapter - 1, save.My_Language);
    // The girl's storyline only moves forward: seeing the last chapter again changes nothing.
    if (chapter == kChapters && save.Kanojyo_Put == 0) save.Kanojyo_Put = kKanojyoLastChapterSeen;
    // Chapter 3 turns on index 2 and turns the others off; empty slots are skipped.
    for (std::size_t i = 0; i < _storyObj.size(); ++i)
        if (engine::GameObject* picture = _storyObj[i].get())
            picture->SetActive(static_cast<int>(i) == chapter - 1);
    _btnObj->SetActive(false);
    // The string must match the name bound in Methods.
    Invoke("btn_set", 1.0f);
}

void Story_Manager::btn_set() {
    _btnObj->SetActive(true);
}

void Story_Manager::Btn_Exit() {
    DateManager::ScreenChange(SceneIndex::Zoo);
    _btnObj->SetActive(false);
    _nextObj->SetActive(false);
}
