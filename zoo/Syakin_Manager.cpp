/*
 * Runs the repayment of a debt in fixed instalments, with the saved count Syakin_Cnt as the index
 * of the next one due. Syoki_set opens the screen, passing through Message_End line by line while
 * the first talk has not been finished. syoki_start then fills in the amounts and decides whether
 * the button is live. Btn_Hensai takes the coins, raises the count and shows a message, whose
 * answer, Message_Exit, asks for the story scene and closes the screen.
 */
#include "zoo/Syakin_Manager.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/DateManager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using Game_Date = My_Date_Constants::Game_Date;

constexpr int kTalkFirstRow = 20;  // Language_Tyuto
constexpr int kDirector = 0;       // Language_Name
constexpr int kYou = 1;
constexpr int kKeepGoingRow = 6;  // Language_Message, with the portrait of the same number
constexpr int kPaidOffMessageRow = 7;
constexpr int kFirstVisitTalk = 0;  // SaveData::Tyuto_Kobetu

constexpr int kInstalments = static_cast<int>(Game_Date::Syakin_Hensai.size());
constexpr int kKanojyoLastChapter = 1;  // SaveData::Kanojyo_Put: the search for her begins

std::string Money(int coins) {
    return MyFunction::Comma(coins) +
           Language_Other::Language_Tanka(TankaRow::Money, SaveData::Instance().My_Language);
}

// A count from a damaged or crafted save stays within the table.
int Paid() {
    // The upper bound means paid off and lies one past the last table entry, so callers compare
    // the result with kInstalments before using it as an index.
    return std::clamp(SaveData::Instance().Syakin_Cnt, 0, kInstalments);
}

}  // namespace

void Syakin_Manager::Methods(engine::MethodTable<Syakin_Manager>& table) {
    // The speaker box and the message box are handed "Message_End" and "Message_Exit" as strings,
    // so renaming either method means changing the name here and at the call that passes it.
    table.Bind("Syoki_set", &Syakin_Manager::Syoki_set);
    table.Bind("Btn_Hensai", &Syakin_Manager::Btn_Hensai);
    table.Bind("Btn_Exit", &Syakin_Manager::Btn_Exit);
    table.Bind("Message_End", &Syakin_Manager::Message_End);
    table.Bind("Message_Exit", &Syakin_Manager::Message_Exit);
    // The members required from here on are used below without a null test.
    table.Require("_canvas", &Syakin_Manager::_canvas);
    table.Require("_tutorial_Serifu_Manager", &Syakin_Manager::_tutorial_Serifu_Manager);
    table.Require("_ui_Coin_Manager", &Syakin_Manager::_ui_Coin_Manager);
    table.Require("_character_Message_Manager", &Syakin_Manager::_character_Message_Manager);
    table.Require("_canvas_serifu", &Syakin_Manager::_canvas_serifu);
    table.Require("_animator", &Syakin_Manager::_animator);
    table.Require("_text_zandaka", &Syakin_Manager::_text_zandaka);
    table.Require("_text_konkai", &Syakin_Manager::_text_konkai);
    table.Require("_image_hensai", &Syakin_Manager::_image_hensai);
    table.Require("_text_hensai", &Syakin_Manager::_text_hensai);
}

void Syakin_Manager::Start() {
    _canvas->SetActive(false);
}

void Syakin_Manager::Syoki_set() {
    // The flag is written when the talk has ended, not when it begins, so a talk broken off by
    // leaving the scene is due again.
    if (SaveData::Instance().Tyuto_Kobetu[kFirstVisitTalk]) {
        syoki_start();
        return;
    }
    Message_End();
}

// Serves both as the start of the talk and as the answer to its lines. Counts 0 to 3 show rows 20
// to 23; the call that finds 4 records the talk as seen, hides the speaker box and opens the
// screen.
void Syakin_Manager::Message_End() {
    if (_tyuto_cnt >= kTalkLines) {
        SaveData::Instance().Tyuto_Kobetu[kFirstVisitTalk] = true;
        _canvas_serifu->SetActive(false);
        syoki_start();
        return;
    }
    _canvas_serifu->SetActive(true);
    // The second line is the player's own "...".
    const bool player = _tyuto_cnt == 1;
    const int language = SaveData::Instance().My_Language;
    _tutorial_Serifu_Manager->Syoki_Set(Language_Other::Language_Name(player ? kYou : kDirector, language),
                                        Language_Other::Language_Tyuto(kTalkFirstRow + _tyuto_cnt, language),
                                        gameObject(), "Message_End", !player, player ? 1 : 0);
    ++_tyuto_cnt;
}

void Syakin_Manager::syoki_start() {
    _canvas->SetActive(true);
    const int paid = Paid();
    // With 2 instalments paid the sum starts at entry 2, which is also the one shown as next, so
    // the balance still includes it.
    if (paid < kInstalments) {
        _animator->SetBool("Ugoki", false);
        const int owed =
            std::accumulate(Game_Date::Syakin_Hensai.begin() + paid, Game_Date::Syakin_Hensai.end(), 0);
        const int next = Game_Date::Syakin_Hensai[static_cast<std::size_t>(paid)];
        _text_zandaka->text = Money(owed);
        _text_konkai->text = Money(next);
        // Coins exactly equal to the instalment are enough.
        set_button(SaveData::Instance().My_Coin >= next);
        return;
    }
    // There is no next entry once all are paid, so the table is not read and the button stays off
    // whatever the player owns.
    _text_zandaka->text = Language_Other::Language_UI(UiRow::PaidOff, SaveData::Instance().My_Language);
    _text_konkai->text = "-";
    set_button(false);
    _animator->SetBool("Ugoki", true);
}

// Keeps the look and the gate together: _btn_On is what Btn_Hensai tests, and the same value picks
// entry 0 or 1 of both colour arrays.
void Syakin_Manager::set_button(bool on) {
    _btn_On = on;
    const std::size_t look = on ? 1 : 0;
    _image_hensai->color = _btn_image[look];
    _text_hensai->color = _btn_text[look];
}

void Syakin_Manager::Btn_Hensai() {
    if (!_btn_On) return;
    const int paid = Paid();
    if (paid >= kInstalments) return;
    // One payment a screen: the scene changes to the story right after.
    _btn_On = false;
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    const int instalment = Game_Date::Syakin_Hensai[static_cast<std::size_t>(paid)];
    SaveData& save = SaveData::Instance();
    // Both totals drop by the same amount, so that the counter and the saved coins stay in step.
    _ui_Coin_Manager->Coin_Set_Local(-instalment);
    _ui_Coin_Manager->Coin_Set_Save(-instalment);
    // Built from the bounded count, not the stored one: a saved -3 is read as 0 and becomes 1
    // here.
    save.Syakin_Cnt = paid + 1;
    GameAnalytics::Send(GameAnalytics::kGameDate, "Syakin_Cnt", save.Syakin_Cnt);
    const bool paidOff = save.Syakin_Cnt == kInstalments;
    // The last chapter starts the search for her. Marked with the payment, so that a game closed
    // before that chapter shows still leads on to her instead of never starting the search.
    if (paidOff && save.Kanojyo_Put == 0) save.Kanojyo_Put = kKanojyoLastChapter;
    const int row = paidOff ? kPaidOffMessageRow : kKeepGoingRow;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(row, save.My_Language), row,
        {Language_Other::Language_Btn(BtnRow::Close, save.My_Language)}, gameObject(), "Message_Exit", true,
        {Character_Message_Manager::kStyleNormal});
}

// The message has a single button, so its number is ignored. Btn_Exit supplies the click sound and
// hides the canvas.
void Syakin_Manager::Message_Exit(int /*btn*/) {
    DateManager::ScreenChange(SceneIndex::Story);
    Btn_Exit();
}

void Syakin_Manager::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    _canvas->SetActive(false);
}
