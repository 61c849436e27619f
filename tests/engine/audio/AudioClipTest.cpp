/*
 * Loads sound clips by path, without the file ending, first from the real generated sounds and
 * then from small folder trees built under the system's temp directory. Clip roots and the asset
 * folder are state of the whole process, so whatever a test changes is put back before the next
 * one runs. CopyClip builds the trees from real clips, and the log capture shows which loads
 * complained.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/common/LogCapture.h"

namespace {

// Every clip the game asks for by name; the build generates them all.
const std::vector<std::string> kGameClips = {
    "Audio/BGM/Bgm_Zoo",
    "Audio/BGM/Bgm_Tansaku_0",
    "Audio/BGM/Bgm_Tansaku_1",
    "Audio/BGM/Bgm_Tansaku_2",
    "Audio/BGM/Bgm_Tansaku_3",
    "Audio/BGM/Bgm_Labo",
    "Audio/BGM/Bgm_PlayerStory",
    "Audio/BGM/Bgm_StoryTegami",
    "Audio/BGM/Bgm_Story",
    "Audio/BGM/Bgm0",
    "Audio/SE/Bgm_Ending",
    "Audio/SE/Btn",
    "Audio/SE/Poyon",
    "Audio/SE/Coin_Get",
    "Audio/SE/COIN_GET",
    "Audio/SE/Regi",
    "Audio/SE/Esa",
    "Audio/SE/Wareru",
    "Audio/SE/Torakku",
    "Audio/SE/Suiteki",
    "Audio/SE/Riza_End",
    "Audio/SE/Riza_Ok",
    "Audio/SE/Riza_Ng",
    "Audio/SE/Onigiri",
    "Audio/SE/New",
    "Audio/SE/Nawahikiage",
    "Audio/SE/LevelUP",
    "Audio/SE/Doriru1",
    "Audio/SE/Doriru2",
    "Audio/SE/Door",
    "Audio/SE/CapselOpen",
    "Audio/SE/Awa",
    "Audio/SE/Ad_Uriko",
    "Audio/SE/Serifu1",
    "Audio/SE/Serifu2",
    "Audio/SE/Serifu3",
};

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log_.Clear();
        // The seed is shared by the whole run; the test's name is what keeps two tests of this
        // fixture out of each other's folder.
        temp_ = std::filesystem::temp_directory_path() /
                ("mirelund-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that died before TearDown left behind. An absent folder is no error,
        // and CopyClip creates the folder when a test needs it.
        std::filesystem::remove_all(temp_);
    }
    void TearDown() override {
        // A list set by one test would otherwise reach the next, pointing into the folder deleted
        // below.
        engine::AudioClip::SetRoots({});
        std::filesystem::remove_all(temp_);
    }
    // Copies a generated clip under another root and name.
    void CopyClip(const std::filesystem::path& root, const std::string& from, const std::string& to) {
        std::filesystem::create_directories((root / to).parent_path());
        // copy_file throws if the target already exists, so a test can write each name under a
        // root just once.
        std::filesystem::copy_file(engine::AudioClip::DefaultRoots().back() / (from + ".wav"),
                                   root / (to + ".wav"));
    }

    testcommon::LogCapture log_{engine::LogLevel::Debug};
    std::filesystem::path temp_;
};

}  // namespace

TEST_F(AudioClipTest, EveryClipTheGameNamesIsThere) {
    for (const auto& path : kGameClips) {
        const auto clip = engine::AudioClip::Load(path);
        // Fatal, because the checks below dereference the clip.
        ASSERT_TRUE(clip) << path;
        // The name is the last part of the path in the case it was asked for: Coin_Get and
        // COIN_GET must each come back as written.
        EXPECT_EQ(clip->name(), std::filesystem::path(path).filename().string());
        EXPECT_GT(clip->length(), 0.04f) << path;
        EXPECT_LT(clip->length(), 20.0f) << path;
    }
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(AudioClipTest, MissingClipIsLoggedAndNull) {
    EXPECT_FALSE(engine::AudioClip::Load("Audio/SE/NoSuchClip"));
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("Audio/SE/NoSuchClip"), std::string::npos);
}

TEST_F(AudioClipTest, PathsLeavingTheRootsAreRefused) {
    EXPECT_FALSE(engine::AudioClip::Load("../Audio/SE/Btn"));
    // Joining a root with an absolute path in std::filesystem drops the root, so this needs
    // refusing as much as the dots do.
    EXPECT_FALSE(engine::AudioClip::Load("/etc/passwd"));
    // The first ".." only returns to the root; the second one leaves it.
    EXPECT_TRUE(engine::AudioClip::LoadAll("Audio/../..").empty());
    EXPECT_EQ(log_.lines.size(), 3u);
}

TEST_F(AudioClipTest, LoadAllGivesOneClipPerNameWithTheEarlierRootWinning) {
    // Read before the roots change, since Wareru has no file of that name in the trees below.
    const float wareruLength = engine::AudioClip::Load("Audio/SE/Wareru")->length();
    const auto assets = temp_ / "assets";
    const auto generated = temp_ / "generated";
    CopyClip(assets, "Audio/SE/Wareru", "Audio/SE/Btn");  // the game's own file replaces the generated one
    CopyClip(generated, "Audio/SE/Btn", "Audio/SE/Btn");
    CopyClip(generated, "Audio/SE/Poyon", "Audio/SE/Poyon");
    // The folder must exist by now, as a stream does not create it; the copies above did.
    std::ofstream(generated / "Audio/SE/readme.txt") << "not a clip";
    std::ofstream(generated / "Audio/SE/Broken.wav") << "not a wav";
    engine::AudioClip::SetRoots({assets, generated});

    const auto clips = engine::AudioClip::LoadAll("Audio/SE");
    // Five files give two clips: the second Btn is hidden by the first root, the text file is
    // passed over without a message, and Broken.wav is dropped with one.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "Btn");
    EXPECT_EQ(clips[1]->name(), "Poyon");
    EXPECT_FLOAT_EQ(clips[0]->length(), wareruLength);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("Broken"), std::string::npos);
}

TEST_F(AudioClipTest, FollowsTheAssetsFolderSetAtRunTime) {
    const auto previous = engine::Resources::AssetDir();
    CopyClip(temp_, "Audio/SE/Btn", "Audio/SE/Mine");
    engine::Resources::SetAssetDir(temp_);
    // Mine exists only in the temp folder, and no roots are set here, so the default ones must
    // pick up the new folder.
    const bool found = engine::AudioClip::Load("Audio/SE/Mine") != nullptr;
    const bool generatedStillThere = engine::AudioClip::Load("Audio/SE/Poyon") != nullptr;
    // Put back before any expectation is checked, so the outcome cannot leave the folder changed
    // for other tests.
    engine::Resources::SetAssetDir(previous);
    EXPECT_TRUE(found);
    EXPECT_TRUE(generatedStillThere);
}
