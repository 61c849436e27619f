/*
 * Shows and hides the ice storage screen and redraws it from the save. Opening and Riset_Set both
 * end in gamen_set, which counts the stored pieces, writes the counter and then has the grid
 * refill itself. No count is kept here, so code that changes Mirelund_Box while the screen is up
 * has to call gamen_set.
 */
#include "zoo/lab/Hokanko_Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "zoo/lab/Hokanko_Page_Gloop.h"
#include "zoo/lab/Labo_Btn_Sound.h"

namespace {

using My_Date_Constants::Game_Date;

constexpr engine::Color kOverInk = engine::Color::From255(255, 0, 0, 255);
constexpr engine::Color kInk = engine::Color::From255(50, 50, 50, 255);

}  // namespace

void Hokanko_Manager::Methods(engine::MethodTable<Hokanko_Manager>& table) {
    table.Bind("Btn_Exit", &Hokanko_Manager::Btn_Exit);
    table.Require("_canvasObj", &Hokanko_Manager::_canvasObj);
    table.Require("_hokanko_Page_Gloop", &Hokanko_Manager::_hokanko_Page_Gloop);
}

void Hokanko_Manager::Start() {
    _canvasObj->SetActive(false);
}

int Hokanko_Manager::Capacity() {
    const int lv = SaveData::Instance().Lv_Mirelund_Box;
    const int last = static_cast<int>(Game_Date::Mirelund_Box_Max.size()) - 1;
    // A saved level outside the table takes the nearest entry: -1 reads the first, and a level
    // past the end reads the last.
    return Game_Date::Mirelund_Box_Max[static_cast<std::size_t>(std::clamp(lv, 0, last))];
}

std::string Hokanko_Manager::Cnt_Text(int cnt, int max) {
    return fmt::format("{:02}/{:02}", cnt, max);
}

void Hokanko_Manager::Syoki_Set() {
    _canvasObj->SetActive(true);
    gamen_set();
}

void Hokanko_Manager::Btn_Exit() {
    Labo_Btn_Sound();
    _canvasObj->SetActive(false);
}

void Hokanko_Manager::Riset_Set() {
    gamen_set();
}

void Hokanko_Manager::gamen_set() {
    const int cnt = static_cast<int>(SaveData::Instance().Mirelund_Box.size());
    const int max = Capacity();
    if (_text_cnt) {
        _text_cnt->text = Cnt_Text(cnt, max);
        // A storage filled exactly to capacity keeps the normal ink: 10 of 10 is kInk, 11 of 10 is
        // kOverInk.
        _text_cnt->color = cnt > max ? kOverInk : kInk;
    }
    _hokanko_Page_Gloop->Riset_Set();
}
