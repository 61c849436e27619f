#pragma once

#include <array>
#include <span>

namespace My_Date_Constants {

// Tables of the exploration stage, and three values the screens hand each other between scenes.
struct Stage_Date {
    template <std::size_t N>
    using Ints = std::array<int, N>;

    // Run-time values: they live for the process and are never saved.
    static inline int Serect_Stage = 0;  // area chosen for the next or current run
    static inline int Kyugo_Nam = 0;     // rescue number of the capsule placed in the current run
    static inline int Result_Cnt = 0;    // result exits counted since the last interstitial

    static constexpr int Block_Warenai = 1000;
    static constexpr Ints<10> Ice_Taikyu{0, 1, 2, 3, Block_Warenai, 1, 1, 1, 1, 4};
    static constexpr Ints<1> Player_Tairyoku{20};
    static constexpr Ints<3> Nawa_Max{2, 3, 4};
    static constexpr int Tairyoku_Get_Ice = 4;
    static constexpr int Ad_Nawa_Get = 1;
    static constexpr int Ad_Onigiri_Get = 10;
    static constexpr Ints<3> Stg_Kaihou{6, 25, 55};
    static constexpr Ints<3> Coin_Put{1, 5, 20};
    static constexpr Ints<4> Coin_Kati{10, 20, 25, 35};
    static constexpr Ints<7> Stage_Start{1, 1, 1, 1, 1, 1, 1};
    static constexpr Ints<49> Stage_End = [] {
        Ints<49> rows{};
        rows.fill(4);
        return rows;
    }();
    // Four empty rows, the treasure in the middle of the fifth, then two rows of unbreakable ice.
    static constexpr Ints<49> Stage_Takara = [] {
        Ints<49> rows{};
        rows[31] = 7;
        for (std::size_t i = 35; i < rows.size(); ++i)
            rows[i] = 4;
        return rows;
    }();
    static constexpr Ints<6> Haikei_Start{0, 1, 2, 1, 2, 1};
    static constexpr Ints<2> Haikei_Loop{2, 1};

  private:
    // The first order of the lists that the stage generator shuffles in place.
    static constexpr Ints<10> kZoo0{110, 120, 130, 140, 150, 110, 120, 130, 140, 150};
    static constexpr Ints<10> kZoo1{160, 170, 180, 190, 200, 160, 170, 180, 190, 200};
    static constexpr Ints<14> kZoo2{210, 220, 230, 240, 250, 260, 270, 210, 220, 230, 240, 250, 260, 270};
    static constexpr Ints<12> kZoo3{280, 290, 300, 310, 320, 330, 280, 290, 300, 310, 320, 330};
    static constexpr Ints<8> kCoin{10, 11, 12, 10, 11, 12, 0, 0};
    static constexpr Ints<5> kHukuro{20, 21, 20, 21, 0};
    static constexpr Ints<3> kOnigiri{30, 31, 0};

  public:
    // Shuffled in place by the stage generator: each keeps its last order for the next run.
    static inline Ints<10> Stage_Date_Zoo_0 = kZoo0;
    static inline Ints<10> Stage_Date_Zoo_1 = kZoo1;
    static inline Ints<14> Stage_Date_Zoo_2 = kZoo2;
    static inline Ints<12> Stage_Date_Zoo_3 = kZoo3;
    // The same four arrays by area, so a shuffle through either name shows through both.
    static inline const std::array<std::span<int>, 4> Stage_Date_Zoo{Stage_Date_Zoo_0, Stage_Date_Zoo_1,
                                                                     Stage_Date_Zoo_2, Stage_Date_Zoo_3};
    static inline Ints<8> Stage_Date_Coin = kCoin;
    static inline Ints<5> Stage_Date_Hukuro = kHukuro;
    static inline Ints<3> Stage_Date_Onigiri = kOnigiri;

    static constexpr Ints<5> Stage_Kyugo_0{2, 0, 1, 3, 4};
    static constexpr Ints<5> Stage_Kyugo_1{5, 6, 7, 8, 16};
    static constexpr Ints<5> Stage_Kyugo_2{13, 9, 10, 11, 12};
    static constexpr Ints<5> Stage_Kyugo_3{14, 15, 17, 19, 18};
    static constexpr Ints<21> Kyugo_List{1,  3,  0,  4,  2,  5, 8,  6,  9,  11, 10,
                                         13, 12, 14, 16, 15, 7, 17, 18, 19, 20};
    static constexpr int Kyugo_Kanojyo_Nam = 20;
    static constexpr Ints<21> Kyugo_Syutu{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 1, 3, 3, 3, 3};

    // Back to the tables' first order and zeroed run-time values, as a new process starts; every
    // engine reset does this.
    static void ResetForTests() {
        Serect_Stage = 0;
        Kyugo_Nam = 0;
        Result_Cnt = 0;
        Stage_Date_Zoo_0 = kZoo0;
        Stage_Date_Zoo_1 = kZoo1;
        Stage_Date_Zoo_2 = kZoo2;
        Stage_Date_Zoo_3 = kZoo3;
        Stage_Date_Coin = kCoin;
        Stage_Date_Hukuro = kHukuro;
        Stage_Date_Onigiri = kOnigiri;
    }

  private:
    // Registers the reset above with the engine: once, before anything of this program runs.
    static bool ForgetRunOnReset();
    static inline const bool kForgottenOnReset = ForgetRunOnReset();
};

}  // namespace My_Date_Constants
