/*
 * Button handlers that overwrite fields of the single SaveData instance, so a tester can jump to a
 * chosen point of the game. Methods ties each handler to a name, and Start decides whether the
 * panel lives at all. Btn_Syokika, Btn_Tyuto and Btn_Gngo write the record out themselves; the
 * other cheats change it in memory only.
 */
#include "devaids/Game_Test_Mangaer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/Game_Date.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Kihon;
using My_Date_Constants::Stage_Date;

// Goes through pointers because listing the arrays themselves would fill copies and leave the
// record as it was.
void SetAllThawCounts(int count) {
    auto& save = SaveData::Instance();
    for (auto* counts : {&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt, &save.Book3_Zoo_Cnt})
        counts->fill(count);
}

// A new game with nothing of the old one left in the engine's store either (volumes, backups).
void StartAfresh() {
    SaveData::Instance().Delete();
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace

void Game_Test_Mangaer::Methods(engine::MethodTable<Game_Test_Mangaer>& table) {
    table.Bind("Btn_OnOff", &Game_Test_Mangaer::Btn_OnOff);
    table.Bind("Btn_Syokika", &Game_Test_Mangaer::Btn_Syokika);
    table.Bind("Btn_MoneyGet", &Game_Test_Mangaer::Btn_MoneyGet);
    table.Bind("Btn_Tyuto", &Game_Test_Mangaer::Btn_Tyuto);
    table.Bind("Btn_Stg", &Game_Test_Mangaer::Btn_Stg);
    table.Bind("Btn_Doubutu_Syutugen", &Game_Test_Mangaer::Btn_Doubutu_Syutugen);
    table.Bind("Btn_Doubutu_Syutugen_Lv", &Game_Test_Mangaer::Btn_Doubutu_Syutugen_Lv);
    table.Bind("Btn_Doubutu_Zero", &Game_Test_Mangaer::Btn_Doubutu_Zero);
    table.Bind("Btn_Kyugo", &Game_Test_Mangaer::Btn_Kyugo);
    table.Bind("Btn_Kanojyo_False", &Game_Test_Mangaer::Btn_Kanojyo_False);
    table.Bind("Btn_Gngo", &Game_Test_Mangaer::Btn_Gngo);
    // Start and Btn_OnOff use these references without a null check, so they are declared as
    // required.
    table.Require("_canvas", &Game_Test_Mangaer::_canvas);
    table.Require("_test_btn_gloop", &Game_Test_Mangaer::_test_btn_gloop);
}

void Game_Test_Mangaer::Start() {
    if (!Kihon::TestMode) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _canvas->SetActive(true);
    _test_btn_gloop->SetActive(false);
}

void Game_Test_Mangaer::Btn_OnOff() {
    _test_btn_gloop->SetActive(!_test_btn_gloop->activeSelf());
}

void Game_Test_Mangaer::Btn_Syokika() {
    StartAfresh();
    SaveData::Instance().Save();
}

// Past the cap on purpose: the coin counter's next change brings it back into range.
void Game_Test_Mangaer::Btn_MoneyGet() {
    auto& coins = SaveData::Instance().My_Coin;
    // The sum is taken in 64 bits and then clamped, as an int addition could overflow: 2147483000
    // + 10000 becomes 2147483647.
    coins = static_cast<int>(
        std::min<long long>(static_cast<long long>(coins) + 10000, std::numeric_limits<int>::max()));
}

void Game_Test_Mangaer::Btn_Tyuto() {
    auto& save = SaveData::Instance();
    save.Opning = true;
    save.Tyuto_Cnt = Game_Date::Tyuto_End;
    save.Tyuto_Kobetu.fill(true);
    save.Save();
}

// Areas count from 0, so 3 opens all four.
void Game_Test_Mangaer::Btn_Stg() {
    SaveData::Instance().Stage_Open = 3;
}

void Game_Test_Mangaer::Btn_Doubutu_Syutugen() {
    SaveData::Instance().Stage_Open = 3;
    SetAllThawCounts(1);
}

void Game_Test_Mangaer::Btn_Doubutu_Syutugen_Lv(int nam) {
    // Checked before the first write, so a number outside the table leaves the record untouched.
    if (nam < 0 || nam >= static_cast<int>(Game_Date::Zoo_Lv_Up.size())) {
        engine::Log::Warning(fmt::format("レベル番号が範囲外です {}", nam));
        return;
    }
    SaveData::Instance().Stage_Open = 3;
    // The count comes from the level table itself, so the cheat follows any change to its
    // thresholds.
    SetAllThawCounts(Game_Date::Zoo_Lv_Up[static_cast<std::size_t>(nam)]);
}

void Game_Test_Mangaer::Btn_Doubutu_Zero() {
    SetAllThawCounts(0);
}

void Game_Test_Mangaer::Btn_Kyugo(bool chk) {
    SaveData::Instance().Book_Kyugo.fill(chk);
}

void Game_Test_Mangaer::Btn_Kanojyo_False() {
    auto& save = SaveData::Instance();
    // The last valid index of the table: with 7 entries the count becomes 6.
    save.Syakin_Cnt = static_cast<int>(Game_Date::Syakin_Hensai.size()) - 1;
    save.My_Coin = 100000000;
    save.Kanojyo_Put = 0;
    save.Stage_Open = 3;
    save.Book_Kyugo[static_cast<std::size_t>(Stage_Date::Kyugo_Kanojyo_Nam)] = false;
    save.Lv_Doriru = 3;
}

// The wipe comes first and the save last, so the record written out carries the chosen language.
void Game_Test_Mangaer::Btn_Gngo(int nam) {
    StartAfresh();
    SaveData::Instance().My_Language = nam;
    engine::Log::Info(std::to_string(nam));
    SaveData::Instance().Save();
    engine::Log::Info(std::to_string(nam));
}
