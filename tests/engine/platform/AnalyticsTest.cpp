/*
 * Checks that a custom event is appended as one JSON line to analytics.jsonl in the data folder
 * and is also kept in memory by an AnalyticsRecorder. Tests call CustomEvent, compare its result,
 * and then read the file back, query the recorder or search the log.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine/platform/PlatformTestFolder.h"

namespace {

using AnalyticsTest = DataFolderTest;

// A file that cannot be opened gives an empty list, because the first getline fails. A line that
// is not complete JSON makes parse throw, which fails the calling test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(AnalyticsTest, EventsAppendJsonLinesAndReachTheRecorder) {
    // Created before the first event so that it is there to receive both.
    engine::AnalyticsRecorder recorder;
    EXPECT_EQ(engine::Analytics::CustomEvent("Game_Date", {{"GameStart", true}}),
              engine::AnalyticsResult::Ok);
    EXPECT_EQ(engine::Analytics::CustomEvent("Game_Date", {{"Syakin_Cnt", 3}}), engine::AnalyticsResult::Ok);
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.events()[1].name, "Game_Date");
    // at() throws when the key is missing and std::get when the value is not held as an int, so
    // this checks the stored type as well as the number.
    EXPECT_EQ(std::get<int>(recorder.events()[1].params.at("Syakin_Cnt")), 3);
    const auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Game_Date");
    EXPECT_EQ(lines[0]["params"]["GameStart"], true);
    EXPECT_EQ(lines[1]["params"]["Syakin_Cnt"], 3);
}

TEST_F(AnalyticsTest, UnwritableFolderIsLoggedAndReported) {
    std::filesystem::create_directories(folder);
    // A directory cannot be opened for writing under any account, whereas permission bits would
    // not stop a test run as root.
    std::filesystem::create_directories(folder / "analytics.jsonl");  // a folder where the file should be
    EXPECT_EQ(engine::Analytics::CustomEvent("Ad_Jisya", {{"Ad_Hyouji", 1}}),
              engine::AnalyticsResult::WriteFailed);
    EXPECT_TRUE(LoggedContaining("analytics.jsonl"));
}

// A link in the file's place, to a file elsewhere or to nothing, is replaced as the save files are: the
// events go to a file of the game's own and what the link pointed at is never written.
TEST_F(AnalyticsTest, ALinkInTheFilesPlaceIsReplacedNeverFollowed) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to nothing" : "a link to a file");
        // Each pass starts without the folder, so the two lines counted below come from this pass.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "elsewhere");
        const auto pointedAt = folder / "elsewhere" / "target";
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before any event is sent.
        if (!dangling) std::ofstream(pointedAt) << "not the game's\n";
        const auto file = folder / "analytics.jsonl";
        std::filesystem::create_symlink(pointedAt, file);

        EXPECT_EQ(engine::Analytics::CustomEvent("Game_Date", {{"GameStart", true}}),
                  engine::AnalyticsResult::Ok);
        // The second event meets the regular file that replaced the link and must be added to it:
        // 2 lines, not 1.
        EXPECT_EQ(engine::Analytics::CustomEvent("Game_Date", {{"Syakin_Cnt", 3}}),
                  engine::AnalyticsResult::Ok);
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ReadLines(file).size(), 2u);
        EXPECT_TRUE(LoggedContaining("analytics.jsonl was a link"));
        if (dangling) {
            // Writing through a dangling link would create its target, so a target that exists
            // would show that the link was followed.
            EXPECT_FALSE(std::filesystem::exists(pointedAt));
        } else {
            std::ifstream in(pointedAt);
            std::string content;
            std::getline(in, content);
            EXPECT_EQ(content, "not the game's");
        }
    }
}

TEST_F(AnalyticsTest, NamelessEventIsDropped) {
    engine::AnalyticsRecorder recorder;
    EXPECT_EQ(engine::Analytics::CustomEvent("", {}), engine::AnalyticsResult::InvalidData);
    // The rejected event does not reach the recorder either.
    EXPECT_TRUE(recorder.events().empty());
}

}  // namespace
