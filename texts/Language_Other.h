#pragma once

#include "texts/Language_Grid.h"
#include "texts/Language_Table.h"

#include <string_view>

// Every sentence and label the player sees, in three languages. Screens read
// Language_Other::Language_Btn(row, SaveData::Instance().My_Language).
class Language_Other {
  public:
    static constexpr Language_Grid Language_Tanka{Language_Grid_Id::Language_Tanka};
    static constexpr Language_Grid Language_Btn{Language_Grid_Id::Language_Btn};
    static constexpr Language_Grid Language_Name{Language_Grid_Id::Language_Name};
    static constexpr Language_Grid Language_Opning{Language_Grid_Id::Language_Opning};
    static constexpr Language_Grid Language_Tyuto{Language_Grid_Id::Language_Tyuto};
    static constexpr Language_Grid Language_Message{Language_Grid_Id::Language_Message};
    static constexpr Language_Grid Language_UI{Language_Grid_Id::Language_UI};
    static constexpr Language_Grid Language_Kihon{Language_Grid_Id::Language_Kihon};
    static constexpr Language_Grid Language_Game{Language_Grid_Id::Language_Game};
    static constexpr Language_Grid Language_Sisetu{Language_Grid_Id::Language_Sisetu};
    static constexpr Language_Grid Language_Eria{Language_Grid_Id::Language_Eria};
    static constexpr Language_Grid Zoo0_Zoo{Language_Grid_Id::Zoo0_Zoo};
    static constexpr Language_Grid Zoo1_Zoo{Language_Grid_Id::Zoo1_Zoo};
    static constexpr Language_Grid Zoo2_Zoo{Language_Grid_Id::Zoo2_Zoo};
    static constexpr Language_Grid Zoo3_Zoo{Language_Grid_Id::Zoo3_Zoo};
    static constexpr Language_Grid Zoo0_Name{Language_Grid_Id::Zoo0_Name};
    static constexpr Language_Grid Zoo1_Name{Language_Grid_Id::Zoo1_Name};
    static constexpr Language_Grid Zoo2_Name{Language_Grid_Id::Zoo2_Name};
    static constexpr Language_Grid Zoo3_Name{Language_Grid_Id::Zoo3_Name};
    static constexpr Language_Grid Kyugo_Name{Language_Grid_Id::Kyugo_Name};
    static constexpr Language_Grid Kyugo_Serifu{Language_Grid_Id::Kyugo_Serifu};
    static constexpr Language_Grid Opning_Serifu{Language_Grid_Id::Opning_Serifu};
    static constexpr Language_Grid Story_Serifu{Language_Grid_Id::Story_Serifu};
    static constexpr Language_Grid End_Serifu{Language_Grid_Id::End_Serifu};
    static constexpr Language_Grid Level_Cup{Language_Grid_Id::Level_Cup};

    // The player's language, the column every screen reads (SaveData::My_Language).
    static int Language();

    // Loads and checks the text asset, once. Start-up calls it so that a broken asset stops the game
    // there with the reason, before any screen has shown half its words; false when it is unusable.
    static bool Build();

    // The table, built on first use. A game without its texts cannot go on: an unusable asset ends the
    // program with the reason on stderr and in the log.
    static const Language_Table& Table();

    // The resource path of the text asset inside the assets folder.
    static constexpr std::string_view kAssetPath = "texts/Language_Other";
};
