/*
 * Exercises the preference store through its static calls and through prefs.json, the file behind
 * it. The tests either change values, call Reload and read them back, or put a file in place by
 * hand and see what the store makes of it. A file that cannot be used is moved aside under a
 * longer name instead of being overwritten, so the tests check the copy and the log as well as the
 * values. The fixture supplies a separate folder and a captured log for each test.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <fstream>
#include <iterator>
#include <limits>

#include "tests/engine/platform/PlatformTestFolder.h"

namespace {

using PlayerPrefsTest = DataFolderTest;

// Makes the folder first, because the fixture's data folder does not exist yet and an output
// stream creates no folders.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    engine::PlayerPrefs::SetFloat("bgm_volume_key", 0.25f);
    engine::PlayerPrefs::SetInt("APPSTART_TIMES", 3);
    engine::PlayerPrefs::SetString("xprefs.sav_bkdata", "JTdCJTdE");
    engine::PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("bgm_volume_key", 1.0f), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("APPSTART_TIMES"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("xprefs.sav_bkdata"), "JTdCJTdE");
    // The temporary file of each write is gone: the folder holds the preference file alone.
    const auto entries = std::distance(std::filesystem::directory_iterator(folder), {});
    EXPECT_EQ(entries, 1);
}

TEST_F(PlayerPrefsTest, AWriteThatFailsIsLoggedAndKeepsTheValueInMemory) {
    // This write makes the store load and creates the file, so that the failure below comes from
    // writing and not from loading.
    engine::PlayerPrefs::SetInt("APPSTART_TIMES", 3);
    // A folder put in the file's place after the load cannot be replaced by the new content.
    std::filesystem::remove(folder / engine::PlayerPrefs::kFileName);
    std::filesystem::create_directories(folder / engine::PlayerPrefs::kFileName / "inside");
    engine::PlayerPrefs::SetInt("APPSTART_TIMES", 4);
    EXPECT_TRUE(LoggedContaining("PlayerPrefs: the preferences could not be written"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("APPSTART_TIMES"), 4);
    EXPECT_TRUE(std::filesystem::is_directory(folder / engine::PlayerPrefs::kFileName / "inside"));
    // The one entry is the blocking folder; a temporary file left behind by the failed write would
    // make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(PlayerPrefsTest, AWriteThatKeepsFailingIsLoggedOnce) {
    engine::PlayerPrefs::SetInt("APPSTART_TIMES", 3);
    std::filesystem::remove(folder / engine::PlayerPrefs::kFileName);
    std::filesystem::create_directories(folder / engine::PlayerPrefs::kFileName / "inside");
    // None of these 500 changes can reach the file, yet the failure may appear in one line only,
    // and memory has to follow to the last value, 499.
    for (int value = 0; value < 500; ++value)
        engine::PlayerPrefs::SetInt("APPSTART_TIMES", value);
    EXPECT_EQ(std::ranges::count_if(log->lines,
                                    [](const std::string& line) {
                                        return line.find("could not be written") != std::string::npos;
                                    }),
              1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("APPSTART_TIMES"), 499);
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesYieldTheDefault) {
    engine::PlayerPrefs::SetInt("n", 5);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("se_volume_key", 1.0f), 1.0f);
    // The key holds the integer 5. Read as a float or as text it gives the default passed in, 2.0
    // or "none", not a converted 5, while HasKey finds it whatever its type.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("n", 2.0f), 2.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("n", "none"), "none");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("n"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    engine::PlayerPrefs::SetInt("a", 1);
    engine::PlayerPrefs::SetInt("b", 2);
    engine::PlayerPrefs::DeleteKey("a");
    // Reload replaces what is in memory by what the file holds, so the checks after it show that
    // the deletion was written and not merely remembered.
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("b"));
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("b"));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PlayerPrefsTest, DamagedFileIsLoggedAndYieldsDefaults) {
    // Damage includes JSON cut off before its end, valid JSON with an array instead of an object
    // at the top, and bytes that are no JSON at all.
    const std::string damaged[] = {"{\"int\": {\"a\": 1", "", "[1, 2]", "\x01\x02garbage"};
    for (const auto& text : damaged) {
        // Without this, the message about an earlier file would satisfy the check for the present
        // one.
        log->lines.clear();
        WriteFile(folder / "prefs.json", text);
        engine::PlayerPrefs::Reload();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("a", -1), -1) << text;
        EXPECT_TRUE(LoggedContaining("damaged")) << text;
    }
    engine::PlayerPrefs::SetInt("a", 9);  // and the store works on from there
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("a"), 9);
    // Every damaged file keeps a copy of its own; none replaces an earlier one.
    EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), damaged[0]);
    // The first copy carries no number and the later ones count from 2, hence i + 1: damaged[1] is
    // in prefs.json.damaged.2 and damaged[3] in prefs.json.damaged.4.
    for (std::size_t i = 1; i < std::size(damaged); ++i)
        EXPECT_EQ(ReadFile(folder / ("prefs.json.damaged." + std::to_string(i + 1))), damaged[i]);
    EXPECT_TRUE(LoggedContaining("prefs.json.damaged.4"));
}

// A file that cannot be read is not overwritten by the next change: it goes aside first, and a pipe
// in its place does not hold up the start.
TEST_F(PlayerPrefsTest, APipeInTheFilesPlaceIsKeptAsideAtOnce) {
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "prefs.json").c_str(), 0600), 0);
    // There is no Reload here: the first read makes the store load. Opening a pipe for reading
    // normally waits until someone writes to it, so a store that simply opened the file would hang
    // in this call.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_TRUE(LoggedContaining("cannot be read (it is a pipe)"));
    engine::PlayerPrefs::SetInt("a", 2);
    // Looks at the type alone, since reading the pipe to compare its content would block the test.
    EXPECT_EQ(std::filesystem::status(folder / "prefs.json.unreadable").type(),
              std::filesystem::file_type::fifo);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadForItsPermissionsIsKeptAsideBeforeAnyWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not stop the superuser";
    WriteFile(folder / "prefs.json", R"({"int": {"a": 5}})");
    std::filesystem::permissions(folder / "prefs.json", std::filesystem::perms::none);
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("a", -1), -1);
    engine::PlayerPrefs::SetInt("a", 3);
    // Moving the file aside leaves its permissions as they were, so the test has to grant itself
    // read access before it can compare the content.
    std::filesystem::permissions(folder / "prefs.json.unreadable", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(folder / "prefs.json.unreadable"), R"({"int": {"a": 5}})");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    WriteFile(folder / "prefs.json.damaged", "");
    // Together with the plain name above, this occupies 100 names, so the store finds no free one
    // for the damaged file written next.
    for (int number = 2; number <= 100; ++number)
        WriteFile(folder / ("prefs.json.damaged." + std::to_string(number)), "");
    WriteFile(folder / "prefs.json", "{\"int\": {\"a\": 1");
    engine::PlayerPrefs::SetInt("a", 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("a"), 2);
    // The new value lives in memory only. Saving it would destroy the content of a file that could
    // not be kept under another name.
    EXPECT_EQ(ReadFile(folder / "prefs.json"), "{\"int\": {\"a\": 1");
    EXPECT_TRUE(LoggedContaining("PlayerPrefs: not saved"));
}

TEST_F(PlayerPrefsTest, StaleTemporaryFilesOfThePreferencesGoAtTheFirstRead) {
    // This name has the preference file's prefix and six characters after the dash. The next one
    // has five, and the third belongs to another file, so both of those must stay.
    WriteFile(folder / "prefs.json.tmp-Ab12Cd", "half");
    WriteFile(folder / "prefs.json.tmp-other", "not ours");
    WriteFile(folder / "SaveData.tmp-Ab12Cd", "not ours");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.tmp-other"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SaveData.tmp-Ab12Cd"));
}

TEST_F(PlayerPrefsTest, WrongValueTypesInTheFileAreSkipped) {
    // Each bad entry is skipped by itself: text and null where numbers belong, and 1e300, far
    // above the largest float of about 3.4e38. Even a "string" section that is no object does not
    // stop "b" and "e" from loading.
    WriteFile(folder / "prefs.json",
              R"({"int": {"a": "x", "b": 2}, "float": {"c": null, "d": 1e300, "e": 0.5}, "string": 4})");
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("b"), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("c"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("d"));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("e"), 0.5f);
    EXPECT_TRUE(LoggedContaining("'a'"));
    EXPECT_TRUE(LoggedContaining("'d'"));
}

TEST_F(PlayerPrefsTest, WholeNumbersBeyondIntAreSkippedNotWrapped) {
    // The first two numbers are the limits of a 32-bit int and must load. Cut to 32 bits,
    // 4294967297 would become 1 and -2147483649 would become 2147483647, both plausible values,
    // which is why such entries have to be dropped.
    WriteFile(
        folder / "prefs.json",
        R"({"int": {"low": -2147483648, "high": 2147483647, "over": 4294967297, "under": -2147483649}})");
    engine::PlayerPrefs::Reload();
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // in front would have a wider type.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("high"), 2147483647);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("over"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("under"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("over", 7), 7);
    EXPECT_TRUE(LoggedContaining("'over'"));
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8StillSavesTheOtherKeys) {
    engine::PlayerPrefs::SetInt("kept", 1);
    // These two bytes never occur in UTF-8, which JSON text requires. All keys share one file, so
    // an error over this value would lose "kept" too. The test asks only that the key survives,
    // not which text comes back.
    engine::PlayerPrefs::SetString("bad", "\xff\xfe");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("kept"), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("bad"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    engine::PlayerPrefs::SetFloat("v", 0.5f);
    // JSON has no way to write NaN. The call is refused as a whole, so the earlier 0.5 stays in
    // place and in the file.
    engine::PlayerPrefs::SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    engine::PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("v"), 0.5f);
    EXPECT_TRUE(LoggedContaining("'v'"));
}

}  // namespace
