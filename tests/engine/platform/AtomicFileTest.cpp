/*
 * Checks that a write through AtomicFile either replaces the target completely or leaves it as it
 * was, and that a run of failures does not fill the log. The fixture gives each test a temporary
 * folder, and the tests judge by what is on disk: the text read back and the number of entries,
 * which would reveal a leftover temporary file. The last test captures the log and takes one
 * target through failure, recovery and a new failure.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/testing/TemporaryFolder.h"
#include "tests/common/LogCapture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
        // The braces make a default-constructed iterator, which is the end of any folder. The
        // count covers direct entries, folders included, and does not look inside them.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    const engine::testing::TemporaryFolder temporary_{"mirelund-atomic"};
    // Has to stay below temporary_: members are initialised in the order of declaration, and this
    // one reads the folder's path.
    const std::filesystem::path folder_ = temporary_.path();
};

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    const auto target = folder_ / "record";
    ASSERT_TRUE(engine::AtomicFile::Write(target, "a longer first content"));
    // The second text is shorter on purpose. Written over the old bytes without cutting the file,
    // it would read "shortger first content".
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
    // The write must not create the missing parent folder; if it did, the count below would be 3.
    EXPECT_FALSE(engine::AtomicFile::Write(folder_ / "missing" / "record", "lost"));
    EXPECT_EQ(Read(target), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(FilesInFolder(), 2);
}

// A target that keeps failing (a full disk, a folder in its place) is logged once for the whole run
// of failures, each target for itself; the first write that works again says how many failed.
TEST_F(AtomicFileTest, ARepeatedFailureIsLoggedOnceThenCountedUntilAWriteWorks) {
    const testcommon::LogCapture log{engine::LogLevel::Info};
    // A reference, so the size checks follow the capture as it grows from 2 lines to 3 and then 4.
    const std::vector<std::string>& lines = log.lines;
    const auto target = folder_ / "missing" / "record";
    const auto other = folder_ / "also missing" / "record";
    for (int attempt = 0; attempt < 1000; ++attempt)
        EXPECT_FALSE(
            engine::AtomicFile::Write(target, "lost", engine::AtomicFile::Sync::Skip, "Saver: not saved"));
    EXPECT_FALSE(engine::AtomicFile::Write(other, "lost"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Saver: not saved (cannot create a temporary file beside " +
                                     target.string() + ": "))
        << lines[0];
    EXPECT_NE(lines[1].find(other.string()), std::string::npos) << lines[1];

    std::filesystem::create_directories(target.parent_path());
    EXPECT_TRUE(engine::AtomicFile::Write(target, "saved"));
    // Only the write that ends a run of failures reports it, so this second success leaves the
    // count at 3.
    EXPECT_TRUE(engine::AtomicFile::Write(target, "saved again"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "AtomicFile: " + target.string() + " is written again, after 1000 failed writes");

    // A later failure starts a new run, logged again.
    std::filesystem::remove_all(target.parent_path());
    EXPECT_FALSE(
        engine::AtomicFile::Write(target, "lost", engine::AtomicFile::Sync::Skip, "Saver: not saved"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[3].starts_with("Saver: not saved")) << lines[3];
}
