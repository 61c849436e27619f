#include "zoo/Zoo_Small_Sprite_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

#include <fmt/format.h>

namespace {

using Game_Date = My_Date_Constants::Game_Date;

// In these four tables the position is the area number, so their order must agree with the save
// fields listed in the helpers below. A further area needs an entry in each of them.
constexpr std::array<Language_Grid, 4> kSpeciesGrids{Language_Other::Zoo0_Zoo, Language_Other::Zoo1_Zoo,
                                                     Language_Other::Zoo2_Zoo, Language_Other::Zoo3_Zoo};
constexpr std::array<Language_Grid, 4> kNameGrids{Language_Other::Zoo0_Name, Language_Other::Zoo1_Name,
                                                  Language_Other::Zoo2_Name, Language_Other::Zoo3_Name};
constexpr std::array<const Game_Date::Rieki*, 4> kIncomes{&Game_Date::Zoo0_Rieki, &Game_Date::Zoo1_Rieki,
                                                          &Game_Date::Zoo2_Rieki, &Game_Date::Zoo3_Rieki};
// Intervals are kept per pen, five to an area, unlike incomes, which have a row per level and a
// column per animal.
constexpr std::array<const Game_Date::Ints<5>*, 4> kIntervals{&Game_Date::Zoo0_Time, &Game_Date::Zoo1_Time,
                                                              &Game_Date::Zoo2_Time, &Game_Date::Zoo3_Time};

// Returns a reference into the save record, so assigning to the result changes the save itself.
// Only the list of pointers is local. The area must already have passed IsArea.
auto& ThawCounts(int stg) {
    auto& save = SaveData::Instance();
    std::array counts{&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt, &save.Book3_Zoo_Cnt};
    return *counts[static_cast<std::size_t>(stg)];
}

auto& NewMarks(int stg) {
    auto& save = SaveData::Instance();
    std::array marks{&save.Book0_NEW, &save.Book1_NEW, &save.Book2_NEW, &save.Book3_NEW};
    return *marks[static_cast<std::size_t>(stg)];
}

auto& Feed(int stg) {
    auto& save = SaveData::Instance();
    std::array feed{&save.Zoo_Esa_0, &save.Zoo_Esa_1, &save.Zoo_Esa_2, &save.Zoo_Esa_3};
    return *feed[static_cast<std::size_t>(stg)];
}

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

bool Zoo_Small_Sprite_Manager::IsArea(int stg) {
    if (stg >= 0 && stg < kAreas) return true;
    engine::Log::Warning(fmt::format("エリア番号が範囲外です {}", stg));
    return false;
}

std::string Zoo_Small_Sprite_Manager::Zoo_sprite(int stg, int nam) const {
    if (!IsArea(stg)) return {};
    // Pointers spare copying four sets of 25 strings for each lookup.
    const std::array<const Pictures*, kAreas> pictures{&_zoo0, &_zoo1, &_zoo2, &_zoo3};
    return (*pictures[Index(stg)])[Index(nam)];
}

std::string Zoo_Small_Sprite_Manager::Zoo_SyuName(int stg, int basyo) const {
    if (!IsArea(stg)) return {};
    return kSpeciesGrids[Index(stg)](basyo, Language_Other::Language());
}

std::string Zoo_Small_Sprite_Manager::Zoo_name(int stg, int nam) const {
    if (!IsArea(stg)) return {};
    return kNameGrids[Index(stg)](nam, Language_Other::Language());
}

// The level is one plus the number of thresholds reached, and reaching one exactly counts. With
// thresholds of 5 and 10, a count of 5 or 9 gives level 2 and 10 gives level 3.
int Zoo_Small_Sprite_Manager::Zoo_Lv_Get(int cnt) {
    int lv = 1;
    for (const int threshold : Game_Date::Zoo_Lv_Up) {
        if (threshold <= cnt) ++lv;
    }
    return lv;
}

std::string Zoo_Small_Sprite_Manager::Zoo_Next_Cnt(int lv, int cnt) {
    if (lv >= 5) return {};
    const int missing = Game_Date::Zoo_Lv_Up[Index(lv - 1)] - cnt;
    return fmt::format("{}{}", missing,
                       Language_Other::Language_Tanka(TankaRow::Times, Language_Other::Language()));
}

int Zoo_Small_Sprite_Manager::Zoo_Rieki(int stg, int lv, int nam) {
    if (!IsArea(stg)) return 0;
    // Levels start at 1 and the table's rows at 0.
    return (*kIncomes[Index(stg)])[Index(lv - 1)][Index(nam)];
}

int Zoo_Small_Sprite_Manager::Zoo_Time(int stg, int nam) {
    if (!IsArea(stg)) return 0;
    return (*kIntervals[Index(stg)])[Index(Pen(nam))];
}

int Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(int stg, int nam) {
    if (!IsArea(stg)) return 0;
    return ThawCounts(stg)[Index(nam)];
}

void Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Set(int stg, int nam, int delta) {
    int& total = SaveData::Instance().Kaitou_Cnt;
    total = engine::math::SaturatingAdd(total, delta);
    if (!IsArea(stg)) return;
    int& count = ThawCounts(stg)[Index(nam)];
    count = engine::math::SaturatingAdd(count, delta);
}

bool Zoo_Small_Sprite_Manager::Zoo_New_Get(int stg, int nam) {
    if (!IsArea(stg)) return false;
    return NewMarks(stg)[Index(nam)];
}

void Zoo_Small_Sprite_Manager::Zoo_New_Set(int stg, int nam, bool flag) {
    if (!IsArea(stg)) return;
    NewMarks(stg)[Index(nam)] = flag;
}

// Any animal of a pen gives the same answer: numbers 10 to 14 all read entry 2.
int Zoo_Small_Sprite_Manager::Esa_Get(int stg, int nam) {
    if (!IsArea(stg)) return 0;
    return Feed(stg)[Index(Pen(nam))];
}

void Zoo_Small_Sprite_Manager::Esa_Set(int stg, int nam, int delta) {
    if (!IsArea(stg)) return;
    Feed(stg)[Index(Pen(nam))] += delta;
}
