/*
 * Checks when the zoo asks the player for an opinion, what each answer leads to, and how the store
 * link is opened. Each test launches the game on a save prepared by a lambda, taps the message
 * buttons, and then reads the outcome from the save data, the message box, the analytics events
 * and the log. Review_Manager and ReviewManager are separate headers; the latter's class is the
 * singleton that holds the store ids.
 */
#include "services/Review_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/Character_Message_Manager.h"
#include "framework/bridge/GameConsts.h"
#include "services/ReviewManager.h"
#include "tests/services/ServicesZooFixture.h"
#include "texts/Language_Other.h"

namespace {

using servicestest::ServicesZooTest;

class ReviewManagerTest : public ServicesZooTest {
  protected:
    // A missing box or label gives an empty string, so a comparison fails with a readable message
    // instead of the test crashing.
    static std::string MessageText() {
        const auto* box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
        return box && box->_text ? box->_text->text : "";
    }
    // Counts the Game_Date events that carry this key, whatever its value; an event counts once.
    int Sent(std::string_view key) const {
        int count = 0;
        for (const auto& event : game->analyticsEvents())
            if (event.name == "Game_Date" && event.params.contains(std::string(key))) ++count;
        return count;
    }
};

TEST_F(ReviewManagerTest, TheQuestionComesAtTheFirstCountedZooStartAndEveryFiftieth) {
    struct Case {
        int stageOpen;
        int before;
        int after;
        bool asks;
    };
    // With stage 0 the count stands still and nothing is asked, even at 49. From stage 1 on, each
    // start adds one, and the question comes when the new count is 1 or a multiple of fifty: 49
    // becomes 50 and asks, 100 becomes 101 and does not.
    const Case cases[] = {{0, 0, 0, false},   {0, 49, 49, false}, {1, 0, 1, true},    {1, 1, 2, false},
                          {1, 48, 49, false}, {1, 49, 50, true},  {3, 99, 100, true}, {2, 100, 101, false}};
    for (const Case& c : cases) {
        Launch([&](SaveData& save) {
            save.Stage_Open = c.stageOpen;
            save.ReviewCnt = c.before;
        });
        EXPECT_EQ(SaveData::Instance().ReviewCnt, c.after) << c.before;
        EXPECT_EQ(Sent("Review_Tanosii"), c.asks ? 1 : 0) << c.before;
        EXPECT_EQ(Shown("Btn_Message0"), c.asks) << c.before;
        // The running game is destroyed before the process state is reset, so the next row
        // launches on its own save.
        game.reset();
        ResetProcess();
    }
}

TEST_F(ReviewManagerTest, PleasantShowsTheReviewPanelWhoseButtonLeadsToTheStore) {
    Launch([](SaveData& save) { save.Stage_Open = 1; });
    ASSERT_TRUE(Shown("Btn_Message0"));
    EXPECT_EQ(MessageText(), Language_Other::Language_Kihon(0, 1));
    Tap("Btn_Message0");
    EXPECT_TRUE(Shown("Review"));
    EXPECT_EQ(Sent("Review_Tanosii_Answer"), 1);
    // Looks at the newest event, so the answer must be the last thing sent after the tap.
    EXPECT_EQ(game->analyticsEvents().back().params.at("Review_Tanosii_Answer"),
              engine::AnalyticsValue(true));
    Tap("Btn_OK");
    EXPECT_FALSE(Shown("Review"));
    // The partner edition's store page: the app the ad settings request names, not the standard edition.
    const std::string opened =
        "store links do not open on the desktop: market://details?id=" + GameConsts::BUNDLE_ID();
    // Matches the end of the line only, so text in front of the message does not matter.
    EXPECT_TRUE(std::any_of(game->logLines().begin(), game->logLines().end(),
                            [&](const auto& line) { return line.text.ends_with(opened); }));
    ASSERT_NE(ReviewManager::Instance(), nullptr);
    // The two ids must differ, or the link check above could not tell which of them was opened.
    EXPECT_NE(GameConsts::BUNDLE_ID(), ReviewManager::Instance()->_androidID);
}

TEST_F(ReviewManagerTest, NotYetAnswersWithTheApologyAndNoPanel) {
    Launch([](SaveData& save) { save.Stage_Open = 1; });
    Tap("Btn_Message1");
    EXPECT_FALSE(Shown("Review"));
    EXPECT_EQ(game->analyticsEvents().back().params.at("Review_Tanosii_Answer"),
              engine::AnalyticsValue(false));
    EXPECT_EQ(MessageText(), Language_Other::Language_Kihon(3, 1));
    // The first button now closes the apology, and no further message follows it.
    Tap("Btn_Message0");
    EXPECT_FALSE(Shown("Btn_Message0"));
}

TEST_F(ReviewManagerTest, AQuestionDueWhileTheGirlsHintIsShowingWaitsForItsAnswer) {
    // Both messages fall due at this start: the count goes from 49 to 50, and the hint is waiting.
    // They share one message box, so the question has to hold back.
    Launch([](SaveData& save) {
        save.Stage_Open = 1;
        save.ReviewCnt = 49;
        save.Syakin_Cnt = 12;
        save.Kanojyo_Put = 1;  // the last chapter has just been read
    });
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 2);
    EXPECT_EQ(MessageText(), Language_Other::Story_Serifu(12, 1)) << "the hint is not overwritten";
    // The event goes out when the question is shown, not when it falls due.
    EXPECT_EQ(Sent("Review_Tanosii"), 0);
    // A further second of play shows that the question waits for the tap and not merely for time
    // to pass.
    game->StepSeconds(1.0f);
    EXPECT_EQ(MessageText(), Language_Other::Story_Serifu(12, 1));
    Tap("Btn_Message0");
    game->Step(2);
    EXPECT_EQ(MessageText(), Language_Other::Language_Kihon(0, 1));
    EXPECT_TRUE(Shown("Btn_Message1"));
    EXPECT_EQ(Sent("Review_Tanosii"), 1);
}

TEST_F(ReviewManagerTest, TheCounterIsStoredWithTheRecord) {
    Launch([](SaveData& save) {
        save.Stage_Open = 1;
        save.ReviewCnt = 7;
    });
    Restart();
    // Two starts take 7 to 8 and then to 9; if the first had not been stored, the second would end
    // at 8 again.
    EXPECT_EQ(SaveData::Instance().ReviewCnt, 9);
}

TEST_F(ReviewManagerTest, TheStoreIdsSingletonIsFoundOnceAndASecondCopyReportsItself) {
    Launch();
    ReviewManager* first = ReviewManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ReviewManager::Instance(), first);
    // Emptied first, so that the duplicate message can only come from the copy added next.
    game->ClearLog();
    engine::GameObject::Create("Copy")->AddComponent<ReviewManager>();
    EXPECT_TRUE(game->LogContains("ReviewManager is duplicated"));
    // The first instance must still work after the copy has appeared.
    first->RequestReview();
    EXPECT_TRUE(game->LogContains("market://details?id=com.example.mirelund"));
}

}  // namespace
