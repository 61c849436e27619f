/*
 * Drives the chapter scene and the ending from prepared saves, changing scene by index and waiting
 * for the manager component to appear. The chapter tests follow the paid count to the text,
 * picture, music and exit button, and check what the visit does to the storyline value. The ending
 * tests measure the credits by how far they move in a second, then follow the press that leaves
 * for the zoo. Two tests read captured pixels instead of objects, since dimming and legibility
 * exist only in the drawn picture.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Ending_Manager.h"
#include "story/Story_Manager.h"
#include "tests/story/StoryFixture.h"
#include "texts/Language_Other.h"

namespace {

using storytest::ActiveScene;
using storytest::PlayingTrack;
using storytest::StoryTest;

// Chapters count from 1 here, while the text rows and picture objects count from 0, so chapter 12
// is row 11. Paid counts of 0 and -3 both expect chapter 1 and a log entry.
struct ChapterCase {
    int paid;
    int chapter;
    int kanojyoBefore;
    int kanojyoAfter;
    bool logged;
};

class StorySceneTest : public StoryTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(StorySceneTest, ShowsTheChapterOfThePaidInstalmentsWithinTheTable) {
    const ChapterCase c = GetParam();
    BootWith([&c](SaveData& save) {
        save.Syakin_Cnt = c.paid;
        save.Kanojyo_Put = c.kanojyoBefore;
    });
    auto* story = ChangeTo<Story_Manager>(4);
    ASSERT_NE(story, nullptr);
    // ChangeTo returns on the first frame the component is found; one more frame runs before its
    // text and pictures are read.
    game->Step();
    EXPECT_EQ(story->_text->text,
              Language_Other::Story_Serifu(c.chapter - 1, SaveData::Instance().My_Language));
    // Goes over every picture, so a leftover one from another chapter fails as surely as a missing
    // one.
    for (int i = 0; i < Story_Manager::kChapters; ++i)
        EXPECT_EQ(story->_storyObj[static_cast<std::size_t>(i)]->activeSelf(), i == c.chapter - 1) << i;
    EXPECT_EQ(game->LogContains("has no chapter"), c.logged);
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, c.kanojyoAfter);

    // The exit comes up after a second; it leads back to the zoo.
    EXPECT_FALSE(Shown("Btn_Exit"));
    // Brackets the delay: still hidden after 0.9 s, then shown within another 0.2 s, which is 12
    // steps.
    game->StepSeconds(0.9f);
    EXPECT_FALSE(Shown("Btn_Exit"));
    ASSERT_TRUE(StepUntilShown("Btn_Exit", 0.2f));
    game->StepSeconds(1.5f);  // the fade has uncovered the chapter
    Tap("Btn_Exit");
    FinishChange();
    EXPECT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo");
}

INSTANTIATE_TEST_SUITE_P(Chapters, StorySceneTest,
                         ::testing::Values(ChapterCase{1, 1, 0, 0, false}, ChapterCase{5, 5, 0, 0, false},
                                           ChapterCase{12, 12, 0, 1, false},
                                           // Seen again later, the last chapter leaves the storyline alone.
                                           ChapterCase{12, 12, 5, 5, false},
                                           // Reached without a payment (a crafted save, the test panel).
                                           ChapterCase{0, 1, 0, 0, true}, ChapterCase{-3, 1, 0, 0, true}));

TEST_F(StoryTest, TheLastChapterPlaysTheLetterMusic) {
    BootWith([](SaveData& save) { save.Syakin_Cnt = 12; });
    ASSERT_NE(ChangeTo<Story_Manager>(4), nullptr);
    FinishChange();
    EXPECT_EQ(PlayingTrack(), "Bgm_StoryTegami");
}

// RollY and Climb read through the ending pointer, so a test must store the result of ChangeTo in
// it before calling either.
class EndingTest : public StoryTest {
  protected:
    float RollY() const { return ending->_endingObj->transform().localPosition.y; }
    // The roll's climb over one second of frames.
    float Climb() {
        const float from = RollY();
        game->StepSeconds(1.0f);
        return RollY() - from;
    }
    Ending_Manager* ending = nullptr;
};

TEST_F(EndingTest, TheCreditsReadOverAPhotoDimmedEdgeToEdge) {
    BootWith([](SaveData& save) { save.Kanojyo_Put = 5; });
    ASSERT_NE(ChangeTo<Ending_Manager>(6), nullptr);
    FinishChange();
    const std::unique_ptr<engine::Texture> shot = game->Capture();
    ASSERT_NE(shot, nullptr);
    // Along the photo's middle row, from its frame's left edge to its right one, no strip stands out bright.
    const int row = shot->height() / 2;
    float brightest = 0.0f;
    // Multiplying before dividing keeps the percentages exact enough in integers: a width of 640
    // scans columns 38 to 600. The outer edges are left out because they lie beyond the photo's
    // frame.
    for (int x = shot->width() * 6 / 100; x < shot->width() * 94 / 100; ++x) {
        const engine::Color c = shot->GetPixel(x, row);
        // Keeps the single brightest pixel, not an average, so even a narrow undimmed strip fails
        // the test.
        brightest = std::max(brightest, (c.r + c.g + c.b) / 3.0f);
    }
    EXPECT_LT(brightest, 0.6f) << "the dimming band leaves part of the photo at full brightness";
}

TEST_F(EndingTest, TheRollClimbsFasterWhileHeldAndAPressAfterItsEndGoesBackToTheZoo) {
    BootWith([](SaveData& save) {
        save.Kanojyo_Put = 5;
        save.Book_Kyugo[20] = true;
    });
    ending = ChangeTo<Ending_Manager>(6);
    ASSERT_NE(ending, nullptr);
    FinishChange();
    EXPECT_EQ(PlayingTrack(), "") << "the ending's music is an effect";
    // The three measurements run in order, free, held and released, to show that the speed returns
    // to 80 units a second once the press ends.
    EXPECT_NEAR(Climb(), 80.0f, 2.0f);
    game->Press({400, 300});  // off-centre: the whole screen is the button
    EXPECT_NEAR(Climb(), 500.0f, 10.0f);
    game->Release({400, 300});
    EXPECT_NEAR(Climb(), 80.0f, 10.0f);
    EXPECT_EQ(ActiveScene(), "Ending") << "a press during the roll only speeds it up";
    EXPECT_TRUE(Shown("Cr_20")) << "the girl, rescued, is in the credits";
    EXPECT_FALSE(Shown("Cr_3")) << "people not rescued are not";

    game->Press({200, 700});
    // Holding shortens the wait. The limit is 900 frames, or 15 s, in which a roll at 500 units a
    // second covers 7500, well over the 5151 checked below.
    for (int i = 0; i < 60 * 15 && !ending->_endChk; ++i)
        game->Step();
    game->Release({200, 700});
    ASSERT_TRUE(ending->_endChk);
    EXPECT_GT(RollY(), 5151.0f);
    // Read after the long press is released and before the new one, so the change of photo can
    // come only from a press made after the roll's end.
    const std::string photo = ending->_syashin->sprite;
    game->Press({320, 500});
    game->Release({320, 500});
    EXPECT_NE(ending->_syashin->sprite, photo);
    EXPECT_EQ(ending->_syashin->sprite, ending->_syashin_change);
    // The scene must still be there 0.8 s after the press; the change is given another 0.3 s to
    // begin before FinishChange sees it through.
    game->StepSeconds(0.8f);
    EXPECT_EQ(ActiveScene(), "Ending");
    game->StepSeconds(0.3f);
    FinishChange();
    EXPECT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 5) << "replaying the ending leaves the storyline";
}

}  // namespace

namespace {

// The contrast of the lightest and darkest pixel in a box of the screen, as a reader's eye takes it.
float Contrast(const engine::Texture& shot, engine::Vector2 from, engine::Vector2 to) {
    auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // The extremes start at the wrong ends so that the first pixel replaces both. The corner from
    // must hold the smaller coordinates, or the loops read no pixel and the result is about 0.05.
    float lightest = 0.0f;
    float darkest = 1.0f;
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
            const float l = luminance(shot.GetPixel(x, y));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    // The added 0.05 keeps the division defined on pure black. White against black gives 1.05 /
    // 0.05 = 21, and a single flat colour gives 1.
    return (lightest + 0.05f) / (darkest + 0.05f);
}

}  // namespace

TEST_F(StoryTest, EveryChaptersNumberReadsOnItsPicture) {
    for (int chapter = 1; chapter <= Story_Manager::kChapters; ++chapter) {
        SCOPED_TRACE(chapter);
        // Each pass boots a new game with its own paid count and tears it down at the end. The
        // framework calls TearDown again after the last pass, so it has to bear running twice in a
        // row.
        BootWith([chapter](SaveData& save) { save.Syakin_Cnt = chapter; });
        ASSERT_NE(ChangeTo<Story_Manager>(4), nullptr);
        FinishChange();
        game->StepSeconds(1.5f);  // the fade has uncovered the chapter
        const std::optional<engine::Vector2> at = game->CentreOf("No");
        ASSERT_TRUE(at.has_value());
        const std::unique_ptr<engine::Texture> shot = game->Capture();
        // The box is 40 by 32 canvas units around the number's centre, wide enough to take in both
        // digits and background. Its corners are converted because GetPixel works in screen
        // pixels.
        const engine::Vector2 from = game->ToScreen(*at - engine::Vector2{20.0f, 16.0f});
        const engine::Vector2 to = game->ToScreen(*at + engine::Vector2{20.0f, 16.0f});
        EXPECT_GE(Contrast(*shot, from, to), 4.5f);
        TearDown();
    }
}
