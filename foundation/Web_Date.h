#pragma once

namespace My_Date_Constants {

// Odds and intervals of ads and prompts; "1 in n" means a draw from 0 to n - 1 came out 0.
struct Web_Date {
    static constexpr int Ad_Move_Tansaku_Onigiri = 2;
    static constexpr int Ad_Move_Tansaku_Nawa = 3;
    static constexpr int Ad_Eigyou = 4;
    static constexpr int Ad_Eigyou_Mark = 2;
    static constexpr int Ad_Result_Max = 2;
    static constexpr int Revie_Kankaku = 50;
    static constexpr int Ad_jisya_Kankaku = 5;
};

}  // namespace My_Date_Constants
