#pragma once

#include "foundation/Game_Date.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// All of the player's progress: one record for the whole process, loaded from the save file at the
// first access and written back whole. Screens read and write the fields directly.
class SaveData {
    using Game_Date = My_Date_Constants::Game_Date;
    static constexpr std::size_t kAnimals = static_cast<std::size_t>(Game_Date::Book_Zoo_Max[0]);
    static_assert(Game_Date::Book_Zoo_Max[1] == kAnimals && Game_Date::Book_Zoo_Max[2] == kAnimals &&
                      Game_Date::Book_Zoo_Max[3] == kAnimals,
                  "every area's animal arrays share one size");
    static constexpr std::size_t kCapsules = static_cast<std::size_t>(Game_Date::Capsule_Max);
    static constexpr std::size_t kRescues = static_cast<std::size_t>(Game_Date::Book_Kyugo_Max);

  public:
    using Ticks = std::int64_t;  // local date-time in 100 ns steps

    // Declaration order is the key order of the save file.
    bool Flg = false;
    int ReviewCnt = 0;
    float Snd_Se = 0.0f;
    float Snd_Bgm = 0.0f;
    int My_Language = 0;
    bool Ad_Jisya = false;
    int Ad_Jisya_Cnt = 0;
    std::string Osirase;
    int My_Coin = 0;
    int Lv_Tairyoku = 0;
    int Lv_Nawa = 0;
    int Lv_Mirelund_Box = 0;
    int Lv_Doriru = 0;
    int Stage_Open = 0;
    int Syakin_Cnt = 0;
    std::vector<int> Mirelund_Box;
    bool Opning = false;
    int Tyuto_Cnt = 1;
    std::array<bool, 9> Tyuto_Kobetu{};
    int Kanojyo_Put = 0;  // girl storyline: 0 none ... 5 closing message shown
    std::array<int, kAnimals> Book0_Zoo_Cnt{};
    std::array<int, kAnimals> Book1_Zoo_Cnt{};
    std::array<int, kAnimals> Book2_Zoo_Cnt{};
    std::array<int, kAnimals> Book3_Zoo_Cnt{};
    std::array<bool, kAnimals> Book0_NEW{};
    std::array<bool, kAnimals> Book1_NEW{};
    std::array<bool, kAnimals> Book2_NEW{};
    std::array<bool, kAnimals> Book3_NEW{};
    std::array<bool, kRescues> Book_Kyugo{};
    int Kaitou_Cnt = 0;
    std::array<int, kCapsules> Capsule{};  // 0 not bought, -1 empty, else a stored ice number
    std::array<Ticks, kCapsules> Capsule_Time{};
    std::array<Ticks, kAnimals> Time_Old_Zoo0{};
    std::array<Ticks, kAnimals> Time_Old_Zoo1{};
    std::array<Ticks, kAnimals> Time_Old_Zoo2{};
    std::array<Ticks, kAnimals> Time_Old_Zoo3{};
    std::array<int, 5> Zoo_Esa_0 = FullPens();
    std::array<int, 5> Zoo_Esa_1 = FullPens();
    std::array<int, 5> Zoo_Esa_2 = FullPens();
    std::array<int, 5> Zoo_Esa_3 = FullPens();

  private:
    std::string _sampleDictJson;  // carries SampleDict in the file

  public:
    std::map<std::string, int> SampleDict{{"Key1", 50}, {"Key2", 150}, {"Key3", 550}};

    static SaveData& Instance();
    void Save();
    // Resets this record to a new game in memory; the file keeps the old progress until the next Save.
    void Delete();
    static void Load();
    void Reload();
    static std::string GetJson();
    static std::string GetSaveFilePath();
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    // Puts the save file elsewhere than the platform's data folder (tests, tools); empty goes back to it.
    static void SetDataFolder(std::filesystem::path folder);
    // Forgets the record and the cached text, as a new process would; every engine reset does this.
    static void UnloadForTests();

    // Part-cell numbers that the laboratory can turn back into an animal (kind = number rounded to tens).
    static constexpr int kFirstIceNumber = 110;
    static constexpr int kLastIceNumber = 339;
    static constexpr int kLanguages = 3;
    // Capsule slot states besides a stored ice number.
    static constexpr int kCapsuleLocked = 0;
    static constexpr int kCapsuleEmpty = -1;

  private:
    static constexpr std::array<int, 5> FullPens() {
        std::array<int, 5> pens{};
        pens.fill(Game_Date::Zoo_Esa);
        return pens;
    }
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    std::string ToJson();
    // Fills the fields whose keys the text holds; false (with the reason) when the text is not a
    // readable record.
    bool FromJson(const std::string& text, std::string& reason);
    void BringIntoRange();
    void BringCapsulesIntoOrder();
    static std::string NewRecordJson();
    static void SetAsideUnreadableFile(const std::string& reason);
    static void ForgetRecordOnReset();

    static inline bool _angouka = true;
    static inline std::unique_ptr<SaveData> _instance;
    static inline std::string _jsonText;
};
