/*
 * Moves the strip of map pages, with the camera behind it, and keeps the page buttons and no-feed
 * marks in step. Update either advances a running page move or reads the mouse: Press notes where
 * a drag began, Release chooses a page, and Serect and StartMove, which the page buttons use too,
 * begin the move that later frames finish. The strip's x falls as the page number rises. Start has
 * to build the buttons and marks before they can change.
 */
#include "zoo/Canvas_Scroll.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "devaids/DebugScreenLogManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Zoo_Ad_Manager.h"
#include "zoo/Zoo_Canvas_Btn.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

namespace {

constexpr int kFeedHint = 2;  // SaveData::Tyuto_Kobetu: the first no-feed hint was answered
constexpr int kHintPortrait = 4;

// Press and release of the map go to the on-screen log, which shows them only while it is switched on.
void ScreenLog(std::string_view line) {
    DebugScreenLogManager::AddLog(line);
}

}  // namespace

void Canvas_Scroll::Methods(engine::MethodTable<Canvas_Scroll>& table) {
    table.Bind("Message_Esa_Exit", &Canvas_Scroll::Message_Esa_Exit);
    table.Require("_scrollcontent", &Canvas_Scroll::_scrollcontent);
    table.Require("_zoo_Ad_Manager", &Canvas_Scroll::_zoo_Ad_Manager);
}

float Canvas_Scroll::StripX() const {
    return _scrollcontent ? _scrollcontent->transform().localPosition.x : 0.0f;
}

void Canvas_Scroll::SetStripX(float x) {
    _scrollcontent->transform().localPosition = {x, 0.0f, 0.0f};
}

void Canvas_Scroll::Start() {
    const int open = std::clamp(SaveData::Instance().Stage_Open, 0, 3);
    _width_harf = _canvas_width / 2.0f;
    _camera_width_harf = _camera_width / 2.0f;
    _camera_waru = _canvas_width / _camera_width;
    // One main page and the areas 0 to open: Stage_Open 1 gives 640 * 3 = 1920 and so 3 pages. The
    // clamp keeps the count between 2 and 5.
    _scrollcontent_width = _canvas_width * static_cast<float>(open + 2);
    _scrollcontent->sizeDelta.x = _scrollcontent_width;
    _stg_UI_cnt = static_cast<int>(_scrollcontent_width / _canvas_width);
    if (_cameraTransform) _cameraStartTransform = _cameraTransform->transform().localPosition;

    _zoo_Canvas_Btn.clear();
    _markObj.clear();
    if (_btn_zoo_Pre) {
        const engine::GameObject& pattern = *_btn_zoo_Pre;
        const float y = pattern.transform().localPosition.y;
        for (int n = 0; n < _stg_UI_cnt; ++n) {
            engine::GameObject* button = engine::Resources::Instantiate(pattern, _canvas_zoo_btn.get());
            button->SetName(fmt::format("Btn_Zoo_{}", n));
            button->SetActive(true);
            button->transform().localScale = {1.0f, 1.0f, 1.0f};
            // Centres the row with 100 between buttons: three pages give -100, 0 and 100.
            const float x = 100.0f * static_cast<float>(n) - 50.0f * static_cast<float>(_stg_UI_cnt) + 50.0f;
            button->transform().localPosition = {x, y, 0.0f};
            auto* page = button->GetComponent<Zoo_Canvas_Btn>();
            if (page) page->Nam_Set(n);
            _zoo_Canvas_Btn.emplace_back(page);
            engine::GameObject* mark = button->FindChild("Mark");
            if (mark) mark->SetActive(false);
            _markObj.emplace_back(mark);
            if (page && page->_image)
                page->_image->sprite = page->_sprite[n == _serect_nam ? Zoo_Canvas_Btn::kSelected
                                                                      : Zoo_Canvas_Btn::kNotSelected];
        }
        engine::GameObject::Destroy(_btn_zoo_Pre.get());
    }
    SetStripX(PageX(_serect_nam));
    _lastFrameX_UI = StripX();
    Chk_Mark_Main(false);
}

void Canvas_Scroll::CameraFollow() {
    if (!_cameraTransform) return;
    const float x = StripX();
    // 100 strip units are one world unit, and the half width cancels the offset of a resting page:
    // page 0 at -320 puts the camera at 0, page 1 at -960 puts it at 6.4.
    _cameraTransform->transform().localPosition = {-(x / _camera_waru + _camera_width_harf),
                                                   _cameraStartTransform.y, _cameraStartTransform.z};
}

void Canvas_Scroll::Update() {
    if (_moveChk) {
        MoveStep();
        CameraFollow();
        _lastFrameX_UI = StripX();
        return;
    }
    // A press and its release can fall in one frame (a quick flick, a slow frame), and so can the
    // release of one touch and the next press: both are taken, in the order they happened.
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool released = engine::Input::GetMouseButtonUp(0);
    // With both in one frame, a button still held means the release came first and a new press
    // followed; a button up means the press came first.
    const bool releaseFirst = pressed && released && engine::Input::GetMouseButton(0);
    if (releaseFirst) Release();
    if (pressed && !_moveChk) Press();
    if (released && !releaseFirst) Release();
    if (_time_chk) {
        _time_cnt += engine::Time::deltaTime();
        CameraFollow();
    }
    _lastFrameX_UI = StripX();
}

void Canvas_Scroll::Press() {
    // The scroll view may already have dragged the strip in this frame: the press began where the
    // last frame left it.
    _startX_UI = _lastFrameX_UI;
    _time_cnt = 0.0f;
    _time_chk = true;
    ScreenLog("押した瞬間");
}

// Every release ends the drag on a page. Only a press this map saw decides a move (one that began
// during a page move is not a swipe); otherwise, and after a tap, the strip goes to the nearest page
// if the scroll view left it between two.
void Canvas_Scroll::Release() {
    ScreenLog("離した瞬間");
    // _time_chk is set from Press to Release, so it also tells whether this release belongs to a
    // press that was seen.
    const bool seen = _time_chk;
    _time_chk = false;
    const float x = StripX();
    if (!seen || std::abs(_startX_UI - x) < _move_x_max) {
        // The exact comparison works because MoveStep ends by writing PageX itself, so a strip
        // left at rest is equal to it.
        if (x != PageX(_serect_nam)) SettleNearest(x);
        return;
    }
    // A drag of half a second or more is no swipe: where it was left counts, not its direction.
    if (_time_cnt >= _time_max) {
        SettleNearest(x);
        return;
    }
    const int last = _stg_UI_cnt - 1;
    // A resting page lies half a width past its multiple, so the division cut to an integer gives
    // the page: 960 / 640 = 1.5 is page 1.
    const int p = std::clamp(static_cast<int>(std::abs(_startX_UI / _canvas_width)), 0, last);
    const bool left = _startX_UI > x;
    const int target = left ? std::min(p + 1, last) : std::max(p - 1, 0);
    Serect(target);
    StartMove(target, left ? -_speed_UI : _speed_UI);
}

// The page whose resting place is nearest to strip position x.
void Canvas_Scroll::SettleNearest(float x) {
    const int p = static_cast<int>(std::abs(x / _canvas_width));
    // At -1000 p is 1 and r is 360, so the strip goes right to -960; at -900 r is 260 and it goes
    // left to the same place. The clamp below holds a strip pulled beyond the ends.
    const float r = std::fmod(std::abs(x), _canvas_width);
    const int target = std::clamp(p, 0, _stg_UI_cnt - 1);
    Serect(target);
    StartMove(target, r < _width_harf ? -_speed_UI : _speed_UI);
}

void Canvas_Scroll::StartMove(int target, float speed) {
    _targetX_UI = PageX(target);
    _speed_UI_gen = speed;
    _moveChk = true;
}

void Canvas_Scroll::MoveStep() {
    float x = StripX() + _speed_UI_gen * engine::Time::deltaTime();
    // The sign of the speed decides which side counts as arrived. A strip already beyond its
    // target, as after a quick swipe past the last page's place, is put back in one step.
    const bool arrived = _speed_UI_gen < 0.0f ? x <= _targetX_UI : x >= _targetX_UI;
    if (arrived) {
        x = _targetX_UI;
        _moveChk = false;
    }
    SetStripX(x);
}

void Canvas_Scroll::Serect(int nam) {
    const auto look = [this](int page, int picture) {
        if (page < 0 || page >= static_cast<int>(_zoo_Canvas_Btn.size())) return;
        Zoo_Canvas_Btn* button = _zoo_Canvas_Btn[static_cast<std::size_t>(page)].get();
        if (button && button->_image)
            button->_image->sprite = button->_sprite[static_cast<std::size_t>(picture)];
    };
    look(_serect_nam, Zoo_Canvas_Btn::kNotSelected);
    look(nam, Zoo_Canvas_Btn::kSelected);
    _serect_nam = nam;
}

void Canvas_Scroll::Btn_Scroll(int nam) {
    if (nam == _serect_nam) return;
    if (nam < 0 || nam >= _stg_UI_cnt) {
        engine::Log::Warning(fmt::format("Canvas_Scroll: no page {}", nam));
        return;
    }
    const float speed = nam > _serect_nam ? -_speed_UI : _speed_UI;
    Serect(nam);
    StartMove(nam, speed);
    // Forgets a press still held, so that its release is not judged as a swipe.
    _time_chk = false;
    const auto show = [this](const std::vector<engine::Ref<engine::GameObject>>& objects) {
        for (int i = 0; i < _stg_UI_cnt && i < static_cast<int>(objects.size()); ++i)
            if (objects[static_cast<std::size_t>(i)]) objects[static_cast<std::size_t>(i)]->SetActive(true);
    };
    show(_stg_UI);
    show(_stg_CR);
}

bool Canvas_Scroll::AnyAreaMarked() const {
    // Page 0 is the main page, whose mark says nothing about an area's feed, so the search starts
    // at 1.
    for (std::size_t page = 1; page < _markObj.size(); ++page)
        if (_markObj[page] && _markObj[page]->activeSelf()) return true;
    return false;
}

void Canvas_Scroll::Keeper(bool chk) {
    _keeper = chk;
    _zoo_Ad_Manager->Siku_Set(chk);
}

void Canvas_Scroll::Chk_Mark(int stg, bool chk) {
    const std::size_t page = static_cast<std::size_t>(stg + 1);
    // Area -1 would give page 0, the main page's mark, so the area is tested too.
    if (stg >= 0 && page < _markObj.size() && _markObj[page]) _markObj[page]->SetActive(chk);
    if (!chk) {
        // Feeding one area sends the keeper away only if no other area is still marked; the mark
        // above has to be changed first.
        Keeper(AnyAreaMarked());
        return;
    }
    Keeper(true);
    // The hint returns with each further call until it is answered: Message_Esa_Exit sets the
    // flag.
    if (SaveData::Instance().Tyuto_Kobetu[kFeedHint] || !_character_Message_Manager) return;
    const int language = SaveData::Instance().My_Language;
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Game(GameRow::FeedRanOut, language), kHintPortrait,
        {Language_Other::Language_Btn(BtnRow::Close, language)}, gameObject(), "Message_Esa_Exit", true,
        {Character_Message_Manager::kStyleNormal});
}

void Canvas_Scroll::Chk_Esa(int stg) {
    constexpr int kPens = Zoo_Small_Sprite_Manager::kAnimals / Zoo_Small_Sprite_Manager::kPerPen;
    for (int basyo = 0; basyo < kPens; ++basyo) {
        // The first animal of a pen stands for the whole pen, and a single pen at 0 marks the
        // area, so the later pens need no look.
        if (Zoo_Small_Sprite_Manager::Esa_Get(stg, Zoo_Small_Sprite_Manager::kPerPen * basyo) == 0) {
            Chk_Mark(stg, true);
            return;
        }
    }
    Chk_Mark(stg, false);
}

void Canvas_Scroll::Chk_Mark_Main(bool chk) {
    if (!_markObj.empty() && _markObj.front()) _markObj.front()->SetActive(chk);
}

void Canvas_Scroll::Message_Esa_Exit() {
    SaveData::Instance().Tyuto_Kobetu[kFeedHint] = true;
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}
