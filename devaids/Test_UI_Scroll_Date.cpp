/*
 * Generates the test tables by rule, so that an entry's text or price shows which index it came
 * from.
 */
#include "devaids/Test_UI_Scroll_Date.h"

std::array<int, 22> Test_UI_Scroll_Date::Prices() {
    std::array<int, 22> prices{};
    // Entry 3 costs 30 and the last, entry 21, costs 210.
    for (std::size_t i = 0; i < prices.size(); ++i)
        prices[i] = static_cast<int>(10 * i);
    return prices;
}

Test_UI_Scroll_Date::Names Test_UI_Scroll_Date::MakeNames(const std::string& prefix,
                                                          const std::string& japanese,
                                                          const std::string& english) {
    Names names;
    for (int i = 0; i < kNames; ++i) {
        const auto index = static_cast<std::size_t>(i);
        names[0][index] = prefix + std::to_string(i) + japanese;
        names[1][index] = prefix + std::to_string(i) + english;
    }
    return names;
}

Test_UI_Scroll_Date::Names Test_UI_Scroll_Date::ButtonNames() {
    Names names = MakeNames("B", "名前", "Name");
    // Replaces the generated "B4Name", so this one English entry breaks the pattern; its Japanese
    // partner stays as generated.
    names[1][4] = "v4Name";
    return names;
}
