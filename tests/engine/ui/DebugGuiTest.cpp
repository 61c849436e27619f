/*
 * Checks the immediate-mode debug GUI: the rich text parser alone, then buttons and boxes through
 * a small overlay. The fixture steps the engine so that OnGUI runs and records its widgets, and
 * taps are queued as input events between steps. The tests then read the overlay's flag, the
 * recorded widgets or the pixels of a drawn frame. GUI points count y downwards from the top,
 * while the pointer and captured pixels count it upwards.
 */
#include "engine/ui/DebugGuiRichText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/DebugGuiBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::DebugGuiRichText;
using engine::TextRun;

TEST(DebugGuiRichText, SizeAndColourTagsNestAndEverythingElseStaysText) {
    const Color white = Color::white();
    const Color red = Color::From255(255, 0, 0);
    const Color yellow = Color::From255(255, 255, 0);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Text outside tags has the base size 24 and white. Closing a tag returns to the enclosing
    // style: "warm" is 30 and yellow, and " end" is 30 and white again. A tag with an unknown
    // value stays in the text along with its closing tag, a size that is too large is capped at
    // kMaxSize, and an opened tag that is never closed holds to the end.
    const std::vector<Case> cases = {
        {"plain", {{"plain", 24, white}}},
        {"<size=18>09:05:08: a</size>\n<size=18>09:05:07: b</size>\n",
         {{"09:05:08: a", 18, white}, {"\n", 24, white}, {"09:05:07: b", 18, white}, {"\n", 24, white}}},
        {"<color=red>boom\ntrace</color>", {{"boom\ntrace", 24, red}}},
        {"<size=30>big <color=yellow>warm</color> end</size>",
         {{"big ", 30, white}, {"warm", 30, yellow}, {" end", 30, white}}},
        {"<color=nosuch>x</color>", {{"<color=nosuch>x</color>", 24, white}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 24, white}}},
        {"a < b </size> <b>c", {{"a < b </size> <b>c", 24, white}}},
        {"<size=99999>huge", {{"huge", DebugGuiRichText::kMaxSize, white}}},
        {"unclosed <size=10", {{"unclosed <size=10", 24, white}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugGuiRichText::Parse(c.text, 24, white), c.runs) << c.text;
}

using engine::DebugGui;
using engine::DebugGuiStyle;
using engine::Engine;
using engine::InputEvent;
using engine::Rect;
using engine::Vector2;

// A log overlay in miniature: a toggle button at the right edge and a box of rich text under it.
struct Overlay final : engine::DebugGuiBehaviour {
    bool shown = true;
    void OnGUI() override {
        const float width = static_cast<float>(engine::Platform::screenWidth());
        // The button comes before the early return, so it stays available to bring the hidden
        // boxes back. Its label is chosen before the press is known, so the pass that sees the
        // press still shows the old one.
        if (DebugGui::Button(Rect(width - 90, 200, 80, 50), shown ? "LogTrue" : "LogFalse")) shown = !shown;
        if (!shown) return;
        DebugGui::Box(Rect(0, 200, width, 800));
        DebugGui::Box(Rect(0, 200, width, 800), "<size=18>09:05:07: hello</size>\n",
                      {24, Color::white(), engine::TextAnchor::UpperLeft, true});
    }
};

class DebugGuiTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        overlay_ = engine::GameObject::Create("Overlay")->AddComponent<Overlay>();
        // One step runs OnGUI, so each test starts with widgets already recorded.
        Engine::Step(1.0f / 60.0f);
    }
    void TearDown() override { Engine::Reset(); }

    // Screen points (top-left origin, y down) into the window's pointer space.
    static Vector2 Window(Vector2 gui) {
        // Flips y: on a screen 1136 high, GUI y 225 becomes pointer y 911.
        return {gui.x, static_cast<float>(engine::Platform::screenHeight()) - gui.y};
    }
    // Press and release go into separate steps, so a pass sees the pointer held down in between.
    // The move comes before the release so that the pointer is already at its end point.
    void Tap(Vector2 down, Vector2 up) {
        engine::Input::Enqueue(InputEvent::PointerDown(Window(down)));
        Engine::Step(1.0f / 60.0f);
        engine::Input::Enqueue(InputEvent::PointerMove(Window(up)));
        engine::Input::Enqueue(InputEvent::PointerUp(Window(up)));
        Engine::Step(1.0f / 60.0f);
    }

    Overlay* overlay_ = nullptr;
};

TEST_F(DebugGuiTest, ButtonPressesOnlyWhenPressedAndReleasedOnIt) {
    // On a 640-wide screen the button spans x 550 to 630 and y 200 to 250. The first two points
    // lie inside it; the third is outside, over the box.
    const Vector2 on{590, 225}, alsoOn{560, 240}, off{300, 600};
    struct Case {
        Vector2 down, up;
        bool pressed;
    };
    for (const Case& c :
         {Case{on, alsoOn, true}, Case{on, off, false}, Case{off, on, false}, Case{off, off, false}}) {
        // A press in the previous case has hidden the overlay, so each case starts from shown
        // again.
        overlay_->shown = true;
        Tap(c.down, c.up);
        EXPECT_EQ(overlay_->shown, !c.pressed)
            << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    }
}

TEST_F(DebugGuiTest, WidgetsFollowTheLastPass) {
    // The button, the plain box and the text box, in the order OnGUI calls them.
    ASSERT_EQ(DebugGui::widgets().size(), 3u);
    EXPECT_EQ(DebugGui::widgets()[0].kind, DebugGui::Kind::Button);
    EXPECT_EQ(DebugGui::widgets()[0].text, "LogTrue");
    // The style keeps its base size of 24; the size tag of 18 inside the text does not change it.
    EXPECT_EQ(DebugGui::widgets()[2].style.fontSize, 24);
    Tap({590, 225}, {590, 225});
    Engine::Step(1.0f / 60.0f);  // the press is seen in the pass after the one that drew the button
    // With the overlay hidden, OnGUI returns after the button, so both boxes are gone.
    ASSERT_EQ(DebugGui::widgets().size(), 1u);
    EXPECT_EQ(DebugGui::widgets()[0].text, "LogFalse");
    // The rectangle covers the whole screen, so a false result cannot come from the pointer being
    // beside it.
    EXPECT_FALSE(DebugGui::Button(Rect(0, 0, 640, 1136), "outside OnGUI"));
}

TEST_F(DebugGuiTest, DrawsOverTheFrameFromTheTopLeft) {
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(Color::white());
    // Draws the widgets recorded during SetUp; no further step is needed.
    DebugGui::Draw(*renderer);
    renderer->EndFrame();
    const auto shot = renderer->Capture();
    ASSERT_NE(shot, nullptr);
    // The box covers screen rows 200 to 1000, that is pixel rows 136 to 936 from the bottom.
    EXPECT_LT(shot->GetPixel(300, 500).r, 0.9f);
    // Pixel row 1100 is screen row 36, above the box, and pixel row 50 is screen row 1086, below
    // it. Both must keep the white of the frame.
    EXPECT_EQ(shot->GetPixel(300, 1100), Color::white());
    EXPECT_EQ(shot->GetPixel(300, 50), Color::white());
}

}  // namespace
