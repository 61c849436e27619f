/*
 * Lets the player choose an area to explore, with the saved Stage_Open as the highest open index.
 * Syoki_Set lays out the buttons and the marker for the next area; Btn_Haikei checks the tap,
 * takes the fee, stores the choice in Stage_Date and asks for the exploration scene. A tap the
 * player cannot afford ends in a message instead, and its answer comes back by name to
 * Message_MoneyGet or Message_Close.
 */
#include "zoo/TansakuEria_Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Stage_Date;

constexpr int kGiftRow = 16;    // Language_Game
constexpr int kNoMoneyRow = 9;  // Language_Game
constexpr int kGiftPortrait = 6;
constexpr int kNoMoneyPortrait = 0;

void PlayButton() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}

// Also true for counts below the first step, so those trips are free as well.
bool In_Tutorial() {
    return SaveData::Instance().Tyuto_Cnt < Game_Date::Tyuto_End;
}

}  // namespace

void TansakuEria_Manager::Methods(engine::MethodTable<TansakuEria_Manager>& table) {
    table.Bind("Syoki_Set", &TansakuEria_Manager::Syoki_Set);
    table.Bind("Btn_Haikei", &TansakuEria_Manager::Btn_Haikei);
    table.Bind("Btn_Exit", &TansakuEria_Manager::Btn_Exit);
    table.Bind("Message_MoneyGet", &TansakuEria_Manager::Message_MoneyGet);
    table.Bind("Message_Close", &TansakuEria_Manager::Message_Close);
    table.Require("_canvas", &TansakuEria_Manager::_canvas);
    table.Require("_nextStg", &TansakuEria_Manager::_nextStg);
}

void TansakuEria_Manager::Start() {
    _canvas->SetActive(false);
}

void TansakuEria_Manager::Syoki_Set() {
    _canvas->SetActive(true);
    const int open = SaveData::Instance().Stage_Open;
    const int language = SaveData::Instance().My_Language;
    int shown = 0;
    for (int i = 0; i < kAreas; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Stage_Open is an index, not a count: a value of 1 shows areas 0 and 1 and leaves area 2
        // for the marker.
        const bool visible = i <= open;
        if (_haikeiObj[at]) _haikeiObj[at]->SetActive(visible);
        if (!visible) continue;
        ++shown;
        if (_coin_text[at]) _coin_text[at]->text = MyFunction::Comma(Game_Date::Nedan_Stg[at]);
        if (_eriat_text[at]) _eriat_text[at]->text = Language_Other::Language_Eria(i, language);
    }
    // Hidden before the early return, so a marker left from an earlier opening does not stay once
    // every area is open.
    _nextStg->SetActive(false);
    // With Stage_Open at 3 there is no area 4 to mark, and a negative value has no open area to
    // follow. Both leave before the lookup below, and before the analytics event too.
    if (shown >= kAreas || open + 1 >= kAreas || open < 0) return;
    const engine::Ref<engine::GameObject>& next = _haikeiObj[static_cast<std::size_t>(open + 1)];
    if (_nextStg && next) {
        // The position is local, so the marker lines up with the still hidden button as long as
        // both share a parent frame.
        _nextStg->transform().localPosition = next->transform().localPosition;
        _nextStg->SetActive(true);
    }
    GameAnalytics::Send(GameAnalytics::kGameDate, "Stage_Open", open);
}

bool TansakuEria_Manager::Area_Open(int nam) const {
    // The range test comes first because Btn_Haikei uses the number as a table index. Raising a
    // negative Stage_Open to 0 keeps the first area open.
    if (nam >= 0 && nam < kAreas && nam <= std::max(SaveData::Instance().Stage_Open, 0)) return true;
    engine::Log::Warning(fmt::format("TansakuEria_Manager: area {} is not open", nam));
    return false;
}

bool TansakuEria_Manager::Zoo_Area0_Empty() {
    const auto& counts = SaveData::Instance().Book0_Zoo_Cnt;
    return std::all_of(counts.begin(), counts.end(), [](int cnt) { return cnt <= 0; });
}

void TansakuEria_Manager::Btn_Haikei(int nam) {
    if (_departing || !Area_Open(nam)) return;
    const int fee = Game_Date::Nedan_Stg[static_cast<std::size_t>(nam)];
    // A tutorial tap skips the whole block below: no click sound, no coin check and no fee.
    const bool free = In_Tutorial();
    if (!free) {
        PlayButton();
        if (SaveData::Instance().My_Coin < fee) {
            // The gift is paid when its message is answered, and this tap ends here, so the player
            // has to pick the area again afterwards.
            if (Zoo_Area0_Empty()) {
                Message_Show(kGiftRow, kGiftPortrait, "Message_MoneyGet");
            } else {
                Message_Show(kNoMoneyRow, kNoMoneyPortrait, "Message_Close");
            }
            return;
        }
        if (_ui_Coin_Manager) {
            _ui_Coin_Manager->Coin_Set_Local(-fee);
            _ui_Coin_Manager->Coin_Set_Save(-fee);
        }
    }
    // Set after the checks, so a refused tap leaves the buttons usable.
    _departing = true;
    Stage_Date::Serect_Stage = nam;
    DateManager::ScreenChange(SceneIndex::Tansaku);
}

// The answer is a method name looked up at run time; it must be one of those bound in Methods.
void TansakuEria_Manager::Message_Show(int row, int portrait, const char* answer) {
    if (!_character_Message_Manager) return;
    const int language = SaveData::Instance().My_Language;
    _character_Message_Manager->Message_Moji_Set(Language_Other::Language_Game(row, language), portrait,
                                                 {Language_Other::Language_Btn(BtnRow::Close, language)},
                                                 gameObject(), answer, false,
                                                 {Character_Message_Manager::kStyleNormal});
}

void TansakuEria_Manager::Message_MoneyGet() {
    PlayButton();
    if (!_ui_Coin_Manager) return;
    _ui_Coin_Manager->Coin_Set_Local(Game_Date::Tyuto_Money);
    _ui_Coin_Manager->Coin_Set_Save(Game_Date::Tyuto_Money);
}

void TansakuEria_Manager::Message_Close() {
    PlayButton();
}

void TansakuEria_Manager::Btn_Exit() {
    PlayButton();
    _canvas->SetActive(false);
}
