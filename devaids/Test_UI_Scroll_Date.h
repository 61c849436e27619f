/*
 * Holds fixed lists of item numbers beside price and name tables that are filled by static helpers
 * when the component is constructed.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

// The test lists' data: item lists, prices and names in Japanese and English.
class Test_UI_Scroll_Date : public engine::Component {
  public:
    // Names per language; in a Names table row 0 is Japanese and row 1 English.
    static constexpr int kNames = 16;
    using Names = std::array<std::array<std::string, kNames>, 2>;

    // 2 stands before 1, so a position in this list is not always its item number.
    std::array<int, 22> My_List0{0,  2,  1,  3,  4,  5,  6,  7,  8,  9,  10,
                                 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    std::array<int, 7> My_List1{0, 5, 6, 7, 8, 9, 10};
    std::array<int, 6> My_List2{0, 4, 6, 7, 8, 9};
    std::array<int, 2> My_List3{0, 6};
    std::array<int, 1> My_List4{15};
    std::array<int, 2> My_List5{1, 2};
    std::array<int, 9> My_List6{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<int, 22> Test_Kakaku = Prices();
    Names Test_Name = MakeNames("", "名前", "Name");
    Names Test_Btn_Name = ButtonNames();

  private:
    // The helpers are static because the member initialisers above call them while the object is
    // still being built.
    static std::array<int, 22> Prices();
    static Names MakeNames(const std::string& prefix, const std::string& japanese,
                           const std::string& english);
    static Names ButtonNames();
};
