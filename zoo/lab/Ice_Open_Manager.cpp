/*
 * Plays the opening of a thawed animal and feeds its notices to the message box one at a time.
 * Syoki_Set shows the bare screen and starts open_Move, which waits, fills in the animal from its
 * thaw count and starts the banner routines. Hints and the new-area notice share one queue; Ask
 * tries to show the front one at once and Update tries again each frame. Btn_Exit stops the
 * opening routine, hides the screen and checks for a new area, while queued notices stay in line.
 */
#include "zoo/lab/Ice_Open_Manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "foundation/Tween_Poyon.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"
#include "zoo/lab/Labo_Btn_Sound.h"
#include "zoo/lab/Lv_Gloop.h"

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Stage_Date;

constexpr int kLvUpHintRow = 24;    // Language_Tyuto
constexpr int kSecondHintRow = 25;  // Language_Tyuto
constexpr int kRareHintRow = 26;    // Language_Tyuto

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Ice_Open_Manager::Methods(engine::MethodTable<Ice_Open_Manager>& table) {
    table.Bind("Btn_Exit", &Ice_Open_Manager::Btn_Exit);
    table.Bind("Message_Tyuto_End", &Ice_Open_Manager::Message_Tyuto_End);
    table.Bind("Message_Exit", &Ice_Open_Manager::Message_Exit);
    // These four are used without a null test; the other references are checked where they are
    // used.
    table.Require("_lv_Gloop", &Ice_Open_Manager::_lv_Gloop);
    table.Require("_nakami_tween_Poyon", &Ice_Open_Manager::_nakami_tween_Poyon);
    table.Require("_tween_new", &Ice_Open_Manager::_tween_new);
    table.Require("_tween_lvup", &Ice_Open_Manager::_tween_lvup);
}

void Ice_Open_Manager::Start() {
    Hide_All();
}

void Ice_Open_Manager::Update() {
    Show_Next();
}

void Ice_Open_Manager::Hide_All() {
    Show(_canvas_Obj, false);
    Show(_nakamiObj, false);
    Show(_new_lvup_Obj, false);
}

void Ice_Open_Manager::Syoki_Set(std::vector<int> zoo_nam, float byo) {
    if (zoo_nam.size() < 2) {
        engine::Log::Error("Ice_Open_Manager: no animal to present");
        return;
    }
    Show(_canvas_Obj, true);
    Show(_nakamiObj, false);
    Show(_new_lvup_Obj, false);
    // The list is moved into a by-value parameter, so the routine owns it across the wait. The
    // handle is kept for Btn_Exit.
    _open_routine = StartCoroutine(open_Move(std::move(zoo_nam), byo));
}

engine::Routine Ice_Open_Manager::open_Move(std::vector<int> zoo_nam, float byo) {
    co_await engine::WaitForSeconds(byo);
    const int stg = zoo_nam[0];
    const int nam = zoo_nam[1];
    Show(_nakamiObj, true);
    if (_zoo && _zoo_Small_Sprite_Manager) {
        _zoo->sprite = _zoo_Small_Sprite_Manager->Zoo_sprite(stg, nam);
        _zoo->SetNativeSize();
    }
    if (_text_name && _zoo_Small_Sprite_Manager)
        _text_name->text = _zoo_Small_Sprite_Manager->Zoo_name(stg, nam);
    const int cnt = Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(stg, nam);
    if (cnt == 1) StartCoroutine(new_Move());
    const int lv = Zoo_Small_Sprite_Manager::Zoo_Lv_Get(cnt);
    // The first entry of Zoo_Lv_Up belongs to level 2, hence lv - 2: at level 3 the count is
    // compared with entry 1. Equality limits the banner to the thaw that reaches the level, and lv
    // > 1 keeps the index from going below 0.
    const bool lvup = lv > 1 && cnt == Game_Date::Zoo_Lv_Up[static_cast<std::size_t>(lv - 2)];
    if (lvup) StartCoroutine(lvup_Move());
    _lv_Gloop->Syoki_Set(lv, lvup);

    SaveData& save = SaveData::Instance();
    engine::Log::Info(fmt::format("{}レアチェック", save.Tyuto_Kobetu[kRareHint]));
    if (Zoo_Small_Sprite_Manager::IsRare(nam)) Ask_Hint(kRareHint, kRareHintRow);
    engine::Log::Info(fmt::format("{}チュート４/引数{}", save.Tyuto_Kobetu[kSecondHint], cnt));
    if (cnt == 2) Ask_Hint(kSecondHint, kSecondHintRow);
    if (_text_cnt)
        _text_cnt->text = Language_Other::Language_UI(UiRow::NextLevelThaws, Language_Other::Language()) +
                          Zoo_Small_Sprite_Manager::Zoo_Next_Cnt(lv, cnt);
    co_await engine::WaitForEndOfFrame();
    _nakami_tween_Poyon->Move_Start();
}

void Ice_Open_Manager::Show_Banner(bool lvup) {
    Show(_new_lvup_Obj, true);
    // Both pairs are set each time, so the banner of an earlier opening does not stay on.
    Show(_new_text_Obj, !lvup);
    Show(_new_Anime, !lvup);
    Show(_lvup_text_Obj, lvup);
    Show(_up_Anime, lvup);
}

engine::Routine Ice_Open_Manager::new_Move() {
    AudioManager::PlayEffect("New");
    Show_Banner(false);
    co_await engine::WaitForEndOfFrame();
    _tween_new->Move_Start();
}

engine::Routine Ice_Open_Manager::lvup_Move() {
    AudioManager::PlayEffect("LevelUP");
    Show_Banner(true);
    co_await engine::WaitForEndOfFrame();
    _tween_lvup->Move_Start();
    // Asked after the end of the frame, so it queues behind the rare and second-thaw hints of the
    // same opening.
    Ask_Hint(kLvUpHint, kLvUpHintRow);
}

void Ice_Open_Manager::Ask_Hint(int flag, int row) {
    bool& shown = SaveData::Instance().Tyuto_Kobetu[static_cast<std::size_t>(flag)];
    if (shown) return;
    // Marked when queued, not when shown, so another request made while it waits adds no second
    // copy.
    shown = true;
    Ask({Language_Other::Language_Tyuto(row, Language_Other::Language()), "Message_Tyuto_End", false});
}

void Ice_Open_Manager::Ask(Notice notice) {
    _notices.push_back(std::move(notice));
    Show_Next();
}

void Ice_Open_Manager::Show_Next() {
    if (_notices.empty() || !_character_Message_Manager || _character_Message_Manager->_chk) return;
    // Moved out before the pop, which destroys the front element.
    Notice next = std::move(_notices.front());
    _notices.pop_front();
    _character_Message_Manager->Message_Moji_Set(
        std::move(next.moji), 0, {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
        gameObject(), std::move(next.message_funtion), next.poyo, {Character_Message_Manager::kStyleNormal});
}

bool Ice_Open_Manager::Presenting() const {
    return _canvas_Obj && _canvas_Obj->activeSelf() && _nakamiObj && !_nakamiObj->activeSelf();
}

void Ice_Open_Manager::Btn_Exit() {
    if (AudioManager* audio = engine::GameObject::FindObjectOfType<AudioManager>()) audio->StopSE();
    Labo_Btn_Sound();
    // Without this, a close during the wait would still be followed by the animal's hints and
    // sounds on a closed screen.
    StopCoroutine(_open_routine);
    Hide_All();
    SaveData& save = SaveData::Instance();
    if (save.Stage_Open < 0 || save.Stage_Open >= static_cast<int>(Stage_Date::Stg_Kaihou.size())) return;
    // Stage_Open is the index of the thaw total that opens the next area. One close opens at most
    // one: if the total already passes entries 1 and 2, this close raises Stage_Open from 1 to 2
    // and the next one to 3.
    if (save.Kaitou_Cnt < Stage_Date::Stg_Kaihou[static_cast<std::size_t>(save.Stage_Open)]) return;
    Ask({Language_Other::Language_Game(GameRow::NewArea, Language_Other::Language()), "Message_Exit", true});
    ++save.Stage_Open;
}

void Ice_Open_Manager::Message_Tyuto_End() {
    Labo_Btn_Sound();
}

void Ice_Open_Manager::Message_Exit() {
    Labo_Btn_Sound();
}
