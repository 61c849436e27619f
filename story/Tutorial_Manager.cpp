/*
 * Decides what the tutorial shows for the active scene and the saved Tyuto_Cnt, and moves that
 * count on as lines are closed. Syoki_Set asks StepFor for the step and either opens a line
 * through a coroutine or hands over to Tutorial_Btn_Manager. When a line ends, Message_End hands
 * over to the button step, goes on to the next line or closes the box. The girl's messages run
 * beside this on their own saved state, Kanojyo_Put, and are checked first on each Syoki_Set.
 */
#include "story/Tutorial_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "story/Tutorial_Btn_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

#include <algorithm>
#include <array>

namespace {

using My_Date_Constants::Game_Date;
using Step = Tutorial_Manager::Step;

constexpr int kKanojyoPortrait = 8;
constexpr int kEndingRow = 1;    // the story has ended: keep rescuing people and raising animals
// Story_Manager uses rows 0 to 11 of Story_Serifu for its twelve chapters, so this is the row
// right after them.
constexpr int kCapsuleRow = 12;  // her capsule can be found by exploring
constexpr int kDirectorName = 0;
constexpr int kPlayerName = 1;
constexpr int kDirectorVoice = 0;
constexpr int kPlayerVoice = 1;
constexpr int kPlayersLine = 3;

// The girl storyline's states that these messages move on.
constexpr int kLastChapterSeen = 1;
constexpr int kHintShown = 2;
constexpr int kEndingStarted = 4;
constexpr int kClosingShown = 5;

bool Contains(std::initializer_list<int> counts, int count) {
    return std::find(counts.begin(), counts.end(), count) != counts.end();
}

// The speaker follows from the row: row 3 is the player's, other rows are the director's.
Step Line(int row) {
    return {Step::Kind::Line, row, row == kPlayersLine};
}

}  // namespace

void Tutorial_Manager::Methods(engine::MethodTable<Tutorial_Manager>& table) {
    table.Bind("Message_End", &Tutorial_Manager::Message_End);
    table.Bind("Message_End_Kanojyo", &Tutorial_Manager::Message_End_Kanojyo);
    table.Require("_tutorial_Serifu_Manager", &Tutorial_Manager::_tutorial_Serifu_Manager);
    table.Require("_canvas_Serifu", &Tutorial_Manager::_canvas_Serifu);
    table.Require("_tutorial_Btn_Manager", &Tutorial_Manager::_tutorial_Btn_Manager);
}

void Tutorial_Manager::Start() {
    Syoki_Set();
}

// Depends on its arguments alone. Rows and counts drift apart because button steps use up counts
// without a line: in the zoo, counts 19 to 22 show rows 16 to 19, and in Labo, counts 15 and 17
// show rows 14 and 15. Whatever matches no case falls through to a default Step, which is Nothing.
Step Tutorial_Manager::StepFor(std::string_view scene, int count, bool storageEmpty) {
    if (scene == "Zoo") {
        // Quiet differs from Nothing only in that Syoki_Set does not log it.
        if (count == 0) return {Step::Kind::Quiet};
        if (count >= 1 && count <= 7) return Line(count);
        if (count == 11) return Line(storageEmpty ? 11 : 12);
        if (count == 18) return {Step::Kind::Button};
        if (count >= 19 && count <= 22) return Line(count - 3);
    } else if (scene == "Tansaku") {
        if (count >= 8 && count <= 10) return Line(count);
    } else if (scene == "Labo") {
        if (count == 13) return Line(13);
        if (count == 15) return Line(14);
        if (count == 17) return Line(15);
    }
    return {};
}

void Tutorial_Manager::Syoki_Set() {
    // Comes before the early return below, so the girl's messages still appear once the tutorial
    // is over.
    Kanojyo_Message();
    SaveData& save = SaveData::Instance();
    if (!save.Opning || save.Tyuto_Cnt >= Game_Date::Tyuto_End) return;
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    const Step step = StepFor(scene, save.Tyuto_Cnt, save.Mirelund_Box.empty());
    switch (step.kind) {
        case Step::Kind::Quiet:
            return;
        case Step::Kind::Nothing:
            engine::Log::Info("チュートリアルなし");
            return;
        case Step::Kind::Button:
            _tutorial_Btn_Manager->Syoki_Set();
            return;
        case Step::Kind::Line:
            // Back in the zoo with ice in storage, the second trip is skipped.
            if (scene == "Zoo" && save.Tyuto_Cnt == 11 && step.row == 12) save.Tyuto_Cnt = 12;
            // The count is settled before the line opens, because Message_End and the highlight
            // table both go by it when the line closes.
            Open_Line(step.row, step.player);
            return;
    }
}

void Tutorial_Manager::Kanojyo_Message() {
    // Without a message box the state stays as it is, so the message is still due in a scene that
    // has one.
    if (!_character_Message_Manager) return;
    SaveData& save = SaveData::Instance();
    const int language = save.My_Language;
    const auto show = [&](const std::string& text) {
        _character_Message_Manager->Message_Moji_Set(
            text, kKanojyoPortrait, {Language_Other::Language_Btn(BtnRow::Close, language)}, gameObject(),
            "Message_End_Kanojyo", true, {Character_Message_Manager::kStyleNormal});
    };
    // Each branch stores a state that neither branch matches, 4 to 5 or 1 to 2, so a later
    // Syoki_Set does not show the same message again.
    if (save.Kanojyo_Put == kEndingStarted) {
        show(Language_Other::End_Serifu(kEndingRow, language));
        save.Kanojyo_Put = kClosingShown;
        GameAnalytics::Send(GameAnalytics::kGameDate, "Ending_End", true);
    } else if (save.Kanojyo_Put == kLastChapterSeen) {
        show(Language_Other::Story_Serifu(kCapsuleRow, language));
        save.Kanojyo_Put = kHintShown;
    }
}

void Tutorial_Manager::Open_Line(int row, bool player) {
    StartCoroutine(Line_After_Frame(row, player));
}

// The arguments are taken by value because the coroutine outlives the call that starts it.
engine::Routine Tutorial_Manager::Line_After_Frame(int row, bool player) {
    co_await engine::WaitForEndOfFrame{};
    if (!_tutorial_Serifu_Manager) co_return;  // a scene change at the frame's end took it
    // Optional: calling an empty std::function would throw. It runs before the box is filled, and
    // with the count rather than the row.
    if (_placeLine) _placeLine(SaveData::Instance().Tyuto_Cnt);
    const int language = SaveData::Instance().My_Language;
    _tutorial_Serifu_Manager->Syoki_Set(
        Language_Other::Language_Name(player ? kPlayerName : kDirectorName, language),
        Language_Other::Language_Tyuto(row, language), gameObject(), "Message_End", !player,
        player ? kPlayerVoice : kDirectorVoice);
}

void Tutorial_Manager::Message_End() {
    SaveData& save = SaveData::Instance();
    int& count = save.Tyuto_Cnt;
    // These counts have a line that asks for a press; the count stays put here and Btn_End deals
    // with it after the press.
    if (Contains({1, 4, 5, 7, 11, 12, 13, 15, 17}, count)) {
        _tutorial_Btn_Manager->Syoki_Set();
    } else if (Contains({2, 3, 6, 8, 9, 18, 19, 20, 21}, count)) {
        // One line follows another: closing the line of count 2 makes it 3, and Syoki_Set looks up
        // the step for 3.
        ++count;
        Syoki_Set();
    } else if (count == 10) {
        // The last line of the Tansaku scene. Count 11 has a step only in the zoo, so the box just
        // closes.
        ++count;
        Hide_Serifu();
    } else if (count == 22) {
        // Raised before the gift is paid: at 23 no branch here matches, so a second closing call
        // cannot pay it again.
        ++count;
        Hide_Serifu();
        if (_ui_Coin_Manager) {
            // The same amount goes to the counter's local value and to the saved one.
            _ui_Coin_Manager->Coin_Set_Local(Game_Date::Tyuto_Money);
            _ui_Coin_Manager->Coin_Set_Save(Game_Date::Tyuto_Money);
        }
        GameAnalytics::Send(GameAnalytics::kGameDate, "Tyutorial_End", true);
    }
}

void Tutorial_Manager::Message_End_Kanojyo() {
    // The state was already moved on when the message was shown, so closing it only plays the
    // sound and logs.
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}

void Tutorial_Manager::Hide_Serifu() {
    _canvas_Serifu->SetActive(false);
}
