#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "foundation/Serifu_Moji.h"
#include "foundation/Stage_Date.h"
#include "stage/Mirelund_Car.h"
#include "stage/Result_Manager.h"
#include "story/Serifu_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/stage/SoundProbe.h"
#include "tests/stage/TansakuFixture.h"
#include "texts/Language_Other.h"

namespace {

using My_Date_Constants::Stage_Date;
using stagetest::TansakuTest;

// The exploration stage with a rescue capsule laid under the player's feet, drilled as a player
// drills: a downward stroke held until the hit.
class RescueDialogueTest : public TansakuTest {
  protected:
    // Lays the capsule with its left half (1000) in `leftColumn` and drills down into `hitColumn`.
    void DrillCapsule(int nam, int leftColumn = 3) {
        Stage_Date::Kyugo_Nam = nam;
        Lay(0, leftColumn, 1000);
        Lay(0, leftColumn + 1, 1001);
        WaitToStand();
        Press();
        Stroke({0.0f, -30.0f});
        Hold(14);
        Release();
        dialogue = engine::GameObject::FindObjectOfType<Serifu_Manager>();
        ASSERT_NE(dialogue, nullptr);
    }
    static engine::GameObject* Made(const std::string& name) {
        return engine::GameObject::Find(name + "(Clone)");
    }
    std::string Line(int nam) const {
        return Language_Other::Kyugo_Serifu(nam, SaveData::Instance().My_Language);
    }
    std::string Typed() const { return dialogue->_text_serifu->text; }
    engine::GameObject* Field() const { return stage->_stage_Ice_Gloop.get(); }

    Serifu_Manager* dialogue = nullptr;
};

TEST_F(RescueDialogueTest, DrillingACapsuleRecordsTheRescueAndPlaysTheScene) {
    DrillCapsule(7);
    // Recorded before anything shows.
    EXPECT_TRUE(SaveData::Instance().Book_Kyugo[7]);
    EXPECT_EQ(stage->rescued(), std::vector<int>{7});
    EXPECT_TRUE(dialogue->_canvas->activeSelf());
    EXPECT_FALSE(dialogue->_btn_exit->activeSelf());

    // The opened capsule sits centred over its two cells, in the field, not in a cell of the ring.
    engine::GameObject* capsule = Made("Kyugo_Capsule");
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->parent(), Field());
    const engine::Vector3 cell = Cell(0, 3)->transform().localPosition;
    EXPECT_NEAR(capsule->transform().localPosition.x, cell.x + 0.45f, 1e-4f);
    EXPECT_NEAR(capsule->transform().localPosition.y, cell.y, 1e-4f);

    // The person comes when the bars are in, with the story music and their line.
    EXPECT_EQ(Made("Kyugo7"), nullptr);
    game->StepSeconds(2.05f);
    engine::GameObject* person = Made("Kyugo7");
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->parent(), Field());
    // The person is one picture of who they are, not a figure of coloured shapes.
    const std::vector<engine::SpriteRenderer*> pictures =
        person->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.front()->sprite, "Person/Kyugo7");
    EXPECT_EQ(dialogue->_text_name->text, Language_Other::Kyugo_Name(7, SaveData::Instance().My_Language));
    EXPECT_GE(stagetest::PlayingSE("Serifu3"), 1) << "number 7 speaks in the higher voice";

    const auto characters = Serifu_Moji(Line(7)).size();
    ASSERT_GT(characters, 2u);
    // A tap on the line does not hurry it.
    game->Click("Text_Kyugo_Serifu");
    game->StepSeconds(0.08f * static_cast<float>(characters - 3));
    EXPECT_NE(Typed(), Line(7));
    EXPECT_FALSE(dialogue->_btn_exit->activeSelf());
    game->StepSeconds(0.3f);
    EXPECT_EQ(Typed(), Line(7));
    ASSERT_TRUE(dialogue->_btn_exit->activeSelf());
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_Story");

    // Closing gives the area its music back and slides the bars out.
    ASSERT_TRUE(game->Click("Btn_Kyugo_Exit"));
    EXPECT_FALSE(dialogue->_btn_exit->activeSelf());
    game->StepSeconds(2.1f);
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_Tansaku_0");
    EXPECT_FALSE(dialogue->_canvas->activeSelf());
    EXPECT_NE(Made("Kyugo7"), nullptr) << "the person stays where they were rescued";
}

TEST_F(RescueDialogueTest, ThePersonFacesThePlayerAndTheCapsuleCentresOverEitherHalf) {
    struct Case {
        int leftColumn;  // the player drills column 3: the left half when 3, the right half when 2
        float capsuleOffset;
    };
    for (const Case c : {Case{3, 0.45f}, Case{2, -0.45f}}) {
        SCOPED_TRACE(c.leftColumn);
        TearDown();
        SetUp();
        DrillCapsule(2, c.leftColumn);
        engine::GameObject* capsule = Made("Kyugo_Capsule");
        ASSERT_NE(capsule, nullptr);
        EXPECT_NEAR(capsule->transform().localPosition.x,
                    Cell(0, 3)->transform().localPosition.x + c.capsuleOffset, 1e-4f);
        game->StepSeconds(2.05f);
        engine::GameObject* person = Made("Kyugo2");
        ASSERT_NE(person, nullptr);
        EXPECT_NEAR(person->transform().localPosition.x, Cell(0, 3)->transform().localPosition.x, 1e-4f);
        // Drilled from straight above: the player's x is the block's, so the person keeps facing right.
        EXPECT_EQ(person->transform().localScale.x,
                  PlayerX() > Cell(0, 3)->transform().localPosition.x ? -1.0f : 1.0f);
        EXPECT_GE(stagetest::PlayingSE("Serifu2"), 1);
    }
}

TEST_F(RescueDialogueTest, CapsuleAndPersonStayInTheFieldAndGoOnceOutOfViewWhileTheRingRefills) {
    DrillCapsule(4);
    game->StepSeconds(2.05f);
    engine::Ref<engine::GameObject> capsule(Made("Kyugo_Capsule"));
    engine::Ref<engine::GameObject> person(Made("Kyugo4"));
    ASSERT_TRUE(capsule);
    ASSERT_TRUE(person);
    const engine::Vector3 capsuleAt = capsule->transform().localPosition;
    const engine::Vector3 personAt = person->transform().localPosition;
    engine::GameObject* cell = Cell(0, 3)->gameObject();

    // Down the shaft: the camera follows, the top rows are refilled below.
    LetThePlayerSink();
    const int refillsBefore = stage->first_cell();
    for (int frame = 0; frame < 240; ++frame) {
        player->transform().localPosition.y -= 0.1f;
        game->Step();
        if (capsule) {
            ASSERT_EQ(capsule->transform().localPosition.y, capsuleAt.y) << frame;
        }
        if (person) {
            ASSERT_EQ(person->transform().localPosition.y, personAt.y) << frame;
        }
    }
    EXPECT_GT(stage->first_cell(), refillsBefore) << "the ring moved on";
    EXPECT_LT(cell->transform().localPosition.y, capsuleAt.y - 5.0f)
        << "the capsule's cell was refilled below";
    EXPECT_FALSE(capsule) << "gone once out of view";
    EXPECT_FALSE(person);
    for (engine::GameObject* child : cell->children())
        EXPECT_EQ(child->name().find("Kyugo"), std::string::npos);
}

TEST_F(RescueDialogueTest, TheGirlsRescueMovesHerStorylineOnAndHerMessageComesBeforeTheBarsLeave) {
    SaveData::Instance().Kanojyo_Put = 2;
    DrillCapsule(Stage_Date::Kyugo_Kanojyo_Nam);
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 3);
    game->StepSeconds(2.05f + 0.08f * static_cast<float>(Serifu_Moji(Line(20)).size()) + 0.2f);
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_StoryTegami");
    ASSERT_TRUE(game->Click("Btn_Kyugo_Exit"));
    game->Step(3);
    EXPECT_EQ(engine::GameObject::Find("Message_Text")->GetComponent<engine::Text>()->text,
              Language_Other::End_Serifu(0, SaveData::Instance().My_Language));
    game->StepSeconds(3.0f);
    EXPECT_TRUE(dialogue->_canvas->activeSelf()) << "the bars wait for her message";
    ASSERT_TRUE(game->Click("Btn_Message0"));
    game->StepSeconds(2.1f);
    EXPECT_FALSE(dialogue->_canvas->activeSelf());
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_Tansaku_0");
}

TEST_F(RescueDialogueTest, TheGirlRescuedAgainLeavesALaterStorylineStateAlone) {
    SaveData::Instance().Kanojyo_Put = 5;  // the ending and its closing message are behind her
    DrillCapsule(Stage_Date::Kyugo_Kanojyo_Nam);
    EXPECT_EQ(SaveData::Instance().Kanojyo_Put, 5);
}

TEST_F(RescueDialogueTest, ANumberWithoutAPersonIsLoggedAndTheBarsComeAndGoAroundNobody) {
    DrillCapsule(25);
    EXPECT_TRUE(game->LogContains("☆キャラの振り分けされてません"));
    EXPECT_TRUE(stage->rescued().empty()) << "nobody to record";
    game->StepSeconds(2.2f);
    EXPECT_EQ(Made("Kyugo25"), nullptr);
    ASSERT_TRUE(dialogue->_btn_exit->activeSelf());
    ASSERT_TRUE(game->Click("Btn_Kyugo_Exit"));
    game->StepSeconds(2.1f);
    EXPECT_FALSE(dialogue->_canvas->activeSelf());
}

TEST_F(RescueDialogueTest, TheRunsRescueRidesTheResultScreensTruck) {
    DrillCapsule(11);
    game->StepSeconds(4.0f);
    ASSERT_TRUE(game->Click("Btn_Kyugo_Exit"));
    game->StepSeconds(2.1f);
    ASSERT_TRUE(game->Click("Btn_Exit"));
    ASSERT_TRUE(game->Click("Btn_Message0"));  // yes, leave
    game->StepSeconds(3.0f);
    auto* result = engine::GameObject::FindObjectOfType<Result_Manager>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->_canvas_Result->activeSelf());
    game->StepSeconds(1.1f);
    auto* truck = engine::GameObject::FindObjectOfType<Mirelund_Car>();
    ASSERT_NE(truck, nullptr) << "the rescued person's truck";
}

}  // namespace

TEST_F(RescueDialogueTest, TheLetterboxLeavesTheStagesPanelsInFullView) {
    const char* panels[] = {"Tairyoku", "UI_Coin", "Nawa", "Btn_Exit"};
    auto colours = [&] {
        std::unique_ptr<engine::Texture> shot = game->Capture();
        std::vector<engine::Color> seen;
        for (const char* name : panels) {
            const std::optional<engine::Vector2> at = game->CentreOf(name);
            EXPECT_TRUE(at.has_value()) << name;
            // Just inside the panel's upper edge, where a bar coming down from the top reaches first.
            const engine::Vector2 pixel = game->ToScreen(*at + engine::Vector2{0.0f, 20.0f});
            seen.push_back(shot->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        }
        return seen;
    };
    DrillCapsule(7);
    const std::vector<engine::Color> before = colours();
    game->StepSeconds(2.2f);  // the bars are in, the line is typing
    const std::vector<engine::Color> during = colours();
    auto light = [](engine::Color c) { return c.r + c.g + c.b; };
    for (std::size_t i = 0; i < during.size(); ++i) {
        SCOPED_TRACE(panels[i]);
        // Hidden under the bar a panel would be black (about 0); over it, the panel's own dark backing
        // shows (about 0.3), whatever the sky behind it looked like before.
        EXPECT_GT(light(during[i]), 0.15f);
        EXPECT_GT(light(before[i]), 0.15f);
    }
    // Leaving the stage stays one tap away, the whole button reachable.
    EXPECT_TRUE(game->Click("Btn_Exit"));
    EXPECT_TRUE(engine::GameObject::Find("Message_Text")->activeInHierarchy());
}
