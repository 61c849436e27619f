/*
 * Runs a headless game with a single button and checks which sprite name its Image holds as the
 * button is pressed, disabled or made to look unavailable. SetUp builds the scene and finds the
 * button; each test then changes the pointer or the button's state, lets the game step and reads
 * the name back. A click count shows whether the listener was reached.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A button in the middle of the canvas that swaps its pictures by state.
class ButtonSpriteSwapTest : public ::testing::Test {
  protected:
    // Static so that the listener, a lambda without captures, can reach it. It outlives each
    // fixture object, hence the reset in SetUp.
    static inline int clicks = 0;

    void SetUp() override {
        clicks = 0;
        game = std::make_unique<testing::HeadlessGame>(
            testing::HeadlessOptions{.scene = "Swap", .registerScenes = [] {
                                         SceneManager::RegisterScene("Swap", [](Scene&) {
                                             GameObject* canvas = GameObject::Create("Canvas");
                                             canvas->AddComponent<Canvas>(5);
                                             GameObject* object = GameObject::Create("Btn_Go", canvas);
                                             RectTransform::Add(object, {0, 0}, {200, 80});
                                             object->AddComponent<Image>("Up");
                                             auto* button = object->AddComponent<Button>();
                                             button->normalSprite = "Up";
                                             button->pressedSprite = "Down";
                                             button->disabledSprite = "Grey";
                                             button->AddListener([] { ++clicks; });
                                         });
                                     }});
        game->Step();
        object = GameObject::Find("Btn_Go");
        ASSERT_NE(object, nullptr);
    }
    // Reads the name on the component, not pixels, so no picture needs to be drawn.
    std::string Shown() const { return object->GetComponent<Image>()->sprite; }
    Button* button() const { return object->GetComponent<Button>(); }

    std::unique_ptr<testing::HeadlessGame> game;
    // Not owned: it points into the running game's scene and is looked up again for each test.
    GameObject* object = nullptr;
};

TEST_F(ButtonSpriteSwapTest, APressShowsThePressedPictureUntilTheRelease) {
    EXPECT_EQ(Shown(), "Up");
    // The centre of the 640 x 1136 reference screen. The 200 x 80 button around it covers x 220 to
    // 420 and y 528 to 608.
    game->Press({320, 568});
    // The step between press and release is what lets the pressed picture be seen.
    game->Step();
    EXPECT_EQ(Shown(), "Down");
    game->Release({320, 568});
    game->Step();
    EXPECT_EQ(Shown(), "Up");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonSpriteSwapTest, ADisabledButtonShowsItsDisabledPicture) {
    button()->interactable = false;
    game->Step();
    EXPECT_EQ(Shown(), "Grey");
    // Switching back shows that the normal picture returns and the disabled one doesn't stick.
    button()->interactable = true;
    game->Step();
    EXPECT_EQ(Shown(), "Up");
}

// Looking unavailable is a look only: the button still answers, so that its handler can say why.
TEST_F(ButtonSpriteSwapTest, LookingUnavailableShowsTheDisabledPictureAndStillAnswers) {
    button()->looksUnavailable = true;
    game->Step();
    EXPECT_EQ(Shown(), "Grey");
    ASSERT_TRUE(game->Click("Btn_Go"));
    EXPECT_EQ(clicks, 1);
    // The click must not bring back the normal picture while the flag is still set.
    EXPECT_EQ(Shown(), "Grey");
}

// A picture the game sets in place of the swap's (a switch showing its choice) stays.
TEST_F(ButtonSpriteSwapTest, APictureTheGameSetsIsLeftAlone) {
    // "Chosen" is none of the button's three sprites, so neither the press nor the release may
    // replace it.
    object->GetComponent<Image>()->sprite = "Chosen";
    ASSERT_TRUE(game->Click("Btn_Go"));
    EXPECT_EQ(Shown(), "Chosen");
}

}  // namespace
}  // namespace engine
