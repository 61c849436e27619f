/*
 * Checks how CameraPortRect places a viewport of fixed shape on screens that are taller or wider
 * than that shape. Each case boots a camera with a recognisable starting viewport, sets one
 * alignment, runs a step and compares the rectangle. Alignments that act along the axis without
 * spare room are expected to leave the starting viewport alone.
 */
#include "foundation/CameraPortRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using Align = CameraPortRect::ALIGN;
using engine::Rect;
using engine::Vector2;

struct PortCase {
    Vector2 screen;
    Align align;
    Rect viewport;
};

class CameraPortRectTest : public testing::TestWithParam<PortCase> {};

TEST_P(CameraPortRectTest, PinsTheBaseShapeToItsEdge) {
    const Align align = GetParam().align;
    // Designated initializers must follow the order in which the options declare their fields, so
    // a new one has to go in at its declared position.
    engine::testing::HeadlessGame game(
        {.scene = "Camera",
         .registerScenes =
             [align] {
                 engine::SceneManager::RegisterScene("Camera", [align](engine::Scene&) {
                     auto* object = engine::GameObject::Create("Main Camera");
                     object->AddComponent<engine::Camera>()->rect = {0.1f, 0.1f, 0.5f, 0.5f};
                     // The alignment is set after the component is added but before the first
                     // step, so the component has to read it no earlier than that step.
                     object->AddComponent<CameraPortRect>()->screenAligh = align;
                 });
             },
         .screenSize = GetParam().screen});
    game.Step();
    const Rect got = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->rect;
    const Rect want = GetParam().viewport;
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.width, want.width, 1e-4f);
    EXPECT_NEAR(got.height, want.height, 1e-4f);
}

// The base is 640 x 1026 (t = 1.603); a 1080 x 2340 screen is taller (a = 2.167, h = 0.740) and a
// 1536 x 2048 one wider (a = 1.333, w = 0.832).
constexpr float kH = 1026.0f / 640.0f / (2340.0f / 1080.0f);
constexpr float kW = (2048.0f / 1536.0f) / (1026.0f / 640.0f);
// Matches the rectangle given to the camera in the test. It differs from every computed result, so
// finding it again shows that the component wrote nothing.
constexpr Rect kUntouched{0.1f, 0.1f, 0.5f, 0.5f};

// On the tall screen the free height is 1 - 0.740 = 0.260: DOWN leaves it all above, UP starts at
// y = 0.260 and CENTER at 0.130. On the wide screen the free width is 1 - 0.832 = 0.168, shared
// out in the same way by LEFT, RIGTH and CENTER. LEFT has no room on the tall screen, nor UP and
// DOWN on the wide one.
INSTANTIATE_TEST_SUITE_P(Aligns, CameraPortRectTest,
                         testing::Values(PortCase{{1080, 2340}, Align::DOWN, {0, 0, 1, kH}},
                                         PortCase{{1080, 2340}, Align::UP, {0, 1 - kH, 1, kH}},
                                         PortCase{{1080, 2340}, Align::CENTER, {0, (1 - kH) / 2, 1, kH}},
                                         PortCase{{1080, 2340}, Align::LEFT, kUntouched},
                                         PortCase{{1536, 2048}, Align::LEFT, {0, 0, kW, 1}},
                                         PortCase{{1536, 2048}, Align::RIGTH, {1 - kW, 0, kW, 1}},
                                         PortCase{{1536, 2048}, Align::CENTER, {(1 - kW) / 2, 0, kW, 1}},
                                         PortCase{{1536, 2048}, Align::UP, kUntouched},
                                         PortCase{{1536, 2048}, Align::DOWN, kUntouched}));

}  // namespace
