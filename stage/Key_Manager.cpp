#include "stage/Key_Manager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Letterbox.h"
#include "stage/Player_Manager.h"

void Key_Manager::Methods(engine::MethodTable<Key_Manager>& table) {
    table.Bind("Btn_Down", &Key_Manager::Btn_Down);
    table.Bind("Btn_Up", &Key_Manager::Btn_Up);
    table.Bind("Game_Stop", &Key_Manager::Game_Stop);
    table.Require("_player", &Key_Manager::_player);
}

void Key_Manager::Start() {
    if (engine::Platform::screenWidth() <= 0)
        engine::Log::Warning("Key_Manager: no screen width yet; strokes are read as reference pixels");
    _tani = Reference_Per_Pixel();
}

// The field fills the width of a phone's screen; a desktop window shows it scaled to fit, with bars
// beside or above it, and may be resized at any time. A stroke is measured on the field.
float Key_Manager::Reference_Per_Pixel() {
    if (engine::Platform::screenWidth() <= 0) return 1.0f;
    const float scale = engine::Letterbox::Current().scale;
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void Key_Manager::Update() {
    if (!_move_chk || _game_stop) return;
    _time_cnt += engine::Time::deltaTime();
    if (_time_cnt < _time_cnt_max) return;
    const engine::Vector2 p = engine::Input::mousePosition();
    _tani = Reference_Per_Pixel();
    const float move_x = (_mae_zahyou.x - p.x) * _tani;
    const float move_y = (_mae_zahyou.y - p.y) * _tani;
    _mae_zahyou = p;
    _time_cnt = 0.0f;
    _player->Plyaer_Move_Down(move_x, move_y);
}

void Key_Manager::OnApplicationFocus(bool focused) {
    // Btn_Up clears _move_chk, so losing focus and then being paused lifts the finger once.
    if (!focused && _move_chk) Btn_Up();
}

void Key_Manager::OnApplicationPause(bool paused) {
    if (paused && _move_chk) Btn_Up();
}

void Key_Manager::Btn_Down() {
    _mae_zahyou = engine::Input::mousePosition();
    _move_chk = true;
    _player->Plyaer_Move_Down();
}

void Key_Manager::Btn_Up() {
    _move_chk = false;
    _time_cnt = 0.0f;
    _mae_zahyou = {};
    _player->Plyaer_Move_Up();
}
