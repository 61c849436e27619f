/*
 * Fills one row of the rescue list and, on a tap, the panel that the rows share. Message_Syoki_Set
 * has to come first: it turns the row into a person's number and stores whether they are rescued,
 * and Btn_Ok chooses figure, name and text from those stored values.
 */
#include "zoo/Kyugo_Page_Pre.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Kyugo_Manager.h"

namespace {

using My_Date_Constants::Stage_Date;

constexpr int kAreaRow = 15;       // Language_Game: "Appearing area:"
constexpr int kConditionRow = 19;  // "conditions:"
constexpr int kHintShown = 2;      // SaveData::Kanojyo_Put
constexpr int kThai = 2;

// A number outside the saved book counts as not rescued, so a short book is not read past its end.
bool Rescued(int kyugo) {
    const auto& book = SaveData::Instance().Book_Kyugo;
    return kyugo >= 0 && kyugo < static_cast<int>(book.size()) && book[static_cast<std::size_t>(kyugo)];
}

// Thai reads a label and its value apart: "พื้นที่ที่พบ: ..." with a space after the colon.
std::string Labelled(int labelRow, const std::string& value, int language) {
    const std::string label = Language_Other::Language_Game(labelRow, language);
    const bool space = language == kThai && !label.empty() && label.back() == ':';
    return label + (space ? " " : "") + value;
}

}  // namespace

void Kyugo_Page_Pre::Methods(engine::MethodTable<Kyugo_Page_Pre>& table) {
    table.Bind("Message_Syoki_Set", &Kyugo_Page_Pre::Message_Syoki_Set);
    table.Bind("Btn_Ok", &Kyugo_Page_Pre::Btn_Ok);
    table.Require("_image_up_question", &Kyugo_Page_Pre::_image_up_question);
    table.Require("_text_No", &Kyugo_Page_Pre::_text_No);
    table.Require("_kyugo_Manager", &Kyugo_Page_Pre::_kyugo_Manager);
    table.Require("_image", &Kyugo_Page_Pre::_image);
    table.Require("_text_Name", &Kyugo_Page_Pre::_text_Name);
    table.Require("_text_up_name", &Kyugo_Page_Pre::_text_up_name);
    table.Require("_text_up_setumei", &Kyugo_Page_Pre::_text_up_setumei);
}

void Kyugo_Page_Pre::show_panel_figure() const {
    // The panel is shared, so the figures of the other people are switched off too; another row
    // may have left its own showing.
    for (int i = 0; i < kPeople; ++i)
        if (engine::GameObject* figure = _image_up[static_cast<std::size_t>(i)].get())
            figure->SetActive(_get && i == _kyugo);
    _image_up_question->SetActive(!_get);
}

void Kyugo_Page_Pre::Message_Syoki_Set(std::vector<int> nam) {
    // The row is the second number of the message, so a shorter one is refused; the cell then
    // keeps what it showed.
    if (nam.size() < 2 || nam[1] < 0 || nam[1] >= static_cast<int>(Stage_Date::Kyugo_List.size())) {
        engine::Log::Warning("Kyugo_Page_Pre: no such row of the rescue list");
        return;
    }
    _nam = nam[1];
    // Rows and people are numbered apart: the table gives the person for a row, while the number
    // shown is the row plus one, so row 0 shows 1.
    _kyugo = Stage_Date::Kyugo_List[static_cast<std::size_t>(_nam)];
    _text_No->text = MyFunction::SuujiZero("No.", 2, _nam + 1);
    _get = Rescued(_kyugo);
    _image->sprite = _get ? _kyugoSprite[static_cast<std::size_t>(_kyugo)] : _question;
    _text_Name->text =
        _get ? Language_Other::Kyugo_Name(_kyugo, SaveData::Instance().My_Language) : std::string(kUnknown);
}

std::string Kyugo_Page_Pre::Hint(int row, int kyugo, int language) {
    const SaveData& save = SaveData::Instance();
    // The last row has a hint of its own: it names the debt as the condition until Kanojyo_Put is
    // 2, and then an area text.
    const bool last = row == static_cast<int>(Stage_Date::Kyugo_List.size()) - 1;
    if (last) {
        if (save.Kanojyo_Put == kHintShown)
            return Labelled(kAreaRow, Language_Other::Language_Game(GameRow::Somewhere, language), language);
        return Labelled(kConditionRow, Language_Other::Language_Game(GameRow::PayOffDebt, language),
                        language);
    }
    const int area = Stage_Date::Kyugo_Syutu[static_cast<std::size_t>(kyugo)];
    // An area above Stage_Open stays unnamed: with Stage_Open at 1, area 2 reads as question
    // marks.
    const std::string where =
        area > save.Stage_Open ? std::string(kUnknown) : Language_Other::Language_Eria(area, language);
    return Labelled(kAreaRow, where, language);
}

void Kyugo_Page_Pre::Btn_Ok() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    const int language = SaveData::Instance().My_Language;
    // The panel is filled before it is shown, so it does not appear with another row's person.
    show_panel_figure();
    _text_up_name->text = _get ? Language_Other::Kyugo_Name(_kyugo, language) : std::string(kUnknown);
    _text_up_setumei->text =
        _get ? Language_Other::Kyugo_Serifu(_kyugo, language) : Hint(_nam, _kyugo, language);
    _kyugo_Manager->Hyouji_Up_OnOff(true);
}
