/*
 * Holds the game's balance figures as compile-time constants, with no code that runs. The lists
 * are read by position, so the order of entries matters as much as their values, and some lists
 * must match others in length. Some figures also steer control flow: LogoManager and DateManager
 * branch on the tutorial's end value, and DateManager on the length of the debt list.
 */
#pragma once

#include <array>

namespace My_Date_Constants {

// The economy: caps, equipment, tutorial, thawing, rarity weights, levels, income, feed, prices, debt.
struct Game_Date {
    // The length is part of the type: too many values do not compile, but too few leave the rest 0
    // without an error, so N must be changed with the list.
    template <std::size_t N>
    using Ints = std::array<int, N>;
    // Income per feeding: [level - 1][animal number]; every fifth animal is its pen's rare one.
    using Rieki = std::array<Ints<25>, 5>;

    static constexpr int Coin_Max = 9999999;
    static constexpr int Book_Kyugo_Max = 50;
    static constexpr int Capsule_Max = 3;
    static constexpr Ints<5> Mirelund_Box_Max{10, 15, 20, 25, 50};
    static constexpr Ints<4> Doriru_Power{1, 2, 3, 4};
    // Compared with counters already in players' saves: LogoManager tests for exactly 23, while
    // DateManager sets Ad_Jisya from 23 up. A new value changes what an old save means.
    static constexpr int Tyuto_End = 23;
    static constexpr int Tyuto_Money = 5000;
    static constexpr int Stage_Max = 4;
    static constexpr Ints<4> Book_Zoo_Max{25, 25, 25, 25};
    // Thaw seconds by (part number - 110) / 10, so every part number of a kind finds its kind.
    static constexpr Ints<23> Kaitou_Time{55,  60,  30,  40,  35,  100, 120, 85,  70,  90,  110, 150,
                                          150, 150, 120, 160, 180, 360, 300, 260, 270, 200, 290};

    // Shares, not percentages: 3, 3, 3, 3, 1 add up to 13, so the last entry holds 1 part in 13
    // and each other one 3. Some rows are shorter, so go by size() rather than assume five.
    static constexpr Ints<5> Zoo_Rearit_110{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_120{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_130{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_140{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_150{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_160{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_170{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_180{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_190{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_200{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_210{3, 3, 3, 3, 1};
    static constexpr Ints<2> Zoo_Rearit_220{3, 3};
    static constexpr Ints<1> Zoo_Rearit_230{3};
    static constexpr Ints<2> Zoo_Rearit_240{3, 1};
    static constexpr Ints<5> Zoo_Rearit_250{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_260{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_270{3, 3, 3, 3, 1};
    static constexpr Ints<1> Zoo_Rearit_280{1};
    static constexpr Ints<4> Zoo_Rearit_290{3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_300{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_310{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_320{3, 3, 3, 3, 1};
    static constexpr Ints<5> Zoo_Rearit_330{3, 3, 3, 3, 1};

    static constexpr Ints<4> Zoo_Lv_Up{2, 5, 10, 25};

    // The first animal earns 12, 18, 24, 30 and 36 at levels 1 to 5, and the rare one of its pen
    // 36, 60, 84, 120 and 144. Counted from 0, the rare columns are 4, 9, 14, 19 and 24.
    static constexpr Rieki Zoo0_Rieki{{
        {12, 12, 12, 12, 36, 13, 13, 13, 13, 39, 5, 5, 5, 5, 15, 9, 9, 9, 9, 27, 7, 7, 7, 7, 21},
        {18, 18, 18, 18, 60, 20, 20, 20, 20, 65, 8, 8, 8, 8, 25, 14, 14, 14, 14, 45, 11, 11, 11, 11, 35},
        {24, 24, 24, 24, 84, 26, 26, 26, 26, 91, 10, 10, 10, 10, 35, 18, 18, 18, 18, 63, 14, 14, 14, 14, 49},
        {30, 30, 30, 30, 120, 33, 33, 33, 33, 130, 13, 13, 13,
         13, 50, 23, 23, 23,  23, 90, 18, 18, 18,  18, 70},
        {36, 36, 36, 36, 144, 39, 39,  39, 39, 156, 15, 15, 15,
         15, 60, 27, 27, 27,  27, 108, 21, 21, 21,  21, 84},
    }};
    static constexpr Rieki Zoo1_Rieki{{
        {22, 22, 22, 22, 66, 24, 24, 24, 24, 72, 20, 20, 20, 20, 60, 13, 13, 13, 13, 39, 18, 18, 18, 18, 54},
        {33, 33,  33, 33, 110, 36, 36, 36, 36, 120, 30, 30, 30,
         30, 100, 20, 20, 20,  20, 65, 27, 27, 27,  27, 90},
        {44, 44,  44, 44, 154, 48, 48, 48, 48, 168, 40, 40, 40,
         40, 140, 26, 26, 26,  26, 91, 36, 36, 36,  36, 126},
        {55, 55,  55, 55, 220, 60, 60,  60, 60, 240, 50, 50, 50,
         50, 200, 33, 33, 33,  33, 130, 45, 45, 45,  45, 180},
        {66, 66,  66, 66, 264, 72, 72,  72, 72, 288, 60, 60, 60,
         60, 240, 39, 39, 39,  39, 156, 54, 54, 54,  54, 216},
    }};
    static constexpr Rieki Zoo2_Rieki{{
        {24, 24, 24, 24, 72, 31, 31, 31, 31, 93, 26, 26, 26, 26, 78, 29, 29, 29, 29, 87, 36, 36, 36, 36, 108},
        {36, 36,  36, 36, 120, 47, 47,  47, 47, 155, 39, 39, 39,
         39, 130, 44, 44, 44,  44, 145, 54, 54, 54,  54, 180},
        {48, 48,  48, 48, 168, 62, 62,  62, 62, 217, 52, 52, 52,
         52, 182, 58, 58, 58,  58, 203, 72, 72, 72,  72, 252},
        {60, 60,  60, 60, 240, 78, 78,  78, 78, 310, 65, 65, 65,
         65, 260, 73, 73, 73,  73, 290, 90, 90, 90,  90, 360},
        {72, 72,  72, 72, 288, 93, 93,  93,  93,  372, 78,  78, 78,
         78, 312, 87, 87, 87,  87, 348, 108, 108, 108, 108, 432},
    }};
    static constexpr Rieki Zoo3_Rieki{{
        {55, 55,  55, 55, 165, 46, 46,  46, 46, 138, 49, 49, 49,
         49, 147, 40, 40, 40,  40, 120, 51, 51, 51,  51, 153},
        {83, 83,  83, 83, 275, 69, 69,  69, 69, 230, 74, 74, 74,
         74, 245, 60, 60, 60,  60, 200, 77, 77, 77,  77, 255},
        {110, 110, 110, 110, 385, 92, 92,  92,  92,  322, 98,  98, 98,
         98,  343, 80,  80,  80,  80, 280, 102, 102, 102, 102, 357},
        {138, 138, 138, 138, 550, 115, 115, 115, 115, 460, 123, 123, 123,
         123, 490, 100, 100, 100, 100, 400, 128, 128, 128, 128, 510},
        {165, 165, 165, 165, 660, 138, 138, 138, 138, 552, 147, 147, 147,
         147, 588, 120, 120, 120, 120, 480, 153, 153, 153, 153, 612},
    }};

    // One time for each pen, in the column order of the income tables: here the second pen has the
    // longest time, 40, and the highest level 1 income, 13, and the third the lowest of both, 15
    // and 5.
    static constexpr Ints<5> Zoo0_Time{37, 40, 15, 28, 21};
    static constexpr Ints<5> Zoo1_Time{111, 120, 98, 65, 89};
    static constexpr Ints<5> Zoo2_Time{121, 153, 132, 145, 180};
    static constexpr Ints<5> Zoo3_Time{300, 251, 267, 222, 281};

    static constexpr int Zoo_Esa_Kai = 4;
    static constexpr int Zoo_Esa = Zoo_Esa_Kai * 5;  // feed units of a full pen

    static constexpr Ints<3> Nedan_Capsule{0, 1500, 3000};
    static constexpr Ints<4> Nedan_Doriru{0, 2500, 5000, 10000};
    static constexpr Ints<5> Nedan_Hokanko{0, 2500, 10000, 25000, 50000};
    static constexpr Ints<3> Nedan_Nawa{0, 10000, 30000};
    static constexpr Ints<3> Money_Ad_Eigyo{150, 250, 300};
    static constexpr int Money_Ad_Miru_Eigyou = 1000;
    static constexpr Ints<4> Nedan_Stg{500, 750, 1050, 1500};
    // The length counts too: a save with 12 paid has no instalments left, and adding a thirteenth
    // would make MusicFor treat that debt as open again.
    static constexpr Ints<12> Syakin_Hensai{100,   1000,   3000,   5000,   10000,  20000,
                                            50000, 100000, 150000, 200000, 300000, 500000};
};

}  // namespace My_Date_Constants
