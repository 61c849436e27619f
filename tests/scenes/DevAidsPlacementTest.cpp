#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devaids/DebugScreenLogManager.h"
#include "devaids/FPSCounter.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Letterbox.h"
#include "foundation/Kihon.h"
#include "scenes/devaids/DevAidsBoot.h"
#include "tests/scenes/ScreenCheck.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using screentour::Screens;

struct Aid {
    std::string name;
    engine::Rect rect;  // reference units from the lower-left
};

// A debug GUI rectangle (screen pixels from the top-left) in reference units.
engine::Rect ToReference(const engine::Rect& gui) {
    const float height = static_cast<float>(engine::Platform::screenHeight());
    const engine::Letterbox& fit = engine::Letterbox::Current();
    const engine::Vector2 low = fit.ToReference({gui.xMin(), height - gui.yMax()});
    const engine::Vector2 high = fit.ToReference({gui.xMax(), height - gui.yMin()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool OnAidsCanvas(const engine::GameObject* object) {
    for (; object; object = object->parent()) {
        if (object->name() == "Canvas_Test" || object->name() == "Canvas_LogMenu") return true;
    }
    return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0.5f && h > 0.5f;
}

struct Case {
    std::size_t screen;
    engine::Vector2 window;
};

// A developer's run (test mode and the log overlay on) of every screen a player meets, in the
// reference window and in the game's default one.
class DevAidsPlacementTest : public screentour::ScreenTour, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        ScreenTour::SetUp();
        My_Date_Constants::Kihon::TestMode = true;
        My_Date_Constants::Kihon::Debug_Log_Screen = true;
    }
    void TearDown() override {
        ScreenTour::TearDown();
        My_Date_Constants::Kihon::TestMode = false;
        My_Date_Constants::Kihon::Debug_Log_Screen = false;
    }
    void Open() {
        ScreenTour::Open(Screens()[GetParam().screen], 1, GetParam().window, [] {
            // What the boot scene adds for a developer's run.
            engine::BuildScope scope;
            scenes::BuildBootDevAids();
        });
    }

    // The frame-rate box, the overlay's toggle, the test panel's toggle and the log view's toggle.
    static std::vector<Aid> Aids() {
        std::vector<Aid> aids;
        for (const auto& widget : engine::DebugGui::widgets()) {
            if (widget.kind == engine::DebugGui::Kind::Button)
                aids.push_back({"debug button " + widget.text, ToReference(widget.rect)});
        }
        if (const auto* counter = engine::GameObject::FindObjectOfType<FPSCounter>())
            aids.push_back({"frame-rate box", ToReference(counter->boxRect)});
        for (const screencheck::Control& control : screencheck::ShownControls()) {
            if (OnAidsCanvas(control.object)) aids.push_back({control.object->name(), control.rect});
        }
        return aids;
    }
};

// The aids stand clear of every control of the game's screens (a surface as wide as the screen, the
// zoo map or the ice field, takes presses anywhere and cannot be cleared; a press on an aid never
// reaches it).
TEST_P(DevAidsPlacementTest, AidsOverlapNoControlOfTheScreen) {
    Open();
    const std::vector<Aid> aids = Aids();
    ASSERT_GE(aids.size(), 3u) << "the frame-rate box, the overlay's toggle and the log view's toggle";
    for (const screencheck::Control& control : screencheck::ShownControls()) {
        if (OnAidsCanvas(control.object) || control.rect.width >= screencheck::kScreenWidth - 0.5f) continue;
        for (const Aid& aid : aids) {
            if (Overlap(aid.rect, control.rect))
                ADD_FAILURE() << Screens()[GetParam().screen].name << ": " << aid.name << " over "
                              << screencheck::Describe(control.object, control.rect);
        }
    }
}

// A press on a debug GUI button (the log overlay's toggle) is the button's alone: no game control
// under it is pressed and the pointer the screens read stays up.
TEST_P(DevAidsPlacementTest, APressOnADebugButtonReachesNoGameControl) {
    Open();
    std::vector<engine::Vector2> centres;
    for (const auto& widget : engine::DebugGui::widgets()) {
        if (widget.kind == engine::DebugGui::Kind::Button)
            centres.push_back(ToReference(widget.rect).center());
    }
    ASSERT_FALSE(centres.empty());
    for (const engine::Vector2 at : centres) {
        game->Press(at);
        EXPECT_EQ(engine::EventSystem::pressedObject(), nullptr)
            << Screens()[GetParam().screen].name << ": " << engine::EventSystem::pressedObject()->name();
        EXPECT_FALSE(engine::Input::GetMouseButton(0));
        game->Release(at);
        EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::size_t s = 0; s < Screens().size(); ++s) {
        cases.push_back({s, {640.0f, 1136.0f}});
        cases.push_back({s, {480.0f, 852.0f}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DevAidsPlacementTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return fmt::format("{}_{:.0f}", Screens()[info.param.screen].name,
                                                info.param.window.x);
                         });

}  // namespace
