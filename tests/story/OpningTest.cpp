/*
 * Boots the whole game on a fresh folder and plays the opening as a player would, from the
 * sleeping start through the timed scene to the dialogue box and on into the zoo. The long test
 * goes through the lines in order, checking speaker, typed text and staging before the tap that
 * opens the next line. It then checks the save file and analytics, and boots again from the same
 * folder to prove that the saved flag skips the opening. The short test checks that early presses
 * change nothing.
 */
#include <string>

#include "art/people/PeoplePictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Serifu_Moji.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "story/Opning_Manager.h"
#include "tests/stage/SoundProbe.h"
#include "tests/story/StoryFixture.h"
#include "texts/Language_Other.h"

namespace {

using storytest::ActiveScene;
using storytest::StoryTest;

std::string Name(int row) {
    return "［　" + Language_Other::Language_Name(row, SaveData::Instance().My_Language) + "　］";
}
std::string Line(int row) {
    return Language_Other::Language_Opning(row, SaveData::Instance().My_Language);
}

class OpningTest : public StoryTest {
  protected:
    Tutorial_Serifu_Manager* Box() const {
        return engine::GameObject::FindObjectOfType<Tutorial_Serifu_Manager>();
    }
    std::string Typed() const { return Box()->_text_Serifu->text; }
    // Counts drawn images rather than looking up one object, so a second director inside the
    // dialogue box would raise the result to 2. Disabled images and those under an inactive parent
    // don't count.
    static int DirectorsDrawn() {
        int drawn = 0;
        for (const auto* image : engine::GameObject::FindObjectsOfType<engine::Image>())
            if (image->enabled() && image->gameObject()->activeInHierarchy() &&
                image->sprite.starts_with(art::people::FigureName("Entyo")))
                ++drawn;
        return drawn;
    }
};

TEST_F(OpningTest, NewGamePlaysTheTimelineTheSevenLinesAndWalksIntoTheZoo) {
    Boot(Folder());
    ASSERT_EQ(ActiveScene(), "Opning");
    // The fade let the scene start during the boot; count the timeline from the scene's first frame.
    auto* opening = engine::GameObject::FindObjectOfType<Opning_Manager>();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(Shown("Capsel"));
    EXPECT_FALSE(Shown("Player")) << "still asleep";
    EXPECT_FALSE(Shown("Taimatu"));
    EXPECT_FALSE(Shown("Canvas_Serifu"));

    ASSERT_TRUE(StepUntilShown("Canvas_Serifu", 11.0f));
    EXPECT_TRUE(Shown("Player"));
    EXPECT_EQ(engine::GameObject::Find("Text_Caption")->GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(Box()->_text_Name->text, Name(1));
    EXPECT_GE(stagetest::PlayingSE("Serifu3"), 1) << "the player's voice";
    EXPECT_FALSE(Shown("Entyo/Hair")) << "the box shows no director for the player's line";

    // Speakers by line: the player, "???", the player, then the director.
    const int speakers[] = {1, 2, 1, 0, 1, 0, 0};
    for (int line = 0; line < Opning_Manager::kLines; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Box()->_text_Name->text, Name(speakers[line]));
        const auto characters = Serifu_Moji(Line(line)).size();
        // The early tap needs a line that is still typing after two frames, so lines of three
        // characters or fewer just wait for their end.
        if (characters > 3) {
            // A tap while typing: the rest comes one character a frame, and the tap answers nothing.
            game->Step(2);
            Tap("Btn_Serifu");
            // The counter already stands at line + 1 while a line is open, so an unchanged value
            // proves the tap did not advance the dialogue.
            EXPECT_EQ(opening->_kaiwa_cnt, line + 1);
            game->Step(static_cast<int>(characters) + 1);
        } else {
            // Allows 0.05 s a character plus a margin: three characters get 0.15 + 0.1 = 0.25 s.
            game->StepSeconds(0.05f * static_cast<float>(characters) + 0.1f);
        }
        ASSERT_EQ(Typed(), Line(line));
        ASSERT_TRUE(Shown("Next"));
        if (line == 3) {
            EXPECT_TRUE(StepUntilShown("Taimatu", 1.0f)) << "the torch, 1 s after line 3 opened";
        }
        EXPECT_EQ(DirectorsDrawn(), 1) << "the director stands once, on the stage, for every line";
        Tap("Btn_Serifu");
    }
    // The last tap set the opening seen and saved it before the zoo loads.
    EXPECT_EQ(SavedFile()["Opning"], true);
    bool sent = false;
    for (const auto& event : game->analyticsEvents())
        sent = sent || (event.name == "Game_Date" && event.params.contains("Opning_End"));
    EXPECT_TRUE(sent);
    FinishChange();
    EXPECT_EQ(ActiveScene(), "Zoo");

    // The next start goes straight to the zoo.
    game.reset();
    ResetProcess();
    Boot(Folder());
    EXPECT_EQ(ActiveScene(), "Zoo");
}

TEST_F(OpningTest, TheTimelineCannotBeTappedThrough) {
    Boot(Folder());
    ASSERT_EQ(ActiveScene(), "Opning");
    // Presses raw points at heights 300 to 700, because Tap would itself fail where no named
    // object takes the click.
    for (int i = 0; i < 5; ++i) {
        game->Press({200, 300 + 100.0f * i});
        game->Release({200, 300 + 100.0f * i});
    }
    EXPECT_FALSE(Shown("Canvas_Serifu"));
    EXPECT_FALSE(SaveData::Instance().Opning);
}

}  // namespace
