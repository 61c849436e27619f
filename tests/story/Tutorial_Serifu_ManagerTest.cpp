/*
 * Runs the speaker box alone in a one-scene headless game and checks how a line opens, types,
 * hurries, completes and answers. Open hands the box a line together with the Caller object and a
 * method name; stepping the game types the text, and a tap on the complete line comes back as a
 * call that Caller counts. The tests read the box's own objects, such as its texts, next mark and
 * animator, so they depend on those members staying reachable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "scenes/story/StoryParts.h"
#include "tests/stage/SoundProbe.h"

namespace {

// Answers the speaker box the way its users do: by a method of its own, without an argument.
class Caller : public engine::Component {
  public:
    int answers = 0;
    // The box is given an object and a method name, so the name bound here must match the one Open
    // passes.
    static void Methods(engine::MethodTable<Caller>& table) { table.Bind("Kaiwa_Set", &Caller::Kaiwa_Set); }
    void Kaiwa_Set() { ++answers; }
};

// The speaker box alone on a screen, as the opening and the debt screen hold it.
class SpeakerBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::testing::HeadlessOptions options;
        options.scene = "SpeakerBox";
        options.registerScenes = [] {
            engine::SceneManager::RegisterScene("SpeakerBox", [](engine::Scene&) {
                // The canvas is made first because the box is built onto it; the Holder object is
                // handed over as the other part.
                engine::GameObject* canvas = scenes::AddStoryCanvas(engine::Color::From255(30, 30, 40));
                scenes::BuildSerifuBox(engine::GameObject::Create("Holder"), canvas);
                engine::GameObject::Create("Caller")->AddComponent<Caller>();
            });
        };
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        // One frame runs before the box and the caller are looked up.
        game->Step();
        box = engine::GameObject::FindObjectOfType<Tutorial_Serifu_Manager>();
        caller = engine::GameObject::FindObjectOfType<Caller>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use box
        // without checking it.
        ASSERT_NE(box, nullptr);
    }
    // The box and caller pointers lead into this game's scene and must not be used after the
    // reset.
    void TearDown() override { game.reset(); }
    void Open(const std::string& line, int koe = 0) {
        box->Syoki_Set("Director", line, caller->gameObject(), "Kaiwa_Set", false, koe);
    }
    // The next mark stands for a finished line: off while characters are still coming, on once the
    // last is there.
    bool Complete() const { return box->_nextObj->activeSelf(); }
    // This is UTF-8, so its size counts bytes and not characters.
    std::string Typed() const { return box->_text_Serifu->text; }
    void TapBox() { ASSERT_TRUE(game->Click("Btn_Serifu")); }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    Tutorial_Serifu_Manager* box = nullptr;
    Caller* caller = nullptr;
};

TEST_F(SpeakerBoxTest, HiddenUntilALineOpensWithTheNameBetweenFullWidthBrackets) {
    EXPECT_FALSE(box->_canvas->activeSelf());
    Open("Hello");
    EXPECT_TRUE(box->_canvas->activeSelf());
    EXPECT_EQ(box->_text_Name->text, "［　Director　］");
    // The animator's Ugoki is 1 while a line types and 0 once it is complete.
    EXPECT_EQ(box->_animator->GetInteger("Ugoki"), 1);
}

TEST_F(SpeakerBoxTest, ALineTypesAtOneCharacterEveryFiftiethOfASecond) {
    Open("ABCDEFGHIJ");  // 10 characters: 0.5 s
    // The first character is there at once, before any time has been stepped.
    EXPECT_EQ(Typed(), "A");
    // Ten characters in 0.5 s make 0.05 s each: 0.43 s is still short of the end, and the next 0.1
    // s goes past it.
    game->StepSeconds(0.43f);
    EXPECT_FALSE(Complete());
    EXPECT_LT(Typed().size(), 10u);
    game->StepSeconds(0.1f);
    EXPECT_EQ(Typed(), "ABCDEFGHIJ");
    EXPECT_TRUE(Complete());
    EXPECT_EQ(box->_animator->GetInteger("Ugoki"), 0);
    EXPECT_EQ(box->novelListIndex, 1);
}

TEST_F(SpeakerBoxTest, ATapWhileTypingHurriesTheRestOneCharacterAFrameAndAnswersNothing) {
    const std::string line = "一二三四五六七八九十一二三四五六七八九十";  // 20 characters, 1 s
    Open(line);
    game->StepSeconds(0.1f);
    TapBox();
    EXPECT_EQ(caller->answers, 0);
    const std::size_t typed = Typed().size() / 3;  // three bytes a character
    // One frame for each character left and one to spare. With 3 typed, for example, that is 17 +
    // 1 = 18 frames.
    game->Step(static_cast<int>(20 - typed) + 1);
    EXPECT_EQ(Typed(), line) << "well before the second a slow line would take";
    EXPECT_TRUE(Complete());
    EXPECT_GE(stagetest::PlayingSE("Serifu1"), 1) << "the hurried characters still blip";
    // The hurrying tap must not be kept and answered later, when the line completes.
    EXPECT_EQ(caller->answers, 0);
    // Every tap on the complete line answers, once a tap.
    TapBox();
    EXPECT_EQ(caller->answers, 1);
    TapBox();
    EXPECT_EQ(caller->answers, 2);
}

TEST_F(SpeakerBoxTest, AnEmptyLineIsCompleteAtOnceWithoutABlip) {
    Open("");
    // No time is stepped: with no character to type, the line is finished as soon as it opens.
    EXPECT_TRUE(Complete());
    EXPECT_EQ(box->_animator->GetInteger("Ugoki"), 0);
    EXPECT_EQ(stagetest::PlayingSE("Serifu1"), 0);
}

TEST_F(SpeakerBoxTest, TheVoiceFollowsKoeAndAnUnknownOneKeepsTheLastLines) {
    struct Case {
        int koe;
        const char* voice;
    };
    // The order of the cases matters, since one box plays them all. Koe 1 picks Serifu3 and 0
    // picks Serifu1; 3, 7, 2 and -1 keep what the case before left, so the unknown values are
    // tried after both voices.
    for (const Case c : {Case{1, "Serifu3"}, Case{3, "Serifu3"}, Case{0, "Serifu1"}, Case{7, "Serifu1"},
                         Case{2, "Serifu1"}, Case{1, "Serifu3"}, Case{-1, "Serifu3"}}) {
        SCOPED_TRACE(c.koe);
        Open("ab", c.koe);
        EXPECT_EQ(box->_serifu_snd, c.voice);
        EXPECT_GE(stagetest::PlayingSE(c.voice), 1);
        // Two characters are done well within 0.2 s, so the next case opens on a finished line.
        game->StepSeconds(0.2f);
        ASSERT_TRUE(Complete());
    }
}

}  // namespace
