#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/DebugGuiBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A developer's toggle drawn with the debug GUI over a game button that fills the screen, and a
// screen that reads the pointer itself, as the zoo map and the stage do.
struct Toggle final : DebugGuiBehaviour {
    static constexpr Rect kRect{550, 200, 80, 50};  // screen pixels from the top-left
    int presses = 0;
    void OnGUI() override {
        if (DebugGui::Button(kRect, "Log")) ++presses;
    }
};

struct PointerReader final : Component {
    int downs = 0;
    int ups = 0;
    void Update() override {
        downs += Input::GetMouseButtonDown(0) ? 1 : 0;
        ups += Input::GetMouseButtonUp(0) ? 1 : 0;
    }
};

struct ToggleOverAButton {
    static inline int clicks = 0;
    static void Build(Scene&) {
        clicks = 0;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>(0);
        GameObject* button = GameObject::Create("Btn_Kyugo", canvas);
        button->AddComponent<RectTransform>()->Stretch();
        button->AddComponent<Image>(Color::From255(240, 150, 170));
        button->AddComponent<Button>()->AddListener([] { ++clicks; });
        GameObject::Create("Reader")->AddComponent<PointerReader>();
        GameObject::Create("Toggle")->AddComponent<Toggle>();
    }
};

TEST(DebugGuiPress, APressOnAnAidsButtonGoesNoFurtherAndOtherPressesReachTheGame) {
    // Reference points (y up, 640 x 1136 on a screen of that size).
    const Vector2 onToggle{590, 1136 - 225};
    const Vector2 alsoOnToggle{570, 1136 - 240};
    const Vector2 elsewhere{300, 500};
    struct Case {
        const char* what;
        Vector2 down, up;
        int togglePresses, gameClicks, gameDowns;
    };
    const Case cases[] = {
        {"on the toggle", onToggle, alsoOnToggle, 1, 0, 0},
        {"begun on the toggle, let go elsewhere", onToggle, elsewhere, 0, 0, 0},
        {"elsewhere", elsewhere, elsewhere, 0, 1, 1},
        {"begun elsewhere, let go on the toggle", elsewhere, onToggle, 0, 1, 1},
    };
    for (const Case& c : cases) {
        testing::HeadlessGame game({.scene = "Aids", .registerScenes = [] {
                                        SceneManager::RegisterScene("Aids", ToggleOverAButton::Build);
                                    }});
        game.Step();  // the toggle is on screen from its first pass
        game.Press(c.down);
        game.Move(c.up);
        game.Release(c.up);
        game.Step();
        EXPECT_EQ(GameObject::FindObjectOfType<Toggle>()->presses, c.togglePresses) << c.what;
        EXPECT_EQ(ToggleOverAButton::clicks, c.gameClicks) << c.what;
        const auto* reader = GameObject::FindObjectOfType<PointerReader>();
        EXPECT_EQ(reader->downs, c.gameDowns) << c.what;
        EXPECT_EQ(reader->ups, c.gameDowns) << c.what;
        EXPECT_FALSE(Input::GetMouseButton(0)) << c.what;
    }
}

}  // namespace
}  // namespace engine
