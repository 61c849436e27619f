/*
 * Checks the frame-rate label and the polygon log by adding each counter to a running test scene
 * and stepping a fixed number of frames. Results are read from the counter's fields, the debug
 * GUI's widgets or the game's log.
 */
#include "devaids/FPSCounter.h"
#include "devaids/PolygonCounter.h"

#include "DevAidsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/DebugGui.h"

#include <algorithm>

namespace devaidstest {
namespace {

using engine::GameObject;

class FrameRateAidsTest : public DevAidsTest {
  protected:
    // Counts the log lines that contain the fragment, among those kept since the last ClearLog.
    int CountLines(std::string_view fragment) const {
        return static_cast<int>(
            std::count_if(game->logLines().begin(), game->logLines().end(),
                          [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
    }
};

TEST_F(FrameRateAidsTest, ALandscapeScreenGivesTheBoxAndFontOfItsLongerSide) {
    Start("Test_Title", {1136.0f, 640.0f});
    auto* counter = GameObject::Create("FPSCounter")->AddComponent<FPSCounter>();
    EXPECT_EQ(counter->boxRect, engine::Rect(1, 1, 113, 37));
    EXPECT_EQ(counter->style.fontSize, 30);
}

TEST_F(FrameRateAidsTest, TheRateShowsInTheTopLeftCornerAfterHalfASecond) {
    Start("Test_Title");
    GameObject::Create("FPSCounter")->AddComponent<FPSCounter>();
    // At 60 frames a second, 40 frames are about 0.67 seconds, enough for one half-second
    // measurement.
    game->Step(40);
    const auto& widgets = engine::DebugGui::widgets();
    const auto label = std::find_if(widgets.begin(), widgets.end(),
                                    [](const auto& w) { return w.kind == engine::DebugGui::Kind::Label; });
    ASSERT_NE(label, widgets.end());
    EXPECT_EQ(label->text, " 60fps");
    EXPECT_EQ(label->rect.x, 1.0f);
    EXPECT_EQ(label->rect.y, 1.0f);
}

TEST_F(FrameRateAidsTest, ASlowSecondLogsWhatWasDrawnAndAFullOneLogsNothing) {
    Start("Test_Widgets");
    GameObject::Create("PolygonCounter")->AddComponent<PolygonCounter>();
    // One frame more than a second's 60, so a full second has been measured and found not worth a
    // line.
    game->Step(61);
    EXPECT_EQ(CountLines("Vertices(verts)"), 0);
    // Game time running faster than the frames: 59 frames fill a second of it.
    engine::Time::SetTimeScale(60.0f / 59.0f);
    // Drops the lines so far, so the count below covers the slowed stretch alone.
    game->ClearLog();
    // Each frame now counts as 1/59 second, so 70 frames make about 1.19 seconds and close at
    // least one measured second.
    game->Step(70);
    EXPECT_GE(CountLines("FPS : 59 "), 1);
    auto* counter = GameObject::FindObjectOfType<PolygonCounter>();
    EXPECT_GT(counter->polygons, 0);
    // A quad has four vertices and two triangles, which gives two vertices a polygon.
    EXPECT_EQ(counter->vertices, 2 * counter->polygons);
}

}  // namespace
}  // namespace devaidstest
