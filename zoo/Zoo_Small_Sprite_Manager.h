#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

// Everything the zoo and the laboratory need to know about one animal, identified by its area (0 to 3)
// and its number (0 to 24): picture, species and own name, thaw count and level, income and feeding
// interval, NEW mark and the feed of its pen. It keeps no state of its own beyond its pictures; the
// rest lives in the save record. An area outside 0 to 3 is logged and yields the neutral answer.
class Zoo_Small_Sprite_Manager : public engine::Component {
  public:
    static constexpr int kAreas = 4;
    static constexpr int kAnimals = 25;
    static constexpr int kPerPen = 5;

    using Pictures = std::array<std::string, kAnimals>;

    // Set by the scene: sprite names.
    std::string _lock;  // an animal not yet thawed
    Pictures _zoo0, _zoo1, _zoo2, _zoo3;

    const std::string& Lock() const { return _lock; }
    std::string Zoo_sprite(int stg, int nam) const;
    std::string Zoo_SyuName(int stg, int basyo) const;
    std::string Zoo_name(int stg, int nam) const;

    static int Zoo_Lv_Get(int cnt);
    // The thaws still missing for the next level, with the counter word; empty at level 5.
    static std::string Zoo_Next_Cnt(int lv, int cnt);
    static int Zoo_Rieki(int stg, int lv, int nam);
    static int Zoo_Time(int stg, int nam);

    static int Zoo_Kaitou_Cnt_Get(int stg, int nam);
    static void Zoo_Kaitou_Cnt_Set(int stg, int nam, int delta);
    static bool Zoo_New_Get(int stg, int nam);
    static void Zoo_New_Set(int stg, int nam, bool flag);
    static int Esa_Get(int stg, int nam);
    // Adds the delta to the feed of the animal's pen (it does not overwrite).
    static void Esa_Set(int stg, int nam, int delta);

    static constexpr int Pen(int nam) { return nam / kPerPen; }
    static constexpr bool IsRare(int nam) { return nam % kPerPen == kPerPen - 1; }
    static bool IsArea(int stg);
};
