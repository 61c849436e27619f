#pragma once

#include <array>
#include <string>
#include <string_view>

// The 25 grids of the text table, in the order the asset lists them.
enum class Language_Grid_Id {
    Language_Tanka,
    Language_Btn,
    Language_Name,
    Language_Opning,
    Language_Tyuto,
    Language_Message,
    Language_UI,
    Language_Kihon,
    Language_Game,
    Language_Sisetu,
    Language_Eria,
    Zoo0_Zoo,
    Zoo1_Zoo,
    Zoo2_Zoo,
    Zoo3_Zoo,
    Zoo0_Name,
    Zoo1_Name,
    Zoo2_Name,
    Zoo3_Name,
    Kyugo_Name,
    Kyugo_Serifu,
    Opning_Serifu,
    Story_Serifu,
    End_Serifu,
    Level_Cup,
};

struct Language_Grid_Shape {
    std::string_view name;
    int rows;
};

// Column = SaveData::My_Language: 0 Chinese (simplified), 1 English, 2 Thai; columns 3 to 6 carry no
// language and always read empty.
inline constexpr int kLanguageColumns = 7;
inline constexpr int kLanguageSpokenColumns = 3;

inline constexpr std::array<Language_Grid_Shape, 25> kLanguageGridShapes{{
    {"Language_Tanka", 9},  {"Language_Btn", 27},     {"Language_Name", 4}, {"Language_Opning", 10},
    {"Language_Tyuto", 29}, {"Language_Message", 13}, {"Language_UI", 33},  {"Language_Kihon", 6},
    {"Language_Game", 30},  {"Language_Sisetu", 6},   {"Language_Eria", 5}, {"Zoo0_Zoo", 5},
    {"Zoo1_Zoo", 5},        {"Zoo2_Zoo", 5},          {"Zoo3_Zoo", 5},      {"Zoo0_Name", 26},
    {"Zoo1_Name", 25},      {"Zoo2_Name", 25},        {"Zoo3_Name", 25},    {"Kyugo_Name", 21},
    {"Kyugo_Serifu", 21},   {"Opning_Serifu", 8},     {"Story_Serifu", 13}, {"End_Serifu", 3},
    {"Level_Cup", 3},
}};

// One grid of the text table, read as grid(row, language column). A read outside the grid is logged
// and shows nothing rather than taking the screen down with it.
class Language_Grid {
  public:
    constexpr explicit Language_Grid(Language_Grid_Id id) : id_(id) {}

    const std::string& operator()(int row, int column) const;

    constexpr Language_Grid_Id Id() const { return id_; }
    constexpr std::string_view Name() const { return kLanguageGridShapes[static_cast<int>(id_)].name; }
    constexpr int Rows() const { return kLanguageGridShapes[static_cast<int>(id_)].rows; }

  private:
    Language_Grid_Id id_;
};
