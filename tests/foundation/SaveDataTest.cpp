/*
 * Tests the save record against real files in a temporary folder: its JSON form, the cipher around
 * it, and how the loader treats older, damaged or out-of-range files. The loader tests write a
 * file, often the new game's JSON edited and encrypted again, load it as a new process would, and
 * compare the fields, the files left in the folder and the number of log lines. NewGameJson is the
 * yardstick for keys, order and defaults, so a change to the record's layout has to be made there
 * too. The record is one instance shared by the whole process, which is why the fixture resets the
 * engine and the data folder around each test.
 */
#include "foundation/SaveData.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/testing/TemporaryFolder.h"
#include "foundation/SampleDictForm.h"
#include "foundation/StringEncryptor.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SavedRecord.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds a compact JSON array: Repeat("0", 3) gives "[0,0,0]", and a count of 0 gives "[]".
std::string Repeat(std::string_view value, int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::string(value);
    return "[" + list + "]";
}

// A new game's file, key for key, written out from the record's table rather than from the code.
std::string NewGameJson() {
    const std::string zeros25 = Repeat("0", 25);
    const std::string falses25 = Repeat("false", 25);
    // Compared with GetJson character for character, so the key order, the "0.0" of the floats and
    // the lack of spaces all count.
    return std::string(R"({"Flg":false,"ReviewCnt":0,"Snd_Se":0.0,"Snd_Bgm":0.0,"My_Language":0,)") +
           R"("Ad_Jisya":false,"Ad_Jisya_Cnt":0,"Osirase":"","My_Coin":0,"Lv_Tairyoku":0,"Lv_Nawa":0,)" +
           R"("Lv_Mirelund_Box":0,"Lv_Doriru":0,"Stage_Open":0,"Syakin_Cnt":0,"Mirelund_Box":[],"Opning":false,)" +
           R"("Tyuto_Cnt":1,"Tyuto_Kobetu":)" + Repeat("false", 9) +                                        //
           R"(,"Kanojyo_Put":0,"Book0_Zoo_Cnt":)" + zeros25 + R"(,"Book1_Zoo_Cnt":)" + zeros25 +            //
           R"(,"Book2_Zoo_Cnt":)" + zeros25 + R"(,"Book3_Zoo_Cnt":)" + zeros25 +                            //
           R"(,"Book0_NEW":)" + falses25 + R"(,"Book1_NEW":)" + falses25 + R"(,"Book2_NEW":)" + falses25 +  //
           R"(,"Book3_NEW":)" + falses25 + R"(,"Book_Kyugo":)" + Repeat("false", 50) +                      //
           R"(,"Kaitou_Cnt":0,"Capsule":[0,0,0],"Capsule_Time":[0,0,0])" +                                  //
           R"(,"Time_Old_Zoo0":)" + zeros25 + R"(,"Time_Old_Zoo1":)" + zeros25 +                            //
           R"(,"Time_Old_Zoo2":)" + zeros25 + R"(,"Time_Old_Zoo3":)" + zeros25 +                            //
           R"(,"Zoo_Esa_0":[20,20,20,20,20],"Zoo_Esa_1":[20,20,20,20,20],"Zoo_Esa_2":[20,20,20,20,20])" +
           R"(,"Zoo_Esa_3":[20,20,20,20,20],"_sampleDictJson":")" +
           foundation::SampleDictForm::DefaultText() + "\"}";
}

class SaveDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Forgets the record left in memory by an earlier test before the folder changes; the log
        // is cleared last, so lines from the set-up are not counted.
        engine::Engine::Reset();
        SaveData::SetDataFolder(folder_.path());
        warnings_.Clear();
    }
    void TearDown() override {
        // Runs while folder_ still exists, since members are destroyed after TearDown; no later
        // test is left pointing at a removed folder.
        engine::Engine::Reset();
        SaveData::SetDataFolder({});
    }

    // What a new process of the game would see.
    static SaveData& RestartAndLoad() { return testcommon::SavedRecord(); }
    std::filesystem::path FilePath(std::string_view name = "SaveData") const { return folder_ / name; }
    void WriteFile(std::string_view content, std::string_view name = "SaveData") const {
        std::ofstream(FilePath(name), std::ios::binary) << content;
    }
    // A missing file reads as an empty text, so tests that care about absence ask the file system
    // instead.
    std::string ReadFile(std::string_view name = "SaveData") const {
        std::ifstream file(FilePath(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string DecryptedFile() const {
        // The marker turns a failed decryption into a plain mismatch in the calling check rather
        // than an exception.
        return StringEncryptor::Decrypt(ReadFile()).value_or("<unreadable>");
    }
    // An older game's file: the new game's JSON with some keys taken out or changed.
    static std::string EditedNewGame(const std::function<void(nlohmann::ordered_json&)>& edit) {
        // The ordered form keeps the keys in their written order, so the edited file differs from
        // a new game's only where the edit touched it.
        auto object = nlohmann::ordered_json::parse(NewGameJson());
        edit(object);
        return StringEncryptor::Encrypt(object.dump());
    }

    engine::testing::TemporaryFolder folder_{"mirelund-save"};
    // Collects the log lines; the loader tests count them to see that each repair is reported and
    // that a good file is silent.
    testcommon::LogCapture warnings_;
};

}  // namespace

TEST_F(SaveDataTest, ANewGameIsTheRecordsDefaultsKeyForKeyAndTouchesNoFile) {
    EXPECT_EQ(SaveData::GetJson(), NewGameJson());
    // Reading the record must not create the file; it appears with the first Save.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    const SaveData& record = SaveData::Instance();
    EXPECT_EQ(record.Capsule, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(record.Tyuto_Cnt, 1);
    EXPECT_EQ(record.SampleDict, (std::map<std::string, int>{{"Key1", 50}, {"Key2", 150}, {"Key3", 550}}));
    EXPECT_TRUE(warnings_.lines.empty());
}

TEST_F(SaveDataTest, TheFileIsOneLineOfCipherTextThatTheCommandLineDecrypts) {
    // The key and IV in the command below fit only the default secret, so a build with its own has
    // nothing to compare here.
    if (!MIRELUND_SAVE_CIPHER_DEFAULTS) GTEST_SKIP() << "this build uses its own save cipher secret";
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command line";
    SaveData& record = SaveData::Instance();
    record.Capsule[0] = -1;  // what the first-run set-up does
    record.Save();

    const std::string content = ReadFile();
    // The -A option of the command below reads Base64 as one single line, so a line break in the
    // file would matter.
    EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos);
    // Key and IV as made by: openssl kdf -keylen 48 ... PBKDF2 (see the cipher's test).
    const std::string command = fmt::format(
        "openssl enc -d -aes-256-cbc -K 46c9b43d86a9610e247bf9ce0f0da9ce0b9ef93a32cbd922729a9dd61feb6695 "
        "-iv 3dd121d09ab177023434a9907e102135 -base64 -A -in '{}'",
        FilePath().string());
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string plain;
    char buffer[4096];
    // Appends by the count read, as the buffer has no terminating zero; a count of 0 ends the
    // loop.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        plain.append(buffer, got);
    // The exit status is checked before the text, so a failed decryption shows up as such and not
    // as a long text mismatch.
    ASSERT_EQ(::pclose(pipe), 0);

    std::string expected = NewGameJson();
    // 17 is the length of the text being replaced. The closing quote right after the name keeps
    // the search off "Capsule_Time".
    expected.replace(expected.find(R"("Capsule":[0,0,0])"), 17, R"("Capsule":[-1,0,0])");
    EXPECT_EQ(plain, expected);
}

TEST_F(SaveDataTest, ProgressSurvivesASaveAndANewProcess) {
    SaveData& record = SaveData::Instance();
    record.Flg = true;
    record.Snd_Se = 0.7f;
    // One third has no exact binary or short decimal form, so the written text must carry enough
    // digits to give back the very same float.
    record.Snd_Bgm = 1.0f / 3.0f;
    // The quotes need escaping in JSON and the last character takes several bytes in UTF-8.
    record.Osirase = "news \"7\" 氷";
    record.My_Coin = 9999999;
    // Repeated numbers and their order have to survive: the box is a list, not a set.
    record.Mirelund_Box = {331, 110, 331, 284, 110};
    record.Book2_NEW[24] = true;
    record.Capsule = {-1, 290, 0};
    record.Capsule_Time = {0, 638'000'000'000'000'000, 0};
    // Above 2^53, where a double can't hold each whole number: the final 1 would be lost if the
    // value passed through floating point.
    record.Time_Old_Zoo3[7] = 9'000'000'000'000'000'001;
    record.Save();

    const SaveData& loaded = RestartAndLoad();
    EXPECT_TRUE(loaded.Flg);
    EXPECT_EQ(loaded.Snd_Se, 0.7f);
    EXPECT_EQ(loaded.Snd_Bgm, 1.0f / 3.0f);
    EXPECT_EQ(loaded.Osirase, "news \"7\" 氷");
    EXPECT_EQ(loaded.My_Coin, 9999999);
    EXPECT_EQ(loaded.Mirelund_Box, (std::vector<int>{331, 110, 331, 284, 110}));
    EXPECT_TRUE(loaded.Book2_NEW[24]);
    EXPECT_EQ(loaded.Capsule, (std::array<int, 3>{-1, 290, 0}));
    EXPECT_EQ(loaded.Capsule_Time[1], 638'000'000'000'000'000);
    EXPECT_EQ(loaded.Time_Old_Zoo3[7], 9'000'000'000'000'000'001);
    // The float is written in its short form; widened to a double first, it would read
    // 0.699999988...
    EXPECT_NE(DecryptedFile().find(R"("Snd_Se":0.7,)"), std::string::npos);
    EXPECT_TRUE(warnings_.lines.empty());
}

TEST_F(SaveDataTest, AnEngineResetForgetsTheRecordInMemoryAndTheNextUseReadsTheFile) {
    SaveData::Instance().My_Coin = 5;
    SaveData::Instance().Save();
    SaveData::Instance().My_Coin = 7;  // never saved

    engine::Engine::Reset();
    // 5 comes from the file; the 7 was only in memory and went with the reset.
    EXPECT_EQ(SaveData::Instance().My_Coin, 5);
}

// A save file set up before the game starts is what the game reads, whatever record was in memory.
TEST_F(SaveDataTest, AFreshGameReadsTheSaveFileOfItsDataFolder) {
    SaveData::Instance().My_Coin = 5;
    SaveData::Instance().Save();
    SaveData::Instance().My_Coin = 7;
    SaveData::SetDataFolder({});

    // The test's own folder setting was taken away above, so the file can be found only through
    // the game's dataDir option.
    engine::testing::HeadlessGame game({.dataDir = folder_.path()});
    EXPECT_EQ(SaveData::Instance().My_Coin, 5);
}

TEST_F(SaveDataTest, ALineBreakAfterTheCipherTextDoesNoHarm) {
    SaveData::Instance().My_Coin = 4321;
    SaveData::Instance().Save();
    const std::string saved = ReadFile();
    // White space such as an editor or a copy may add at the end. It must neither break the
    // decoding nor get the file moved aside.
    for (const char* ending : {"\n", "\r\n", " \n\n"}) {
        SCOPED_TRACE(::testing::PrintToString(ending));
        WriteFile(saved + ending);
        EXPECT_EQ(RestartAndLoad().My_Coin, 4321);
        EXPECT_FALSE(std::filesystem::exists(FilePath("SaveData.unreadable")));
    }
    EXPECT_TRUE(warnings_.lines.empty());
}

TEST_F(SaveDataTest, SavingTheSameRecordTwiceWritesTheSameFile) {
    SaveData::Instance().My_Coin = 1234;
    SaveData::Instance().Save();
    const std::string first = ReadFile();
    SaveData::Instance().Save();
    // Holds only while neither the cipher nor the JSON form puts anything random or time-dependent
    // into a save.
    EXPECT_EQ(ReadFile(), first);
}

TEST_F(SaveDataTest, DeleteResetsTheRecordAtOnceButNotTheFile) {
    SaveData& record = SaveData::Instance();
    record.My_Coin = 500;
    record.Mirelund_Box = {120};
    record.Save();
    const std::string saved = ReadFile();

    record.Delete();
    // The record is reset in place, so references taken before Delete stay valid and see the
    // defaults.
    EXPECT_EQ(&SaveData::Instance(), &record);
    EXPECT_EQ(record.My_Coin, 0);
    EXPECT_TRUE(record.Mirelund_Box.empty());
    // Delete changes memory only; the old progress is lost for good only when a Save follows it.
    EXPECT_EQ(ReadFile(), saved);

    EXPECT_EQ(RestartAndLoad().My_Coin, 500) << "a process end without Save keeps the old progress";
}

TEST_F(SaveDataTest, AnOlderFileWithFewerKeysTakesTheDefaultsForTheMissingOnes) {
    WriteFile(EditedNewGame([](nlohmann::ordered_json& object) {
        object.erase("Zoo_Esa_3");
        object.erase("Tyuto_Cnt");
        object.erase("_sampleDictJson");
        // A value other than the default proves that the file was read and not replaced by a new
        // game.
        object["My_Coin"] = 77;
        // A key the record doesn't know is skipped on loading without a log line, and is gone
        // after the next Save.
        object["Removed_Later"] = "skipped";
    }));
    const SaveData& record = SaveData::Instance();
    EXPECT_EQ(record.My_Coin, 77);
    EXPECT_EQ(record.Tyuto_Cnt, 1);
    EXPECT_EQ(record.Zoo_Esa_3, (std::array<int, 5>{20, 20, 20, 20, 20}));
    EXPECT_EQ(record.SampleDict.at("Key3"), 550);
    EXPECT_TRUE(warnings_.lines.empty());

    SaveData::Instance().Save();
    const auto saved = nlohmann::json::parse(DecryptedFile());
    EXPECT_EQ(saved.at("_sampleDictJson"), foundation::SampleDictForm::DefaultText());
    EXPECT_FALSE(saved.contains("Removed_Later"));
}

TEST_F(SaveDataTest, TheSampleDictTextOfAFileIsCarriedThroughUnchanged) {
    WriteFile(EditedNewGame(
        [](nlohmann::ordered_json& object) { object["_sampleDictJson"] = "AAEAAAD/////AQ=="; }));
    // The record is loaded and saved with no change in between. The text differs from the default
    // one, so writing a freshly built default would fail the check.
    SaveData::Instance().Save();
    EXPECT_EQ(nlohmann::json::parse(DecryptedFile()).at("_sampleDictJson"), "AAEAAAD/////AQ==");
}

TEST_F(SaveDataTest, ArraysOfAnotherLengthAreBroughtToTheRecordsSizes) {
    WriteFile(EditedNewGame([](nlohmann::ordered_json& object) {
        // A short array keeps its values in front and takes the rest from the defaults at the same
        // places: {-1, 110} becomes {-1, 110, 0}, and {3, 4} is filled up with 20s.
        object["Capsule"] = {-1, 110};
        object["Zoo_Esa_1"] = {3, 4};
        // Ten more than the record's 50; the surplus at the end is dropped.
        object["Book_Kyugo"] = std::vector<bool>(60, true);
        object["Mirelund_Box"] = std::vector<int>(70, 120);  // beyond capacity is allowed: kept whole
    }));
    const SaveData& record = SaveData::Instance();
    EXPECT_EQ(record.Capsule, (std::array<int, 3>{-1, 110, 0}));
    EXPECT_EQ(record.Zoo_Esa_1, (std::array<int, 5>{3, 4, 20, 20, 20}));
    EXPECT_TRUE(std::ranges::all_of(record.Book_Kyugo, [](bool rescued) { return rescued; }));
    EXPECT_EQ(record.Mirelund_Box.size(), 70u);
    // One line for each of the three fixed-size arrays; the box has no fixed length, so its 70
    // entries cause none.
    EXPECT_EQ(warnings_.lines.size(), 3u);
}

TEST_F(SaveDataTest, TableIndicesOutOfRangeAreBroughtIntoRange) {
    WriteFile(EditedNewGame([](nlohmann::ordered_json& object) {
        object["Lv_Tairyoku"] = 1;
        object["Lv_Nawa"] = 3;
        object["Lv_Mirelund_Box"] = -2;
        object["Lv_Doriru"] = 40;
        object["My_Language"] = 3;
        object["Stage_Open"] = 4;
        object["Syakin_Cnt"] = 13;
        object["Capsule"] = {5000, 339, -7};
        object["Capsule_Time"] = {11, 22, 33};
        object["Mirelund_Box"] = {110, 109, 340, 0, 339};
    }));
    const SaveData& record = SaveData::Instance();
    // The level, language and stage values are clamped to the nearest end of their range: 40
    // becomes 3 and -2 becomes 0. The tops differ from field to field, and here the top is 0.
    EXPECT_EQ(record.Lv_Tairyoku, 0);
    EXPECT_EQ(record.Lv_Nawa, 2);
    EXPECT_EQ(record.Lv_Mirelund_Box, 0);
    EXPECT_EQ(record.Lv_Doriru, 3);
    EXPECT_EQ(record.My_Language, 2);
    EXPECT_EQ(record.Stage_Open, 3);
    EXPECT_EQ(record.Syakin_Cnt, 12);
    EXPECT_EQ(record.Capsule, (std::array<int, 3>{-1, 339, -1})) << "damage takes the ice, not the capsule";
    // A slot that loses its ice loses its time too; only the untouched slot in the middle keeps
    // its 22.
    EXPECT_EQ(record.Capsule_Time, (std::array<SaveData::Ticks, 3>{0, 22, 0}));
    // Unknown numbers are removed from the box, not clamped, and the others keep their order; 110
    // and 339 themselves are allowed.
    EXPECT_EQ(record.Mirelund_Box, (std::vector<int>{110, 339}));
    // Seven for the single values and three for the capsule and box lists.
    EXPECT_EQ(warnings_.lines.size(), 10u);
}

TEST_F(SaveDataTest, AnUnreadableFileIsMovedAsideAndANewGameStarts) {
    struct Case {
        const char* what;
        std::string content;
    };
    // Each case breaks a different stage of loading: Base64, cipher blocks, JSON syntax, the outer
    // object, then the kind and size of a value. The cut text has 40 Base64 characters, which are
    // 30 bytes and so not a whole number of 16-byte blocks.
    const Case cases[] = {
        {"not Base64", "this is not base64!"},
        {"cut off inside a block", StringEncryptor::Encrypt(NewGameJson()).substr(0, 40)},
        {"plain JSON instead of cipher text", NewGameJson()},
        {"cipher text of something else", StringEncryptor::Encrypt("{\"Flg\":tru")},
        {"not an object", StringEncryptor::Encrypt("[1,2,3]")},
        {"a value of the wrong kind",
         EditedNewGame([](nlohmann::ordered_json& object) { object["My_Coin"] = "lots"; })},
        {"an int beyond 32 bits",
         EditedNewGame([](nlohmann::ordered_json& object) { object["My_Coin"] = 1LL << 40; })},
        {"an empty file", ""},
    };
    // Each damaged file may be the player's only progress: none replaces a copy kept before it.
    WriteFile("an older unreadable copy", "SaveData.unreadable");
    // Raised before use, so the first damaged file is kept under ".2", as the plain name is
    // already taken; the eight cases end at ".9".
    int number = 1;
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.what);
        WriteFile(broken.content);
        warnings_.Clear();

        const SaveData& record = RestartAndLoad();
        const std::string kept = fmt::format("SaveData.unreadable.{}", ++number);
        EXPECT_EQ(record.Tyuto_Cnt, 1);
        EXPECT_FALSE(record.Flg);
        EXPECT_EQ(ReadFile(kept), broken.content);
        EXPECT_EQ(ReadFile("SaveData.unreadable"), "an older unreadable copy");
        // Moved, not copied: the save's own name is free again.
        EXPECT_FALSE(std::filesystem::exists(FilePath()));
        ASSERT_EQ(warnings_.lines.size(), 1u);
        // The log line names the kept copy, so that the file can be found.
        EXPECT_NE(warnings_.lines[0].find(kept), std::string::npos) << warnings_.lines[0];

        // With the damaged file out of the way, saving works again and writes a normal new game.
        SaveData::Instance().Save();
        EXPECT_EQ(DecryptedFile(), NewGameJson());
    }
}

// A folder or a pipe in the save file's place is refused at once (a pipe would block the start for
// ever), kept aside like any unreadable file, and the game starts.
TEST_F(SaveDataTest, SomethingOtherThanAFileInTheSavesPlaceIsMovedAsideWithoutWaiting) {
    // The order matters for the names below: the folder goes first and takes
    // "SaveData.unreadable", so the pipe gets ".2".
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        if (pipe) {
            ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
        } else {
            // The inner folder makes it non-empty, so a plain remove could not clear it away.
            std::filesystem::create_directories(FilePath() / "inside");
        }
        warnings_.Clear();
        SaveData& record = RestartAndLoad();
        EXPECT_EQ(record.Tyuto_Cnt, 1);
        ASSERT_EQ(warnings_.lines.size(), 1u);
        EXPECT_NE(warnings_.lines[0].find(pipe ? "a pipe" : "a folder"), std::string::npos)
            << warnings_.lines[0];
        const std::string kept = pipe ? "SaveData.unreadable.2" : "SaveData.unreadable";
        // The kept thing is still a folder or a pipe: it was renamed as it stood, not read and
        // written anew.
        EXPECT_EQ(std::filesystem::status(FilePath(kept)).type(),
                  pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        record.Save();
        EXPECT_EQ(DecryptedFile(), NewGameJson());
        // Frees the name for the next pass, since mkfifo fails on a path that exists.
        std::filesystem::remove(FilePath());
    }
}

TEST_F(SaveDataTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Every name for a kept copy is taken already.
    WriteFile("", "SaveData.unreadable");
    // Together with the plain name this takes up the suffixes 2 to 100, after which the loader
    // gives up looking for a free one.
    for (int number = 2; number <= 100; ++number)
        WriteFile("", fmt::format("SaveData.unreadable.{}", number));
    WriteFile("garbage");

    SaveData& record = SaveData::Instance();
    record.My_Coin = 10;
    record.Save();
    // With no place to keep the old file, Save refuses to write; the ten coins exist in memory
    // only.
    EXPECT_EQ(ReadFile(), "garbage");
    EXPECT_EQ(warnings_.lines.size(), 2u) << "one line for the file, one for the refused save";
}

// A kill between writing the temporary file and renaming it leaves the temporary file behind; the
// next start clears those of the save file, and nothing else.
TEST_F(SaveDataTest, StaleTemporaryFilesOfTheSaveFileGoAtTheNextStart) {
    // The names to be cleared are the save file's name, ".tmp-" and exactly six more characters.
    // The kept ones each miss by one point: too few characters, an ending after them, another
    // file's name, or something in front.
    const char* const stale[] = {"SaveData.tmp-a1B2c3", "SaveData.tmp-XXXXXX"};
    const char* const kept[] = {"SaveData.tmp-short", "SaveData.tmp-a1B2c3.txt", "prefs.json.tmp-a1B2c3",
                                "MySaveData.tmp-a1B2c3"};
    for (const char* name : stale)
        WriteFile("half a save", name);
    for (const char* name : kept)
        WriteFile("not ours", name);
    // Its name fits the pattern, but it is a folder, and only files are cleared.
    std::filesystem::create_directories(FilePath("SaveData.tmp-d4E5f6"));

    // Loading the record is what triggers the clearing, even though there is no save file to read.
    RestartAndLoad();
    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(FilePath(name))) << name;
    for (const char* name : kept)
        EXPECT_EQ(ReadFile(name), "not ours") << name;
    EXPECT_TRUE(std::filesystem::is_directory(FilePath("SaveData.tmp-d4E5f6")));
}

TEST_F(SaveDataTest, CoinsAndCapsuleSlotsAreBroughtIntoTheirRules) {
    using Slots = std::array<int, 3>;
    using Times = std::array<SaveData::Ticks, 3>;
    struct Case {
        const char* what;
        int coin;
        // In a slot, 0 means not bought, -1 bought and empty, and another number the ice inside
        // it.
        Slots capsule;
        Times times;
        int expectedCoin;
        Slots expectedCapsule;
        // A time follows its slot: {0, 150, -1} with {0, 7, 0} closes up to {150, -1, 0} with {7,
        // 0, 0}. Times of unbought slots become 0, while a bought and empty slot keeps the 3 it
        // had.
        Times expectedTimes;
    };
    const Case cases[] = {
        {"negative coins", -50, {-1, 0, 0}, {0, 0, 0}, 0, {-1, 0, 0}, {0, 0, 0}},
        {"coins beyond the cap", 10000000, {-1, 0, 0}, {0, 0, 0}, 9999999, {-1, 0, 0}, {0, 0, 0}},
        {"unknown ice in a later slot leaves it bought and empty",
         5,
         {-1, 999, 0},
         {0, 9, 0},
         5,
         {-1, -1, 0},
         {0, 0, 0}},
        {"damage before a bought slot was bought", 5, {5000, 150, 0}, {9, 8, 0}, 5, {-1, 150, 0}, {0, 8, 0}},
        {"a bought slot after an unbought one moves up with its time",
         5,
         {0, 150, -1},
         {0, 7, 0},
         5,
         {150, -1, 0},
         {7, 0, 0}},
        {"times of unbought slots are dropped", 5, {-1, 0, 0}, {3, 4, 5}, 5, {-1, 0, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing the case by reference is fine here, because EditedNewGame calls the edit
        // before it returns.
        WriteFile(EditedNewGame([&](nlohmann::ordered_json& object) {
            object["My_Coin"] = c.coin;
            object["Capsule"] = c.capsule;
            object["Capsule_Time"] = c.times;
        }));
        const SaveData& record = RestartAndLoad();
        EXPECT_EQ(record.My_Coin, c.expectedCoin);
        EXPECT_EQ(record.Capsule, c.expectedCapsule);
        EXPECT_EQ(record.Capsule_Time, c.expectedTimes);
    }
}

// Values that no play can reach, each in a returning player's save: the loader brings each into
// the game's rules with one line, and leaves every reachable extreme as it is.
TEST_F(SaveDataTest, HostileValuesAreBroughtIntoTheGamesRulesWithOneLineEach) {
    using Slots = std::array<int, 3>;
    using Times = std::array<SaveData::Ticks, 3>;
    // Static constants can be used in the lambdas below without being captured.
    static constexpr int kIntMin = std::numeric_limits<int>::min();
    static constexpr int kIntMax = std::numeric_limits<int>::max();
    static constexpr SaveData::Ticks kTicksMin = std::numeric_limits<SaveData::Ticks>::min();
    struct Case {
        const char* what;
        std::function<void(nlohmann::ordered_json&)> edit;
        std::function<void(const SaveData&)> check;
        // Lines expected in the log, counted by field and not by value: two bad stamps in one
        // array give one line, three bad counters give three.
        std::size_t lines;
    };
    const Case cases[] = {
        {"a first capsule holding no known ice stays bought and empty",
         [](auto& o) {
             o["Capsule"] = {999, 0, 0};
             o["Capsule_Time"] = {5, 0, 0};
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Capsule, (Slots{-1, 0, 0}));
             EXPECT_EQ(r.Capsule_Time, (Times{0, 0, 0}));
         },
         1},
        {"a later capsule holding no known ice stays bought and empty",
         [](auto& o) {
             o["Capsule"] = {-1, 999, 0};
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Capsule, (Slots{-1, -1, 0}));
         },
         1},
        {"a save without the capsule list has a new game's first capsule",
         [](auto& o) {
             // Without the key the slots would take the default of three zeros; a returning player
             // must still own the first capsule, so it becomes -1.
             o.erase("Capsule");
             o.erase("Capsule_Time");
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Capsule, (Slots{-1, 0, 0}));
         },
         1},
        {"a save without any capsule bought has the first one",
         [](auto& o) {
             o["Capsule"] = {0, 0, 0};
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Capsule, (Slots{-1, 0, 0}));
         },
         1},
        {"a thaw started before the calendar is finished",
         [](auto& o) {
             o["Capsule"] = {150, 0, 0};
             // Only the time is repaired, to 0; the ice 150 stays in its slot.
             o["Capsule_Time"] = {kTicksMin, 0, 0};
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Capsule, (Slots{150, 0, 0}));
             EXPECT_EQ(r.Capsule_Time, (Times{0, 0, 0}));
         },
         1},
        {"a feeding stamp before the calendar is not set",
         [](auto& o) {
             o["Time_Old_Zoo1"][2] = kTicksMin;
             o["Time_Old_Zoo1"][3] = -1;
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Time_Old_Zoo1[2], 0);
             EXPECT_EQ(r.Time_Old_Zoo1[3], 0);
         },
         1},
        {"negative counters start from 0",
         [](auto& o) {
             o["Kaitou_Cnt"] = -5;
             o["ReviewCnt"] = kIntMin;
             o["Ad_Jisya_Cnt"] = -1;
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Kaitou_Cnt, 0);
             EXPECT_EQ(r.ReviewCnt, 0);
             EXPECT_EQ(r.Ad_Jisya_Cnt, 0);
         },
         3},
        {"negative thaw counts are no thaws",
         [](auto& o) {
             o["Book2_Zoo_Cnt"][3] = kIntMin;
             o["Book2_Zoo_Cnt"][4] = -1;
             // The highest int is a count that play could reach, so it stays while its two
             // negative neighbours become 0.
             o["Book2_Zoo_Cnt"][5] = kIntMax;
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Book2_Zoo_Cnt[3], 0);
             EXPECT_EQ(r.Book2_Zoo_Cnt[4], 0);
             EXPECT_EQ(r.Book2_Zoo_Cnt[5], kIntMax);
         },
         1},
        {"counters at their top stay there",
         [](auto& o) {
             // The other end of the range: nothing is clamped here, and the expected line count is
             // 0.
             o["Kaitou_Cnt"] = kIntMax;
             o["ReviewCnt"] = kIntMax;
             o["Book0_Zoo_Cnt"][0] = kIntMax;
         },
         [](const SaveData& r) {
             EXPECT_EQ(r.Kaitou_Cnt, kIntMax);
             EXPECT_EQ(r.ReviewCnt, kIntMax);
             EXPECT_EQ(r.Book0_Zoo_Cnt[0], kIntMax);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(EditedNewGame([&](nlohmann::ordered_json& object) {
            // Marks the file as a returning player's. The older-file test leaves this false, and
            // there three unbought slots load without a log line.
            object["Flg"] = true;
            // A valid start set before the case's own edit, which may replace or erase it;
            // otherwise the three zeros of the new game would add a line to each case.
            object["Capsule"] = {-1, 0, 0};
            c.edit(object);
        }));
        // The record is one instance for all cases, so the log is emptied before each load to
        // count that case's lines alone.
        warnings_.Clear();
        c.check(RestartAndLoad());
        EXPECT_EQ(warnings_.lines.size(), c.lines) << fmt::format("{}", fmt::join(warnings_.lines, "\n"));
    }
}
