#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/MyFunction.h"
#include "foundation/Stage_Date.h"
#include "foundation/Web_Date.h"
#include "services/Review_Manager.h"
#include "stage/Ice.h"
#include "stage/Player_Manager.h"
#include "stage/Stage_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "story/Ending_Manager.h"
#include "story/Story_Manager.h"
#include "tests/story/StoryFixture.h"
#include "texts/Language_Other.h"
#include "zoo/Kyugo_Page_Pre.h"

namespace {

using My_Date_Constants::Stage_Date;
using storytest::ActiveScene;
using storytest::StoryTest;

// Whole stretches of the game around the girl's storyline and the rescues, from the zoo.
class GirlStorylineTest : public StoryTest {
  protected:
    // In the stage: the run's capsule is moved right under the player's feet and drilled open
    // with a downward stroke held until the hit.
    void DrillTheRunsCapsule() {
        auto* stage = engine::GameObject::FindObjectOfType<Stage_Manager>();
        auto* player = engine::GameObject::FindObjectOfType<Player_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        for (const int column : {3, 4}) {
            stage->Place_Cell(column, 997 + column);  // 1000 and 1001
        }
        for (int i = 0; i < 60 && !player->_ugoki; ++i)
            game->Step();
        game->Step(10);
        const engine::Vector2 finger{320, 500};
        game->Press(finger);
        for (int i = 0; i < 3; ++i)
            game->Move({finger.x, finger.y - 10.0f * static_cast<float>(i + 1)});
        for (int i = 0; i < 14 * 3; ++i)
            game->Move({finger.x, finger.y - 30.0f});
        game->Release({finger.x, finger.y - 30.0f});
    }
    // The run's end through the exit button, then the result screen's own button once its trucks are by.
    void LeaveTheRun() {
        Tap("Btn_Exit");
        Tap("Btn_Message0");
        game->StepSeconds(12.0f);
        Tap("Btn_Result");
        FinishChange();
    }
    static std::string MessageText() {
        engine::GameObject* text = engine::GameObject::Find("Message_Text");
        return text ? text->GetComponent<engine::Text>()->text : std::string();
    }
    // A player with every area open and the last instalment to pay.
    static void OneInstalmentLeft(SaveData& save) {
        save.Tyuto_Kobetu[0] = true;
        save.Syakin_Cnt = 11;
        save.My_Coin = 600000;
        save.Stage_Open = 3;
        save.ReviewCnt = 1;  // the first review question was answered long ago
    }
    void GoToHerArea() {
        Stage_Date::Serect_Stage = Stage_Date::Kyugo_Syutu[20];
        DateManager::ScreenChange(2);
        FinishChange();
        ASSERT_EQ(ActiveScene(), "Tansaku");
        EXPECT_EQ(Stage_Date::Kyugo_Nam, 20) << "her capsule is laid in her area";
    }
    // The credits held fast to their end, then the tap that swaps the photo and leaves for the zoo.
    void WatchTheEndingToTheZoo() {
        auto* ending = engine::GameObject::FindObjectOfType<Ending_Manager>();
        ASSERT_NE(ending, nullptr);
        game->Press({320, 600});
        for (int i = 0; i < 60 * 20 && !ending->_endChk; ++i)
            game->Step();
        game->Release({320, 600});
        ASSERT_TRUE(ending->_endChk);
        Tap("Btn_Ending");
        game->StepSeconds(1.1f);
        FinishChange();
    }
    void CloseTheRescue() {
        game->StepSeconds(8.0f);  // bars in, the line typed
        Tap("Btn_Kyugo_Exit");
        game->Step(3);
    }
};

// A player who closes the game while the last repayment's message is still up never reaches the
// twelfth chapter; the storyline must go on all the same at the next start.
TEST_F(GirlStorylineTest, TheGameClosedOnTheLastRepaymentMessageStillLeadsToTheGirl) {
    BootWith(OneInstalmentLeft);
    Tap("Btn_Syakin");
    Tap("Btn_Hensai");
    ASSERT_EQ(MessageText(), Language_Other::Language_Message(7, SaveData::Instance().My_Language));
    game->Quit();
    game.reset();
    ResetProcess();
    SaveData::SetDataFolder(Folder());
    EXPECT_EQ(SavedRecord().Syakin_Cnt, 12) << "the payment is kept";
    ResetProcess();

    Boot(Folder());
    ASSERT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(MessageText(), Language_Other::Story_Serifu(12, SaveData::Instance().My_Language))
        << "the hint that she can be found";
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 2);
    Tap("Btn_Message0");
    GoToHerArea();
}

TEST_F(GirlStorylineTest, TheTwelfthRepaymentLeadsThroughTheGirlsRescueToTheEnding) {
    BootWith(OneInstalmentLeft);
    Tap("Btn_Syakin");
    Tap("Btn_Hensai");
    EXPECT_EQ(MessageText(), Language_Other::Language_Message(7, SaveData::Instance().My_Language));
    Tap("Btn_Message0");
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Story");
    EXPECT_EQ(storytest::PlayingTrack(), "Bgm_StoryTegami");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Story_Manager>()->_text->text,
              Language_Other::Story_Serifu(11, SaveData::Instance().My_Language));
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 1);
    Tap("Btn_Exit");
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(SavedFile()["Kanojyo_Put"], 1);
    EXPECT_EQ(SavedFile()["Syakin_Cnt"], 12);
    EXPECT_FALSE(Shown("Kanojyo")) << "not rescued yet";
    // The zoo's start gives the hint that she can be found.
    EXPECT_EQ(MessageText(), Language_Other::Story_Serifu(12, SaveData::Instance().My_Language));
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 2);
    Tap("Btn_Message0");
    GoToHerArea();
    DrillTheRunsCapsule();
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 3);
    EXPECT_TRUE(SaveData::Instance().Book_Kyugo[20]);
    CloseTheRescue();
    EXPECT_EQ(MessageText(), Language_Other::End_Serifu(0, SaveData::Instance().My_Language));
    Tap("Btn_Message0");
    game->StepSeconds(2.5f);
    LeaveTheRun();
    ASSERT_EQ(ActiveScene(), "Ending") << "the result screen's exit leads to the ending once she is rescued";
    EXPECT_EQ(SavedFile()["Kanojyo_Put"], 3) << "the change saved before the ending started";
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 4);

    WatchTheEndingToTheZoo();
    ASSERT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(SavedFile()["Kanojyo_Put"], 4);
    EXPECT_TRUE(Shown("Kanojyo")) << "she is in the zoo now";
    EXPECT_TRUE(Shown("Btn_Kanojyo"));
    // The closing message, once.
    EXPECT_EQ(MessageText(), Language_Other::End_Serifu(1, SaveData::Instance().My_Language));
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 5);
    Tap("Btn_Message0");

    // Replaying the ending from the menu leaves the storyline where it is.
    Tap("Btn_Ending");
    Tap("Btn_Message0");
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Ending");
    DateManager::ScreenChange(1);
    FinishChange();
    EXPECT_EQ(SavedFile()["Kanojyo_Put"], 5);
    EXPECT_FALSE(Shown("Btn_Message0")) << "the closing message shows once";
}

TEST_F(GirlStorylineTest, ARescueInTheStageIsSavedShownOnTheResultScreenAndListedWithItsLine) {
    BootWith([](SaveData&) {});
    Stage_Date::Serect_Stage = 0;
    DateManager::ScreenChange(2);
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Tansaku");
    // Whoever the run placed, it is the person this run rescues.
    const int nam = Stage_Date::Kyugo_Nam;
    ASSERT_GE(nam, 0);
    ASSERT_LE(nam, 19);
    DrillTheRunsCapsule();
    EXPECT_EQ(SavedFile()["Book_Kyugo"][nam], false)
        << "in the record at once, in the file with the next save";
    CloseTheRescue();
    game->StepSeconds(2.5f);
    Tap("Btn_Exit");
    Tap("Btn_Message0");
    game->StepSeconds(4.5f);
    EXPECT_NE(engine::GameObject::Find("Mirelund_Car(Clone)"), nullptr) << "the rescued person's truck";
    game->StepSeconds(8.0f);
    Tap("Btn_Result");
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(SavedFile()["Book_Kyugo"][nam], true);

    Tap("Btn_Kyugo");
    game->Step();
    int row = 0;
    while (Stage_Date::Kyugo_List[static_cast<std::size_t>(row)] != nam)
        ++row;
    Kyugo_Page_Pre* shown = nullptr;
    for (Kyugo_Page_Pre* pre : engine::GameObject::FindObjectsOfType<Kyugo_Page_Pre>())
        if (pre->gameObject()->activeInHierarchy() && pre->_nam == row) shown = pre;
    ASSERT_NE(shown, nullptr) << "area 0's people are in the list's first rows";
    EXPECT_EQ(shown->_text_Name->text, Language_Other::Kyugo_Name(nam, SaveData::Instance().My_Language));
    shown->Btn_Ok();
    EXPECT_EQ(engine::GameObject::Find("Text_Up_Setumei")->GetComponent<engine::Text>()->text,
              Language_Other::Kyugo_Serifu(nam, SaveData::Instance().My_Language));
}

// Back from the ending the zoo has three things to say at once: the closing message, what the animals
// earned while the credits rolled and, this visit, the review question. They come one after the other
// in the order they came up, each alone on the screen until it is answered, and the away income
// reaches the counter in full.
TEST_F(GirlStorylineTest, BackFromTheEndingTheClosingMessageTheReviewAndTheAwayIncomeComeOneByOne) {
    BootWith([](SaveData& save) {
        save.Stage_Open = 1;
        save.Book_Kyugo[20] = true;
        save.Kanojyo_Put = 3;
        save.Book0_Zoo_Cnt[0] = 1;  // a horse earns in the first pen
        save.Zoo_Esa_0 = {20, 20, 20, 20, 20};
        save.Zoo_Esa_1 = {20, 20, 20, 20, 20};
        save.ReviewCnt = My_Date_Constants::Web_Date::Revie_Kankaku - 2;  // asked at the next visit but one
    });
    ASSERT_EQ(ActiveScene(), "Zoo");
    game->StepSeconds(1.0f);  // the horse's first feeding time starts now
    ASSERT_FALSE(Shown("Canvas_Rieki"));
    // As her rescue's result screen does: to the ending, the storyline one step on.
    DateManager::ScreenChange(6);
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Ending");
    SaveData::Instance().Kanojyo_Put = 4;
    const int coinsBefore = SaveData::Instance().My_Coin;
    game->AdvanceClock(3600.0);  // a long look at the photo

    WatchTheEndingToTheZoo();
    ASSERT_EQ(ActiveScene(), "Zoo");
    const int earned = SaveData::Instance().My_Coin - coinsBefore;
    EXPECT_GT(earned, 0) << "the away income is banked at once";
    const int language = SaveData::Instance().My_Language;
    const auto alone = [](const char* panel) {
        int open = 0;
        for (const char* name : {"Message_Text", "Review", "Canvas_Rieki"})
            open += Shown(name) ? 1 : 0;
        return Shown(panel) && open == 1;
    };

    // The closing message first, alone, for as long as the player reads it.
    game->StepSeconds(3.0f);
    EXPECT_EQ(MessageText(), Language_Other::End_Serifu(1, language));
    EXPECT_TRUE(alone("Message_Text"));
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 5);
    Tap("Btn_Message0");
    game->Step(2);

    // Then the review question, and the review panel that a fun answer opens.
    EXPECT_EQ(MessageText(), Language_Other::Language_Kihon(Review_Manager::kTanosiiRow, language));
    EXPECT_TRUE(alone("Message_Text"));
    Tap("Btn_Message0");
    game->StepSeconds(2.0f);
    EXPECT_TRUE(alone("Review"));
    Tap("Btn_NG");
    game->Step(2);

    // Then the away income, alone, and in the counter once it is closed.
    EXPECT_TRUE(alone("Canvas_Rieki"));
    EXPECT_EQ(engine::GameObject::Find("Text_Rieki")->GetComponent<engine::Text>()->text,
              MyFunction::Comma(earned));
    Tap("Btn_Rieki_Exit");
    game->Step(2);
    EXPECT_FALSE(Shown("Canvas_Rieki"));
    auto* coins = engine::GameObject::FindObjectOfType<UI_Coin_Manager>();
    ASSERT_NE(coins, nullptr);
    EXPECT_GE(coins->_local_coin, coinsBefore + earned) << "the counter shows the away income";
    EXPECT_FALSE(Shown("Message_Text"));
}

}  // namespace
