#include "zoo/Rieki_Manager.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "stage/UI_Coin_Manager.h"
#include "zoo/Rieki_Zoo.h"
#include "zoo/Zoo_Set.h"

namespace {

using Zoo = Zoo_Small_Sprite_Manager;
using engine::Clock;

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

int Income(int stg, int nam) {
    return Zoo::Zoo_Rieki(stg, Zoo::Zoo_Lv_Get(Zoo::Zoo_Kaitou_Cnt_Get(stg, nam)), nam);
}

}  // namespace

void Rieki_Manager::Methods(engine::MethodTable<Rieki_Manager>& table) {
    table.Bind("old_time_cnt", &Rieki_Manager::old_time_cnt);
    table.Bind("Btn_Exit", &Rieki_Manager::Btn_Exit);
    table.Require("_rieki_canvas", &Rieki_Manager::_rieki_canvas);
    table.Require("_text_rieki", &Rieki_Manager::_text_rieki);
    table.Require("_ui_Coin_Manager", &Rieki_Manager::_ui_Coin_Manager);
}

std::int64_t* Rieki_Manager::Time_Old(int stg, int nam) {
    if (!Zoo::IsArea(stg)) return nullptr;
    SaveData& save = SaveData::Instance();
    const std::array stamps{&save.Time_Old_Zoo0, &save.Time_Old_Zoo1, &save.Time_Old_Zoo2,
                            &save.Time_Old_Zoo3};
    return &(*stamps[Index(stg)])[Index(nam)];
}

std::vector<int>& Rieki_Manager::List(int stg) {
    const std::array lists{&zoo_nam_0, &zoo_nam_1, &zoo_nam_2, &zoo_nam_3};
    return *lists[Index(stg)];
}

Rieki_Zoo* Rieki_Manager::Animal(int stg, int nam) const {
    const std::array animals{&_zoo_0, &_zoo_1, &_zoo_2, &_zoo_3};
    return (*animals[Index(stg)])[Index(nam)].get();
}

Zoo_Set* Rieki_Manager::Pen(int stg, int basyo) const {
    const std::array pens{&_zoo_set0, &_zoo_set1, &_zoo_set2, &_zoo_set3};
    return (*pens[Index(stg)])[Index(basyo)].get();
}

void Rieki_Manager::RedrawPen(int stg, int nam, int esa) const {
    if (Zoo_Set* pen = Pen(stg, Zoo::Pen(nam))) pen->Esa_Set(esa);
}

void Rieki_Manager::Start() {
    _rieki_canvas->SetActive(false);
    for (int stg = 0; stg < Zoo::kAreas; ++stg) {
        std::vector<int>& list = List(stg);
        list.clear();
        for (int nam = 0; nam < Zoo::kAnimals; ++nam)
            if (Zoo::Zoo_Kaitou_Cnt_Get(stg, nam) > 0) list.push_back(nam);
    }
    Invoke("old_time_cnt", kFirstPassDelay);
}

void Rieki_Manager::Update() {
    if (_old_time_chk && !_paused) real_time_cnt();
}

void Rieki_Manager::OnApplicationPause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Nothing is paid while the zoo is away; coming back settles the whole pause at once.
    if (!paused) old_time_cnt();
}

void Rieki_Manager::old_time_cnt() {
    int total = 0;
    for (int stg = 0; stg < Zoo::kAreas; ++stg)
        total = engine::math::SaturatingAdd(total, old_time_rieki(stg));
    // A pass while the popup is still open, or waiting, adds to what it shows: the player has not
    // taken that yet.
    const bool open = _waiting || (_rieki_canvas && _rieki_canvas->activeSelf());
    _rieki_total = open ? engine::math::SaturatingAdd(_rieki_total, total) : total;
    if (total > 0) {
        _text_rieki->text = MyFunction::Comma(_rieki_total);
        _ui_Coin_Manager->Coin_Set_Save(total);
        // A message already on the screen (the storyline's, the review question) is read first, and
        // the tutorial's lines and highlighted controls, which stand over the popup, are followed to
        // their end.
        const Character_Message_Manager* box = _character_Message_Manager.get();
        if (!open && (TutorialRuns() || (box && !box->Free()))) {
            _waiting = true;
            StartCoroutine(show_when_free());
        } else if (_rieki_canvas) {
            _rieki_canvas->SetActive(true);
        }
    }
    _old_time_chk = true;
}

int Rieki_Manager::Settle(int stg, int nam, std::int64_t now, std::size_t position) {
    std::int64_t* stamp = Time_Old(stg, nam);
    if (!stamp) return 0;
    if (*stamp == 0) *stamp = now;
    std::int64_t seconds = Clock::SecondsBetween(*stamp, now);
    const std::int64_t interval = Zoo::Zoo_Time(stg, nam);
    int result = 0;
    for (int cycles = 0;;) {
        if (Zoo::Esa_Get(stg, nam) <= 0) break;
        seconds -= interval;
        if (seconds < 0) {
            *stamp = now - (seconds + interval) * Clock::kTicksPerSecond;
            break;
        }
        result = engine::math::SaturatingAdd(result, Income(stg, nam));
        Zoo::Esa_Set(stg, nam, -1);
        if (++cycles < kCycleGuard) continue;
        engine::Log::Warning(fmt::format("{}/{}■Do whileの無限ループが回避されました。", stg, position));
        // The rest of the gap is dropped: its next feeding runs from now.
        *stamp = now;
        break;
    }
    return result;
}

int Rieki_Manager::old_time_rieki(int stg) {
    const std::vector<int>& list = List(stg);
    const std::int64_t now = Clock::NowTicks();
    int result = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        result = engine::math::SaturatingAdd(result, Settle(stg, list[i], now, i));
    for (const int nam : list)
        RedrawPen(stg, nam, Zoo::Esa_Get(stg, nam));
    return result;
}

void Rieki_Manager::Pay(int stg, int nam, int amount) const {
    if (Rieki_Zoo* animal = Animal(stg, nam)) {
        animal->Coin_Set(amount);
        return;
    }
    // An animal of an area the map does not show: nothing to fly from.
    if (!_ui_Coin_Manager) return;
    _ui_Coin_Manager->Coin_Set_Save(amount);
    _ui_Coin_Manager->Coin_Set_Local(amount);
}

void Rieki_Manager::real_time_cnt() {
    for (int stg = 0; stg < Zoo::kAreas; ++stg) {
        const std::int64_t now = Clock::NowTicks();
        const std::vector<int>& list = List(stg);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int nam = list[i];
            const int esa = Zoo::Esa_Get(stg, nam);
            if (esa <= 0) continue;
            std::int64_t* stamp = Time_Old(stg, nam);
            const std::int64_t elapsed = Clock::SecondsBetween(*stamp, now);
            const std::int64_t interval = Zoo::Zoo_Time(stg, nam);
            if (elapsed <= interval) continue;
            if (elapsed > interval + 1) {
                // The frame stalled (a suspended machine, a debugger, a dragged window): the gap is
                // settled as if the zoo had been away, so that no feeding of it is lost.
                const int coins = Settle(stg, nam, now, i);
                RedrawPen(stg, nam, Zoo::Esa_Get(stg, nam));
                if (coins > 0) Pay(stg, nam, coins);
                continue;
            }
            Zoo::Esa_Set(stg, nam, -1);
            RedrawPen(stg, nam, esa - 1);
            Pay(stg, nam, Income(stg, nam));
            *stamp = now;
        }
    }
}

bool Rieki_Manager::TutorialRuns() {
    const SaveData& save = SaveData::Instance();
    // Counts below the first step never move on, so they must not hold the popup back.
    return save.Opning && save.Tyuto_Cnt > 0 && save.Tyuto_Cnt < My_Date_Constants::Game_Date::Tyuto_End;
}

engine::Routine Rieki_Manager::show_when_free() {
    // Between two of the tutorial's steps neither its line nor its highlight may show for a frame:
    // the popup waits for the tutorial's end, not for its panels.
    const auto tutorialOver = [] { return !TutorialRuns(); };
    co_await engine::WaitUntil(tutorialOver);
    co_await Character_Message_Manager::WaitUntilFree(_character_Message_Manager);
    _waiting = false;
    _rieki_canvas->SetActive(true);
}

void Rieki_Manager::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    _ui_Coin_Manager->Coin_Set_Local(_rieki_total);
    _rieki_canvas->SetActive(false);
}
