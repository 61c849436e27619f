/*
 * Checks that a write either replaces its target completely or leaves it untouched, with no helper
 * file left in the folder. Read compares the content, while FilesInFolder counts entries, which is
 * how a leftover would show.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    int FilesInFolder() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    // Must stay above folder_: members are initialised in this order, and folder_ takes its path
    // from here.
    const engine::testing::TemporaryFolder temporary_{"mirelund-atomic"};
    const std::filesystem::path folder_ = temporary_.path();
};

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    const auto target = folder_ / "record";
    ASSERT_TRUE(engine::AtomicFile::Write(target, "a longer first content"));
    // Shorter on purpose: overwriting in place without truncating would leave "shortger first
    // content".
    ASSERT_TRUE(engine::AtomicFile::Write(target, "short"));
    EXPECT_EQ(Read(target), "short");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheTargetAsItWas) {
    const auto target = folder_ / "record";
    ASSERT_TRUE(engine::AtomicFile::Write(target, "kept"));
    // A folder in the target's place cannot be replaced by a file.
    const auto blocked = folder_ / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(engine::AtomicFile::Write(blocked, "lost"));
    EXPECT_FALSE(engine::AtomicFile::Write(folder_ / "missing" / "record", "lost"));
    EXPECT_EQ(Read(target), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    // The two entries are "record" and "blocked"; "inside" lies a level deeper and is not counted.
    EXPECT_EQ(FilesInFolder(), 2);
}
