#include "foundation/FadeInOut.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using roottest::ActiveScene;

// Counts the "Screen_End" notices its object gets at the end of a fade.
class ScreenEndCounter : public engine::Component {
  public:
    static inline int heard = 0;
    static void Methods(engine::MethodTable<ScreenEndCounter>& table) {
        table.Bind("Screen_End", &ScreenEndCounter::Heard);
    }
    void Heard() { ++heard; }
};

int presses = 0;

// A button of the screen under the fade, as a trip's pay button would be.
void AddCountingButton() {
    engine::GameObject* root = engine::GameObject::Create("Canvas_Screen");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Btn_Count", root);
    engine::RectTransform::Add(button, {0.0f, 0.0f}, {300.0f, 120.0f});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->AddListener([] { ++presses; });
}

class FadeInOutTest : public roottest::RootTest {
  protected:
    void SetUp() override {
        RootTest::SetUp();
        presses = 0;
        ScreenEndCounter::heard = 0;
        Start(roottest::Scenes(AddCountingButton, /*withRootManager=*/false), Folder());
        fade = FadeInOut::Instance();
        ASSERT_NE(fade, nullptr);
    }

    // What the fade has put on the persistent canvas.
    static int Overlays() { return engine::GameObject::FindWithTag("Canvas")->childCount(); }
    float Alpha() const { return fade->_image ? fade->_image->color.a : -1.0f; }
    // The whole change has run: the scene is in and nothing of the fade is left on the canvas.
    void ExpectArrivedIn(std::string_view scene) {
        FinishChange();
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(Overlays(), 0);
    }

    FadeInOut* fade = nullptr;
};

TEST_F(FadeInOutTest, CoversLoadsAndUncoversInOneSecondEach) {
    engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {
        engine::GameObject* notice = engine::GameObject::Create("Notice");
        notice->SetTag("Screen_Message");
        notice->AddComponent<ScreenEndCounter>();
    });
    fade->FadeIn_Start("Zoo");
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(fade->changing());
    game->StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    EXPECT_EQ(ActiveScene(), "Root");

    game->StepSeconds(0.55f);
    EXPECT_EQ(ActiveScene(), "Zoo");
    EXPECT_FALSE(fade->changing());
    EXPECT_GT(Alpha(), 0.95f);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(ScreenEndCounter::heard, 0);

    game->StepSeconds(1.05f);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_FALSE(fade->_move);
    EXPECT_EQ(ScreenEndCounter::heard, 1);
}

TEST_F(FadeInOutTest, OverlayKeepsThePointerFromTheScreenBelow) {
    ASSERT_TRUE(game->Click("Btn_Count"));
    ASSERT_EQ(presses, 1);

    fade->FadeIn_Start("Zoo");
    ASSERT_TRUE(game->Click("Btn_Count"));  // a second tap of the same finger, while still clear
    EXPECT_EQ(presses, 1);
    game->StepSeconds(0.5f);
    ASSERT_TRUE(game->Click("Btn_Count"));
    EXPECT_EQ(presses, 1);
}

TEST_F(FadeInOutTest, FadeStartedDuringAFadeLeavesNoOverlayBehind) {
    fade->FadeIn_Start("Labo");
    game->StepSeconds(0.5f);
    fade->FadeIn_Start("Zoo");
    game->Step();
    EXPECT_EQ(Overlays(), 1);
    game->StepSeconds(1.5f);
    EXPECT_EQ(ActiveScene(), "Zoo");

    fade->FadeIn_Start("Labo");  // over the uncovering of the zoo
    ExpectArrivedIn("Labo");
}

TEST_F(FadeInOutTest, PausedGameHoldsTheFade) {
    fade->FadeIn_Start("Zoo");
    game->StepSeconds(0.3f);
    engine::Time::SetTimeScale(0.0f);
    const float held = Alpha();
    game->StepSeconds(3.0f);
    EXPECT_EQ(Alpha(), held);
    EXPECT_EQ(ActiveScene(), "Root");

    engine::Time::SetTimeScale(1.0f);
    ExpectArrivedIn("Zoo");
}

TEST_F(FadeInOutTest, OnlyTheFadesOwnSceneStartsTheUncovering) {
    fade->FadeIn_Start("Zoo");
    ExpectArrivedIn("Zoo");
    engine::SceneManager::LoadScene("Labo");
    game->Step(2);
    EXPECT_EQ(Overlays(), 0);

    // Reloading the scene on show, as a language change does with the zoo, fades like any change.
    fade->FadeIn_Start("Labo");
    game->StepSeconds(1.05f);
    EXPECT_EQ(ActiveScene(), "Labo");
    EXPECT_EQ(Overlays(), 1);
    game->StepSeconds(1.05f);
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(FadeInOutTest, UnknownSceneIsRefused) {
    fade->FadeIn_Start("Nowhere");
    game->StepSeconds(1.5f);
    EXPECT_TRUE(game->LogContains("FadeInOut: no scene \"Nowhere\""));
    EXPECT_FALSE(fade->changing());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(ActiveScene(), "Root");
}

}  // namespace
