#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "engine/testing/TemporaryAssetDir.h"

namespace engine {
namespace {

class TextureSaveTest : public ::testing::TestWithParam<ImageFormat> {
  protected:
    void SetUp() override {
        // A folder of its own: ctest runs the format cases side by side.
        folder_ = testing::MakeTemporaryFolder("mirelund-texture-save");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    int FilesIn(const std::filesystem::path& folder) const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++count;
        return count;
    }

    std::filesystem::path folder_;
};

// An earlier shot of the same name is replaced whole, the folder is made when missing, and no
// temporary file is left behind for a screenshot folder to collect.
TEST_P(TextureSaveTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const auto file = folder_ / "shots" / "frame.img";
    Texture first(4, 4, Color(1, 0, 0, 1));
    ASSERT_TRUE(first.Save(file, GetParam()));
    Texture second(6, 2, Color(0, 0, 1, 1));
    ASSERT_TRUE(second.Save(file, GetParam()));

    auto loaded = Texture::FromFile(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 6);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_LT(std::fabs(loaded->GetPixel(3, 1).b - 1.0f), 0.05f);
    EXPECT_LT(loaded->GetPixel(3, 1).r, 0.05f);
    EXPECT_EQ(FilesIn(file.parent_path()), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureSaveTest, ::testing::Values(ImageFormat::Png, ImageFormat::Jpeg));

TEST(TextureSaveFailureTest, AnEmptyPictureWritesNothing) {
    const auto folder = testing::MakeTemporaryFolder("mirelund-texture-empty");
    ASSERT_FALSE(folder.empty());
    const auto file = folder / "empty.png";
    EXPECT_FALSE(Texture(0, 0, Color::clear()).Save(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
