/*
 * Exercises reading, appending and setting files aside on real entries in a temporary folder:
 * regular files, a folder, a named pipe and an absent path. Write and ReadBack go around DataFile
 * with plain binary streams, so its results are checked independently. Failures come back as a
 * status or as false with a problem text.
 */
#include "engine/platform/DataFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/TemporaryFolder.h"

namespace {

using engine::DataFile;

class DataFileTest : public ::testing::Test {
  protected:
    std::filesystem::path Path(std::string_view name) const { return folder_.path() / name; }
    void Write(std::string_view name, std::string_view content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
    }
    std::string ReadBack(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::testing::TemporaryFolder folder_{"mirelund-datafile"};
};

}  // namespace

TEST_F(DataFileTest, ReadsRegularFilesAndRefusesEverythingElseAtOnce) {
    // The explicit length keeps the zero byte and what follows; built from the bare literal, the
    // string would end after "a".
    Write("plain", std::string("a\0b", 3));
    std::filesystem::create_directories(Path("folder"));
    // Nobody opens the other end of this pipe, so an ordinary blocking open would wait for ever
    // and hang the test.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    Write("big", std::string(100, 'x'));

    const DataFile::Contents plain = DataFile::Read(Path("plain"));
    EXPECT_EQ(plain.status, DataFile::Status::Read);
    EXPECT_EQ(plain.bytes, std::string("a\0b", 3));
    EXPECT_EQ(DataFile::Read(Path("absent")).status, DataFile::Status::Missing);
    struct Refused {
        const char* name;
        const char* reason;
    };
    for (const Refused& refused : {Refused{"folder", "a folder"}, Refused{"pipe", "a pipe"}}) {
        const DataFile::Contents contents = DataFile::Read(Path(refused.name));
        EXPECT_EQ(contents.status, DataFile::Status::Unreadable) << refused.name;
        EXPECT_NE(contents.problem.find(refused.reason), std::string::npos) << contents.problem;
    }
    // One byte over the limit: 100 bytes against 99. The file is refused whole, not cut to the
    // first 99 bytes.
    const DataFile::Contents big = DataFile::Read(Path("big"), 99);
    EXPECT_EQ(big.status, DataFile::Status::Unreadable);
    EXPECT_TRUE(big.bytes.empty());
}

TEST_F(DataFileTest, AppendAddsToARegularFileAndRefusesAPipeWithoutWaiting) {
    std::string problem;
    EXPECT_TRUE(DataFile::Append(Path("lines"), "one\n", problem));
    EXPECT_TRUE(DataFile::Append(Path("lines"), "two\n", problem));
    EXPECT_EQ(ReadBack("lines"), "one\ntwo\n");
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(DataFile::Append(Path("pipe"), "lost\n", problem));
    EXPECT_FALSE(problem.empty());
}

TEST_F(DataFileTest, EachKeptCopyGetsANameOfItsOwn) {
    std::string problem;
    for (int copy = 1; copy <= 3; ++copy) {
        // KeepAside moved the previous record away, so each round creates a new one. The copies
        // become "record.damaged", "record.damaged.2" and "record.damaged.3"; the numbering starts
        // at 2.
        Write("record", "copy " + std::to_string(copy));
        const auto aside = DataFile::KeepAside(Path("record"), ".damaged", problem);
        ASSERT_TRUE(aside) << problem;
        EXPECT_EQ(aside->filename(), copy == 1 ? "record.damaged" : "record.damaged." + std::to_string(copy));
    }
    EXPECT_EQ(ReadBack("record.damaged"), "copy 1");
    EXPECT_EQ(ReadBack("record.damaged.2"), "copy 2");
    EXPECT_EQ(ReadBack("record.damaged.3"), "copy 3");
    EXPECT_FALSE(std::filesystem::exists(Path("record")));
    // The last round took the record away, so there is nothing left to keep and the result is
    // empty.
    EXPECT_FALSE(DataFile::KeepAside(Path("record"), ".damaged", problem));
}
