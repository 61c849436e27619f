/*
 * Sells laboratory upgrades and keeps their rows in step with the save. setubi_Set turns the saved
 * levels and slots into offers or finished rows, leaving the price in _kakaku and the level or
 * slot in _lvcnt. Btn_Get reads the price back, takes the coins, changes the save and runs
 * setubi_Set again for the following level. Buttons, texts, prices and levels share one row index,
 * so their order has to match.
 */
#include "zoo/lab/Setubi_Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "stage/UI_Coin_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Labo_Btn_Sound.h"

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Stage_Date;

constexpr int kPieceUnit = 0;                                               // Language_Tanka
constexpr int kMachineUnit = 4;                                             // Language_Tanka
// Indexed by the row constants, so each row needs its entry here in that order.
constexpr std::array<int, Setubi_Manager::kRows> kSetumeiRows{0, 1, 2, 4};  // Language_Sisetu

void SetText(const engine::Ref<engine::Text>& label, std::string moji) {
    if (label) label->text = std::move(moji);
}

// "10個 ⇒ 15個": from and to, each with its unit word.
std::string Kara_Made(int from, int to, int unitRow) {
    const std::string unit = Language_Other::Language_Tanka(unitRow, Language_Other::Language());
    return fmt::format("{}{} ⇒ {}{}", from, unit, to, unit);
}

// The level of the next purchase, or none when `lv` is the last of `levels` (or past it, as a
// damaged save may have it).
bool HasNext(int lv, std::size_t levels) {
    // With 5 levels, 3 has a next one and 4 has none. The sign test matters because -1 would wrap
    // round to 0 on the addition and pass.
    return lv >= 0 && static_cast<std::size_t>(lv) + 1 < levels;
}

}  // namespace

void Setubi_Manager::Methods(engine::MethodTable<Setubi_Manager>& table) {
    table.Bind("Btn_Get", &Setubi_Manager::Btn_Get);
    table.Bind("Btn_Exit", &Setubi_Manager::Btn_Exit);
    table.Bind("Message_End", &Setubi_Manager::Message_End);
    table.Require("_canvas", &Setubi_Manager::_canvas);
    table.Require("_capsule_Manager", &Setubi_Manager::_capsule_Manager);
}

void Setubi_Manager::Start() {
    _canvas->SetActive(false);
    setubi_Set();
    kenkyu_Set();
}

void Setubi_Manager::Syoki_Set() {
    _canvas->SetActive(true);
    // Rows are rebuilt by Start and by each purchase, so opening only has to compare their prices
    // with the coins of the moment.
    ShowAffordable();
}

void Setubi_Manager::ShowAffordable() {
    const int coins = SaveData::Instance().My_Coin;
    for (std::size_t i = 0; i < _btn.size(); ++i) {
        auto* button = _btn[i] ? _btn[i]->GetComponent<engine::Button>() : nullptr;
        // Still pressable: the press says why nothing is bought.
        if (button) button->looksUnavailable = coins < _kakaku[i];
    }
}

void Setubi_Manager::Btn_Exit() {
    Labo_Btn_Sound();
    _canvas->SetActive(false);
}

void Setubi_Manager::Message_End(int /*nam*/) {
    Labo_Btn_Sound();
}

void Setubi_Manager::Row_Max(int row) {
    const std::size_t at = static_cast<std::size_t>(row);
    // Price 0 marks a row with nothing to sell; Btn_Get returns on it.
    _kakaku[at] = 0;
    SetText(_setumei_text[at],
            Language_Other::Language_Sisetu(SisetuRow::MaxLevel, Language_Other::Language()));
    SetText(_nakami_text[at], "-");
    SetText(_coin_text[at], "-");
    if (_btn[at]) _btn[at]->SetActive(false);
}

// Nothing here switches a button hidden by Row_Max back on, so a row is expected to go from offer
// to finished and not back.
void Setubi_Manager::Row_Offer(int row, int lvcnt, int price, int setumei, std::string nakami) {
    const std::size_t at = static_cast<std::size_t>(row);
    _lvcnt[at] = lvcnt;
    _kakaku[at] = price;
    SetText(_setumei_text[at], Language_Other::Language_Sisetu(setumei, Language_Other::Language()));
    SetText(_nakami_text[at], std::move(nakami));
    SetText(_coin_text[at], MyFunction::Comma(price));
}

void Setubi_Manager::setubi_Set() {
    const SaveData& save = SaveData::Instance();
    // A slot holding 0 is not bought yet. Slots are sold from the front, so the number bought is
    // also the index of the next one: with 3 slots and one 0, bought is 2, the price is entry 2,
    // the text goes from 2 to 3 and Btn_Get fills slot 2.
    const int bought =
        Capsule_Manager::kSlots - static_cast<int>(std::count(save.Capsule.begin(), save.Capsule.end(), 0));
    if (bought >= Capsule_Manager::kSlots)
        Row_Max(kCapsuleRow);
    else if (bought > 0)
        Row_Offer(kCapsuleRow, bought, Game_Date::Nedan_Capsule[static_cast<std::size_t>(bought)],
                  kSetumeiRows[kCapsuleRow], Kara_Made(bought, bought + 1, kMachineUnit));

    // Saved levels count from 0 but are shown from 1: a saved 2 is offered as LV 3 to LV 4, at the
    // price in entry 3, the level being bought.
    const int doriru = save.Lv_Doriru;
    if (!HasNext(doriru, Game_Date::Doriru_Power.size()))
        Row_Max(kDoriruRow);
    else
        Row_Offer(kDoriruRow, doriru, Game_Date::Nedan_Doriru[static_cast<std::size_t>(doriru + 1)],
                  kSetumeiRows[kDoriruRow], fmt::format("LV：{} ⇒ LV：{}", doriru + 1, doriru + 2));

    const int hokanko = save.Lv_Mirelund_Box;
    if (!HasNext(hokanko, Game_Date::Nedan_Hokanko.size()))
        Row_Max(kHokankoRow);
    else
        Row_Offer(kHokankoRow, hokanko, Game_Date::Nedan_Hokanko[static_cast<std::size_t>(hokanko + 1)],
                  kSetumeiRows[kHokankoRow],
                  Kara_Made(Game_Date::Mirelund_Box_Max[static_cast<std::size_t>(hokanko)],
                            Game_Date::Mirelund_Box_Max[static_cast<std::size_t>(hokanko + 1)], kPieceUnit));

    const int nawa = save.Lv_Nawa;
    if (!HasNext(nawa, Game_Date::Nedan_Nawa.size()))
        Row_Max(kNawaRow);
    else
        Row_Offer(kNawaRow, nawa, Game_Date::Nedan_Nawa[static_cast<std::size_t>(nawa + 1)],
                  kSetumeiRows[kNawaRow],
                  Kara_Made(Stage_Date::Nawa_Max[static_cast<std::size_t>(nawa)],
                            Stage_Date::Nawa_Max[static_cast<std::size_t>(nawa + 1)], kPieceUnit));
    // Comes last because it compares the coins with the prices just written.
    ShowAffordable();
}

// Figure i belongs to slot i + 1, so slot 0 has none and buying slot 1 shows figure 0.
void Setubi_Manager::kenkyu_Set() {
    const SaveData& save = SaveData::Instance();
    for (std::size_t i = 0; i < _kenkyuObj.size(); ++i)
        if (_kenkyuObj[i]) _kenkyuObj[i]->SetActive(save.Capsule[i + 1] != 0);
}

void Setubi_Manager::Btn_Get(int nam) {
    if (nam < 0 || nam >= kRows) return;
    const int price = _kakaku[static_cast<std::size_t>(nam)];
    if (price == 0) return;
    SaveData& save = SaveData::Instance();
    if (save.My_Coin < price) {
        if (_character_Message_Manager)
            _character_Message_Manager->Message_Moji_Set(
                Language_Other::Language_Game(GameRow::NotEnoughMoney, Language_Other::Language()), 0,
                {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())}, gameObject(),
                "Message_End", false, {Character_Message_Manager::kStyleNormal});
        return;
    }
    Labo_Btn_Sound();
    // Without a coin display the price comes straight off the saved coins.
    if (_ui_Coin_Manager) {
        _ui_Coin_Manager->Coin_Set_Local(-price);
        _ui_Coin_Manager->Coin_Set_Save(-price);
    } else {
        save.My_Coin = UI_Coin_Manager::Clamped(save.My_Coin, -price);
    }
    switch (nam) {
        case kCapsuleRow: {
            const int slot = _lvcnt[kCapsuleRow];
            // The save is changed first, since kenkyu_Set reads it to choose the figures.
            save.Capsule[static_cast<std::size_t>(slot)] = Capsule_Manager::kEmpty;
            kenkyu_Set();
            _capsule_Manager->Capsule_Put(slot);
            break;
        }
        case kDoriruRow:
            ++save.Lv_Doriru;
            break;
        case kHokankoRow:
            ++save.Lv_Mirelund_Box;
            break;
        case kNawaRow:
            ++save.Lv_Nawa;
            break;
    }
    // Moves the offers on to the next level and price; without it a second press would buy again
    // at the old price.
    setubi_Set();
}
