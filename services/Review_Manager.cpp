/*
 * Asks from time to time whether the player enjoys the game and shows the review panel on a yes.
 * Start counts the zoo starts and, when the question is due, starts a coroutine that waits for the
 * message box and then calls Hyouji_Tanosii. The box is given this object and a method name for
 * the answer, so those names must match the ones bound in Methods. Review_Set can also be called
 * directly, which shows the panel without touching the count.
 */
#include "services/Review_Manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/OpenURL.h"
#include "foundation/AudioManager.h"
#include "foundation/Canvas_MessageMnagaer.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "foundation/Web_Date.h"
#include "services/ServicePressed.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

void Review_Manager::Methods(engine::MethodTable<Review_Manager>& table) {
    table.Bind("Hyouji_Tanosii", &Review_Manager::Hyouji_Tanosii);
    table.Bind("Message_Tanoshi", &Review_Manager::Message_Tanoshi);
    table.Bind("Message_Exit", &Review_Manager::Message_Exit);
    table.Bind("Review_Set", &Review_Manager::Review_Set);
    table.Bind("Message_Set", &Review_Manager::Message_Set);
    table.Bind("Btn_OK", &Review_Manager::Btn_OK);
    table.Bind("Btn_NG", &Review_Manager::Btn_NG);
    table.Bind("Btn_Chk", &Review_Manager::Btn_Chk);
    table.Require("_canvas", &Review_Manager::_canvas);
}

void Review_Manager::Start() {
    _canvas->SetActive(false);
    SaveData& save = SaveData::Instance();
    // Only players who have gone beyond the first area are asked.
    if (save.Stage_Open == 0) return;
    save.ReviewCnt = engine::math::SaturatingAdd(save.ReviewCnt, 1);
    // Due on the first counted start and then on each multiple of the interval: with 10, at 1, 10
    // and 20. Starts before a second area is open have returned above and are not counted.
    if (save.ReviewCnt == 1 || save.ReviewCnt % My_Date_Constants::Web_Date::Revie_Kankaku == 0)
        StartCoroutine(ask_when_free());
}

// The zoo's other starts (the storyline's hints, the welcome back) share the message box: the question
// waits for its turn, so that none of them is overwritten or covered.
engine::Routine Review_Manager::ask_when_free() {
    co_await Character_Message_Manager::WaitUntilFree(_character_Message_Manager);
    Hyouji_Tanosii();
}

void Review_Manager::Hyouji_Tanosii() {
    GameAnalytics::Send(GameAnalytics::kGameDate, "Review_Tanosii", SaveData::Instance().ReviewCnt);
    if (!_character_Message_Manager) return;
    const int language = SaveData::Instance().My_Language;
    // The order of the two buttons has to match the numbers Message_Tanoshi tests: 0 for fun, 1
    // for not yet.
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Kihon(kTanosiiRow, language), kTanosiiPortrait,
        {Language_Other::Language_Btn(BtnRow::ItsFun, language),
         Language_Other::Language_Btn(BtnRow::NotYet, language)},
        gameObject(), "Message_Tanoshi", true,
        {Character_Message_Manager::kStyleLarge, Character_Message_Manager::kStyleDimmed});
}

void Review_Manager::Message_Tanoshi(int nam) {
    ServicePressed();
    // Stays false for any answer but 0. A "not yet" without a message box skips the apology and is
    // reported all the same.
    bool fun = false;
    if (nam == 0) {
        Review_Set();
        fun = true;
    } else if (nam == 1 && _character_Message_Manager) {
        const int language = SaveData::Instance().My_Language;
        _character_Message_Manager->Message_Moji_Set(
            Language_Other::Language_Kihon(kSorryRow, language), kSorryPortrait,
            {Language_Other::Language_Btn(BtnRow::Close, language)}, gameObject(), "Message_Exit", false,
            {Character_Message_Manager::kStyleNormal});
    }
    GameAnalytics::Send(GameAnalytics::kGameDate, "Review_Tanosii_Answer", fun);
}

// The apology's Close button ends here, with nothing left to do but the press sound and log line.
void Review_Manager::Message_Exit() {
    ServicePressed();
}

void Review_Manager::Review_Set() {
    _canvas->SetActive(true);
}

void Review_Manager::Message_Set() {
    Review_Set();
}

void Review_Manager::Btn_OK() {
    ServicePressed();
    engine::OpenURL(std::string(My_Date_Constants::Kihon::ReviewAndroid));
    _canvas->SetActive(false);
}

void Review_Manager::Btn_NG() {
    ServicePressed();
    _canvas->SetActive(false);
}

// Only 1 opens the panel; for any number the answer is reported and the message window, if one is
// set, is closed.
void Review_Manager::Btn_Chk(int nam) {
    if (nam == 1) Review_Set();
    GameAnalytics::Send(GameAnalytics::kGameDate, "Review_Android", nam == 1);
    if (messageWindow_Mangaer) messageWindow_Mangaer->Window_Destroy();
}
