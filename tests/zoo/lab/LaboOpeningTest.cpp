/*
 * Opens finished capsules and checks what the player then sees: the banner, the stars, the hint
 * boxes and the count left to the next level. A test sets up the save, taps a capsule and steps
 * the game past the opening before it reads the screen, since the counts change on the tap but the
 * banner appears about two seconds later. The video tests take ice from the storage instead, so
 * that the capsule is still thawing when tapped and the question box leads to the video overlay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "texts/Language_Other.h"
#include "zoo/lab/Lv_Gloop.h"

namespace labtest {
namespace {

constexpr int kKind240 = 240;  // area 2, animal 8 (weight 3) or its rare 9 (weight 1)

// Looked up in English, the language the fixture writes into the save, so the result can be
// compared directly with the text in the box.
std::string Hint(int row) {
    return Language_Other::Language_Tyuto(row, kEnglish);
}

// False both when the overlay object does not exist and when it exists but is inactive, so it can
// be asked before, during and after a video.
bool AdOnScreen() {
    const GameObject* overlay =
        GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
    return overlay && overlay->activeInHierarchy();
}

// A second thaw: the LEVEL UP banner, the two stars bouncing half a second apart, and every hint of
// the opening shown in turn, once.
TEST_F(LaboTest, ASecondThawLevelsUpBouncesTheStarsInTurnAndShowsEachHintOnceInOrder) {
    Launch([](SaveData& save) {
        // Both animals this ice can yield start at one thaw. Whichever is drawn goes from 1 to 2,
        // which makes it a level up and not a new animal.
        save.Book2_Zoo_Cnt[8] = 1;
        save.Book2_Zoo_Cnt[9] = 1;
        save.Capsule = {kKind240, kKind240, Capsule_Manager::kEmpty};
        save.Capsule_Time = {0, 0, 0};
    });
    TapCapsule(0);
    game->StepSeconds(2.0f);
    SaveData& save = SaveData::Instance();
    // The draw is not fixed, so the test reads which animal rose. The sum of 3 (1 + 1 + 1) proves
    // that exactly one thaw was counted.
    const bool rare = save.Book2_Zoo_Cnt[9] == 2;
    ASSERT_EQ(save.Book2_Zoo_Cnt[8] + save.Book2_Zoo_Cnt[9], 3);

    const auto* stars = GameObject::FindObjectOfType<Lv_Gloop>();
    auto scale = [&](int star) {
        return stars->_lv_Image[static_cast<std::size_t>(star)]->transform().localScale.x;
    };
    game->StepSeconds(0.1f);
    ASSERT_TRUE(Shown("Lvup_Text"));
    EXPECT_FALSE(Shown("New_Text"));
    EXPECT_EQ(stars->_lv, 2);
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    game->StepSeconds(0.5f);
    EXPECT_GT(scale(0), 1.0f) << "the first star bounces half a second in";
    EXPECT_FLOAT_EQ(scale(1), 1.0f);
    game->StepSeconds(0.5f);
    EXPECT_GT(scale(1), 1.0f) << "the second a second in";
    // Two thaws give level 2, and three more are needed, so level 3 comes at five.
    EXPECT_EQ(Label("Text_Cnt"), "Thaws needed for the next level:3");

    std::vector<std::string> expected;
    if (rare) expected.push_back(Hint(26));
    expected.push_back(Hint(25));
    expected.push_back(Hint(24));
    std::vector<std::string> shown;
    // Closing one box lets the next waiting hint appear. The limit of five, above the three hints
    // possible, makes a box that keeps coming back fail the comparison and not hang the test.
    for (int i = 0; i < 5 && BoxOpen(); ++i) {
        shown.push_back(BoxText());
        TapBoxButton(0);
        game->Step(2);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(open->pendingNotices(), 0u);
    EXPECT_TRUE(save.Tyuto_Kobetu[Ice_Open_Manager::kSecondHint]);
    EXPECT_TRUE(save.Tyuto_Kobetu[Ice_Open_Manager::kLvUpHint]);
    EXPECT_EQ(save.Tyuto_Kobetu[Ice_Open_Manager::kRareHint], rare);

    // The next second thaw brings no hint again.
    ASSERT_TRUE(game->Click("Btn_Open_Close"));
    // Puts both animals back to one thaw, so the second capsule levels up again. The rare hint is
    // marked as seen because the first draw may not have been the rare animal, which would leave
    // that hint still due.
    save.Book2_Zoo_Cnt = {};
    save.Book2_Zoo_Cnt[8] = 1;
    save.Book2_Zoo_Cnt[9] = 1;
    save.Tyuto_Kobetu[Ice_Open_Manager::kRareHint] = true;
    TapCapsule(1);
    game->StepSeconds(2.3f);
    EXPECT_TRUE(Shown("Lvup_Text"));
    EXPECT_FALSE(BoxOpen());
}

TEST_F(LaboTest, TheTwentyFifthThawLightsEveryStarAndLeavesNothingToCount) {
    Launch([](SaveData& save) {
        // The thaw raises 24 to 25, the count at which the fifth star lights. All hints are marked
        // as seen so that no box opens over the result.
        save.Book3_Zoo_Cnt[0] = 24;
        save.Tyuto_Kobetu.fill(true);
        save.Capsule[0] = 280;  // always animal 0 of area 3
        save.Capsule_Time[0] = 0;
    });
    TapCapsule(0);
    game->StepSeconds(2.1f);
    const auto* stars = GameObject::FindObjectOfType<Lv_Gloop>();
    EXPECT_EQ(stars->_lv, 5);
    for (const auto& star : stars->_lv_Image)
        EXPECT_EQ(star->sprite, stars->_on_off[1]);
    EXPECT_TRUE(Shown("Lvup_Text"));
    // At the last level the label ends after the colon, with no number.
    EXPECT_EQ(Label("Text_Cnt"), "Thaws needed for the next level:");
    EXPECT_FALSE(BoxOpen());
}

// Thawing by video: the remembered capsule opens when the video was watched, but only if it still
// holds its ice.
class VideoTest : public LaboTest {
  protected:
    // The ice needs 30 s, so one second later the tap brings the question and not the opening.
    // Ends with the overlay on screen.
    void OfferTheVideo() {
        Launch([](SaveData& save) { save.Mirelund_Box = {133}; });
        Tap(kStorageButton);
        Tap(kFirstThawButton);
        game->StepSeconds(1.0f);
        TapCapsule(0);
        ASSERT_EQ(BoxText(), Language_Other::Language_Game(11, kEnglish));
        TapBoxButton(0);  // "Look"
        ASSERT_TRUE(AdOnScreen());
    }
    // Sums the whole of area 0, because the ice may yield any of several animals there.
    static int Thawed() {
        const SaveData& save = SaveData::Instance();
        int thawed = 0;
        for (const int count : save.Book0_Zoo_Cnt)
            thawed += count;
        return thawed;
    }
};

TEST_F(VideoTest, AWatchedVideoFinishesTheThawAtOnce) {
    OfferTheVideo();
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Thawed(), 1);
    EXPECT_EQ(SaveData::Instance().Capsule[0], Capsule_Manager::kEmpty);
    game->StepSeconds(2.1f);
    EXPECT_TRUE(Shown("New_Text"));
}

TEST_F(VideoTest, ACapsuleOpenedWhileTheVideoPlaysIsNotOpenedAgainWhenItEnds) {
    OfferTheVideo();
    // A minute is more than the 30 s thaw, so the capsule finishes while its video is still
    // pending.
    game->AdvanceClock(60.0);
    game->Step();
    ASSERT_EQ(SlotLabel(0), "Complete");
    capsules->Btn_Capsule(0);  // the finished capsule tapped open under the video
    EXPECT_EQ(Thawed(), 1);
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Thawed(), 1);
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 1);
}

TEST_F(VideoTest, TheOfferDeclinedLeavesTheCapsuleThawing) {
    Launch([](SaveData& save) { save.Mirelund_Box = {133}; });
    Tap(kStorageButton);
    Tap(kFirstThawButton);
    TapCapsule(0);
    TapBoxButton(1);  // "Close"
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Thawed(), 0);
    EXPECT_EQ(SaveData::Instance().Capsule[0], 133);
    // A start time other than 0 means the thaw is still running; a finished capsule holds 0.
    EXPECT_NE(SaveData::Instance().Capsule_Time[0], 0);
}

}  // namespace
}  // namespace labtest
