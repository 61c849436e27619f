/*
 * Scrolls the roll in Update until it passes _objMaxY, which sets _endChk and stops it for good.
 * That flag also decides what Btn_Enter does: before it a press only raises the speed that
 * Btn_Exit lowers again, after it the press starts the exit through screen_change.
 */
#include "story/Ending_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"

namespace {}

void Ending_Manager::Methods(engine::MethodTable<Ending_Manager>& table) {
    table.Bind("Btn_Enter", &Ending_Manager::Btn_Enter);
    table.Bind("Btn_Exit", &Ending_Manager::Btn_Exit);
    table.Bind("screen_change", &Ending_Manager::screen_change);
    table.Require("_btnObj", &Ending_Manager::_btnObj);
    table.Require("_syashin", &Ending_Manager::_syashin);
}

void Ending_Manager::Start() {
    // The ending's music is one long effect, so that StopSE ends it with the scene.
    AudioManager::PlayEffect("Bgm_Ending");
    _speed = _speed_down;
}

void Ending_Manager::Update() {
    if (_endChk) return;
    engine::GameObject* roll = _endingObj.get();
    if (!roll) return;
    // Scaled by frame time, so the pace does not depend on the frame rate: 5151 units take about
    // 64 seconds at 80 and about 10 at 500.
    const float y = roll->transform().localPosition.y + _speed * engine::Time::deltaTime();
    roll->transform().localPosition = {0.0f, y, 0.0f};
    if (y > _objMaxY) _endChk = true;
}

void Ending_Manager::Btn_Enter() {
    if (!_endChk) {
        _speed = _speed_up;
        return;
    }
    // Hidden before the delayed call is set, so a second press cannot schedule another scene
    // change.
    _btnObj->SetActive(false);
    _syashin->sprite = _syashin_change;
    Invoke("screen_change", 1.0f);
}

void Ending_Manager::Btn_Exit() {
    _speed = _speed_down;
}

void Ending_Manager::screen_change() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    DateManager::ScreenChange(SceneIndex::Zoo);
}
