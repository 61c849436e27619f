/*
 * Answers the buttons of the zoo's main menu by opening a screen of this scene or changing to
 * another scene. Two of them, exploring with an overfull storage and the ending, ask first: they
 * show a message and name one of this class's own bound methods, which later gets the number of
 * the button pressed.
 */
#include "zoo/BtnMenu_Manager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/DateManager.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "services/Cregit_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Kyugo_Manager.h"
#include "zoo/Syakin_Manager.h"
#include "zoo/TansakuEria_Manager.h"

namespace {

using Game_Date = My_Date_Constants::Game_Date;

constexpr int kDirectorPortrait = 0;
constexpr int kEndingPortrait = 9;

void Pressed() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}

}  // namespace

void BtnMenu_Manager::Methods(engine::MethodTable<BtnMenu_Manager>& table) {
    table.Bind("Btn_Tansaku", &BtnMenu_Manager::Btn_Tansaku);
    table.Bind("Message_tansaku", &BtnMenu_Manager::Message_tansaku);
    table.Bind("Btn_Labo", &BtnMenu_Manager::Btn_Labo);
    table.Bind("Btn_Kyugo", &BtnMenu_Manager::Btn_Kyugo);
    table.Bind("Btn_Cregit", &BtnMenu_Manager::Btn_Cregit);
    table.Bind("Btn_Syakin", &BtnMenu_Manager::Btn_Syakin);
    table.Bind("Btn_Shop", &BtnMenu_Manager::Btn_Shop);
    table.Bind("Btn_Ending", &BtnMenu_Manager::Btn_Ending);
    table.Bind("Message_Ending", &BtnMenu_Manager::Message_Ending);
    table.Require("_cregit_Manager", &BtnMenu_Manager::_cregit_Manager);
    table.Require("_character_Message_Manager", &BtnMenu_Manager::_character_Message_Manager);
    table.Require("_tansakuEria_Manager", &BtnMenu_Manager::_tansakuEria_Manager);
    table.Require("_kyugo_Manager", &BtnMenu_Manager::_kyugo_Manager);
    table.Require("_syakin_Manager", &BtnMenu_Manager::_syakin_Manager);
}

bool BtnMenu_Manager::StorageFits() {
    const SaveData& save = SaveData::Instance();
    // The saved level is held to the table's rows before it is used as an index: with four rows a
    // level of 5 reads row 3, and a negative one reads row 0.
    const int last = static_cast<int>(Game_Date::Mirelund_Box_Max.size()) - 1;
    const int level = std::clamp(save.Lv_Mirelund_Box, 0, last);
    // A storage filled exactly to its capacity still fits; one piece more makes the exploring
    // button show the message instead.
    return static_cast<int>(save.Mirelund_Box.size()) <=
           Game_Date::Mirelund_Box_Max[static_cast<std::size_t>(level)];
}

void BtnMenu_Manager::Btn_Tansaku() {
    Pressed();
    if (StorageFits()) {
        _tansakuEria_Manager->Syoki_Set();
        return;
    }
    const int language = SaveData::Instance().My_Language;
    // The answer comes back through the name given here, so it has to match a name bound in
    // Methods. The order of the two labels gives the numbers: 0 closes, 1 goes to the laboratory.
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Game(GameRow::StorageFull, language), kDirectorPortrait,
        {Language_Other::Language_Btn(BtnRow::Close, language),
         Language_Other::Language_Btn(BtnRow::GoToLaboratory, language)},
        gameObject(), "Message_tansaku", true,
        {Character_Message_Manager::kStyleNormal, Character_Message_Manager::kStyleNormal});
}

void BtnMenu_Manager::Message_tansaku(int btn) {
    Pressed();
    // Closing needs no code: 0 leaves the player on the menu, and exploring stays shut until the
    // storage fits.
    if (btn == 1) Btn_Labo();
}

void BtnMenu_Manager::Btn_Labo() {
    Pressed();
    DateManager::ScreenChange(SceneIndex::Labo);
}

void BtnMenu_Manager::Btn_Kyugo() {
    Pressed();
    _kyugo_Manager->Hyouji_Main_OnOff(true);
}

void BtnMenu_Manager::Btn_Cregit() {
    Pressed();
    _cregit_Manager->Hyouji_Set();
}

void BtnMenu_Manager::Btn_Syakin() {
    Pressed();
    _syakin_Manager->Syoki_set();
}

void BtnMenu_Manager::Btn_Shop() {
    Pressed();
}

void BtnMenu_Manager::Btn_Ending() {
    const int language = SaveData::Instance().My_Language;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(MessageRow::EndingAgain, language), kEndingPortrait,
        {Language_Other::Language_Btn(BtnRow::Watch, language),
         Language_Other::Language_Btn(BtnRow::DoNotWatch, language)},
        gameObject(), "Message_Ending", false,
        {Character_Message_Manager::kStyleNormal, Character_Message_Manager::kStyleNormal});
}

void BtnMenu_Manager::Message_Ending(int btn) {
    Pressed();
    // Watch is the first label in Btn_Ending, so it answers 0; any other number leaves the zoo as
    // it is.
    if (btn == 0) DateManager::ScreenChange(SceneIndex::Ending);
}
