/*
 * Follows ice from the storage through the countdown to the opened animal, and checks that the
 * thaw is counted exactly once even across restarts. The capsule's number and its start time in
 * the save carry the state: a start time of 0 beside stored ice means finished, and kEmpty means
 * ready for new ice. Tests move time either by stepping frames, which also plays the animations,
 * or by moving the clock ahead and stepping one frame so that the labels catch up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"
#include "zoo/lab/Lv_Gloop.h"

namespace labtest {
namespace {

constexpr int kKind130 = 133;  // a part of a kind-130 animal: area 0, animals 10 to 14, 30 s
constexpr int kKind130Seconds = 30;

// Which of the five animals appears is not fixed, so their counts are added up.
int ThawedOfKind130(const SaveData& save) {
    int thawed = 0;
    for (int nam = 10; nam < 15; ++nam)
        thawed += save.Book0_Zoo_Cnt[static_cast<std::size_t>(nam)];
    return thawed;
}

// Storage, thaw, countdown, a later clock, the tap, the NEW banner and star, the close, and the
// animal counted in the record the zoo reads.
TEST_F(LaboTest, APlayerThawsStoredIceWatchesItCountDownOpensItAndFindsTheAnimalCountedInTheZoo) {
    // Two pieces fill two of the ten places a new save has, hence "02/10". The first button takes
    // the first piece and leaves 215.
    Launch([](SaveData& save) { save.Mirelund_Box = {kKind130, 215}; });
    Tap(kStorageButton);
    ASSERT_TRUE(Shown("Canvas_Hokanko"));
    EXPECT_EQ(Label("Text_Cnt"), "02/10");

    Tap(kFirstThawButton);
    EXPECT_FALSE(Shown("Canvas_Hokanko")) << "a started thaw closes the storage";
    SaveData& save = SaveData::Instance();
    EXPECT_EQ(save.Mirelund_Box, (std::vector<int>{215}));
    EXPECT_EQ(save.Capsule[0], kKind130);
    game->Step();
    EXPECT_EQ(SlotLabel(0), "00:00:30");
    game->StepSeconds(5.0f);
    EXPECT_EQ(SlotLabel(0), "00:00:25");

    // With the 5 s already stepped, 35 s have passed, more than the 30 s needed. The next frame
    // notices this and sets the start time to 0.
    game->AdvanceClock(kKind130Seconds);  // the player looks again half a minute later
    game->Step();
    EXPECT_EQ(SlotLabel(0), "Complete");
    EXPECT_EQ(save.Capsule_Time[0], 0);

    TapCapsule(0);
    EXPECT_FALSE(BoxOpen()) << "a finished capsule opens without a question";
    // The animal is counted on the tap itself, before the opening has played.
    EXPECT_EQ(ThawedOfKind130(save), 1);
    EXPECT_EQ(save.Kaitou_Cnt, 1);
    game->StepSeconds(2.2f);
    ASSERT_TRUE(Shown("Nakami"));
    EXPECT_TRUE(Shown("New_Text"));
    EXPECT_FALSE(Shown("Lvup_Text"));
    const auto* stars = GameObject::FindObjectOfType<Lv_Gloop>();
    EXPECT_EQ(stars->_lv, 1);
    EXPECT_EQ(stars->_lv_Image[0]->sprite, stars->_on_off[1]);
    EXPECT_EQ(stars->_lv_Image[1]->sprite, stars->_on_off[0]);
    // One more thaw, two in all, brings level 2.
    EXPECT_EQ(Label("Text_Cnt"), "Thaws needed for the next level:1");
    EXPECT_FALSE(Label("Text_Name").empty());
    EXPECT_EQ(SlotLabel(0), "00:00:00") << "the capsule stands empty once opened";

    ASSERT_TRUE(game->Click("Btn_Open_Close"));
    EXPECT_FALSE(Shown("Canvas_Ice_Open"));
    Tap(kExitButton);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Zoo");

    const SaveData& saved = SavedRecord();
    EXPECT_EQ(saved.Capsule[0], Capsule_Manager::kEmpty);
    EXPECT_EQ(saved.Mirelund_Box, (std::vector<int>{215}));
    // Looks for whichever animal of the kind was drawn; -1 stands for none found.
    int animal = -1;
    for (int nam = 10; nam < 15; ++nam)
        if (saved.Book0_Zoo_Cnt[static_cast<std::size_t>(nam)] == 1) animal = nam;
    ASSERT_NE(animal, -1) << "one animal of the kind was thawed";
    EXPECT_TRUE(saved.Book0_NEW[static_cast<std::size_t>(animal)]);
    EXPECT_EQ(saved.Kaitou_Cnt, 1);
}

TEST_F(LaboTest, AThawKeepsCountingWhileTheGameIsClosedAndAfterARestartShowsTheRightTimeLeft) {
    Launch([](SaveData& save) { save.Mirelund_Box = {kKind130}; });
    Tap(kStorageButton);
    Tap(kFirstThawButton);
    // Copied before the restart, so that the time elapsed can be worked out against the original
    // start.
    const std::int64_t started = SaveData::Instance().Capsule_Time[0];
    game->StepSeconds(2.0f);

    Restart("2026-01-01T09:00:20");
    game->Step();
    // Booting and walking to the laboratory take game time as well, so the elapsed time is
    // computed and not taken as 20. If 18 s have passed, the label must show 12 s.
    const std::int64_t elapsed = (game->clockTicks() - started) / engine::Clock::kTicksPerSecond;
    ASSERT_LT(elapsed, kKind130Seconds);
    EXPECT_GT(elapsed, 15);
    EXPECT_EQ(SlotLabel(0), Capsule_Manager::Time_Text(kKind130Seconds - static_cast<int>(elapsed)));

    Restart("2026-01-01T09:05:00");
    EXPECT_EQ(SlotLabel(0), "Complete") << "done while the game was closed, shown from the first frame";
    TapCapsule(0);
    EXPECT_EQ(ThawedOfKind130(SaveData::Instance()), 1);
}

TEST_F(LaboTest, TheCountedThawLeavesTheCapsuleInTheSameStepSoASaveDuringTheOpeningCannotCountItTwice) {
    Launch([](SaveData& save) {
        save.Capsule[0] = kKind130;
        save.Capsule_Time[0] = 0;
    });
    EXPECT_EQ(SlotLabel(0), "Complete");
    TapCapsule(0);
    // Half a second in, the opening is still playing, as its result shows only after about two
    // seconds.
    game->StepSeconds(0.5f);
    Restart(kClock);  // the game ends before the opening is over
    const SaveData& save = SaveData::Instance();
    EXPECT_EQ(save.Capsule[0], Capsule_Manager::kEmpty);
    EXPECT_EQ(save.Capsule_Time[0], 0);
    EXPECT_EQ(ThawedOfKind130(save), 1);
    // The slot was emptied together with the count, so this tap finds no ice and only brings the
    // explanation.
    TapCapsule(0);
    EXPECT_EQ(ThawedOfKind130(save), 1);
    EXPECT_EQ(BoxText(), "Choose ice from the storage and thaw!");
}

TEST_F(LaboTest, AnEmptyCapsuleOnlyExplainsHowToFillItAndALockedOneShowsItsExtension) {
    Launch([](SaveData&) {});
    EXPECT_EQ(SlotLabel(0), "00:00:00");
    // The ice picture is switched off for an empty slot, while slot 1, still locked with 0, shows
    // its extension sign in place of a button.
    EXPECT_FALSE(capsules->_zoo_sprite[0]->enabled()) << "no ice shows";
    EXPECT_TRUE(Shown("Zousetu_1"));
    EXPECT_FALSE(Shown("Btn_Capsule_1"));
    TapCapsule(0);
    EXPECT_EQ(BoxText(), "Choose ice from the storage and thaw!");
    TapBoxButton(0);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 0);
}

// The sixth thaw in all: the close of its opening screen opens area 1, once.
TEST_F(LaboTest, TheCloseAfterTheSixthThawOpensTheNextAreaWithItsNoticeOnce) {
    Launch([](SaveData& save) {
        // Five thaws are already counted and two capsules are finished, so the first tap makes the
        // sixth thaw and the second the seventh.
        save.Kaitou_Cnt = 5;
        save.Capsule = {230, 280, Capsule_Manager::kEmpty};
        save.Capsule_Time = {0, 0, 0};
    });
    TapCapsule(0);
    game->StepSeconds(2.2f);
    // The area opens on this click and not on the tap, so the stage is read after it.
    ASSERT_TRUE(game->Click("Btn_Open_Close"));
    EXPECT_EQ(SaveData::Instance().Stage_Open, 1);
    EXPECT_EQ(BoxText(), "Looks like you have found a new search area.\nLet's go to a new place.");
    TapBoxButton(0);
    EXPECT_FALSE(BoxOpen());

    TapCapsule(1);  // the seventh thaw opens nothing more
    game->StepSeconds(2.2f);
    ASSERT_TRUE(game->Click("Btn_Open_Close"));
    EXPECT_EQ(SaveData::Instance().Stage_Open, 1);
    EXPECT_FALSE(BoxOpen());
}

// A number whose kind holds no animal (the save's loader already empties such capsules, so it can
// only come from the game itself): logged, nothing drawn, the capsule as it was.
class UnknownIceTest : public LaboTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnknownIceTest, YieldsNothingAndLeavesTheCapsuleAsItWas) {
    const int stored = GetParam();
    Launch([](SaveData&) {});
    // Puts the number in through the running game, after loading, where the loader can no longer
    // empty the slot.
    ASSERT_TRUE(capsules->Capsule_Set(stored));
    game->StepSeconds(1.1f);
    EXPECT_EQ(SlotLabel(0), "Complete") << "no thaw time: done a second later";
    TapCapsule(0);
    game->StepSeconds(2.2f);
    const SaveData& save = SaveData::Instance();
    EXPECT_TRUE(game->LogContains("氷の解凍キャラが出現できない"));
    // The ice stays and nothing is counted, so a failed draw costs the player nothing.
    EXPECT_EQ(save.Capsule[0], stored);
    EXPECT_EQ(save.Kaitou_Cnt, 0);
    EXPECT_FALSE(Shown("Canvas_Ice_Open"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnknownIceTest, ::testing::Values(105, 345, 5000));

}  // namespace
}  // namespace labtest
