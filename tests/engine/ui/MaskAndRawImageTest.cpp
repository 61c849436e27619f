/*
 * Checks drawing and hit testing for Mask and RawImage straight on the engine, with no scene or
 * game loop. Each test builds elements under the fixture's canvas, draws the UI tree once into an
 * offscreen renderer and reads pixels from the capture. The pointer side asks UiTree for the
 * element at a point.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

const Color kRed = Color::From255(255, 0, 0);
const Color kBlue = Color::From255(0, 0, 255);

// The screen is the reference size, so reference points are pixels.
class MaskTest : public testing::Test {
  protected:
    void SetUp() override {
        // Objects live in engine-wide state, so it is cleared before and after a test to keep one
        // test's canvas out of the next.
        engine::Engine::Reset();
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<RectTransform>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    std::unique_ptr<engine::Texture> Render() {
        auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
        renderer->BeginFrame(Color::white());
        engine::UiTree::Draw(*renderer);
        renderer->EndFrame();
        return renderer->Capture();
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(MaskTest, ChildrenShowAndTakeThePointerOnlyInsideTheMask) {
    GameObject* view = GameObject::Create("View", canvas_);
    RectTransform::Add(view, {0, 0}, {200, 200});  // pixels 220..420 by 468..668
    view->AddComponent<engine::Mask>();
    GameObject* list = GameObject::Create("List", view);
    // The list covers y 168..968, so (320, 800) lies on it but outside the mask. White there is
    // the background from BeginFrame.
    RectTransform::Add(list, {0, 0}, {200, 800});
    auto* cells = list->AddComponent<engine::Image>(kRed);

    const auto shot = Render();
    EXPECT_EQ(shot->GetPixel(320, 568), kRed);
    EXPECT_EQ(shot->GetPixel(320, 800), Color::white());
    EXPECT_EQ(engine::UiTree::Raycast({320, 568}), cells);
    EXPECT_EQ(engine::UiTree::Raycast({320, 800}), nullptr);
}

TEST_F(MaskTest, RawImageShowsItsTextureOrItsColour) {
    auto picture = std::make_shared<engine::Texture>(2, 1, kBlue);
    picture->SetPixel(1, 0, kRed);
    GameObject* banner = GameObject::Create("Banner", canvas_);
    RectTransform::Add(banner, {-100, 0}, {100, 100});
    auto* raw = banner->AddComponent<engine::RawImage>(picture);
    // The banner covers x 170..270. With the whole texture, x 200 would fall in the blue left
    // half, so red on both sides of the centre shows that uvRect is applied.
    raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: red only
    GameObject* empty = GameObject::Create("Empty", canvas_);
    RectTransform::Add(empty, {100, 0}, {100, 100});
    // Without a texture the colour fills the rectangle.
    empty->AddComponent<engine::RawImage>()->color = kBlue;

    const auto shot = Render();
    EXPECT_EQ(shot->GetPixel(200, 568), kRed);
    EXPECT_EQ(shot->GetPixel(240, 568), kRed);
    EXPECT_EQ(shot->GetPixel(420, 568), kBlue);
}

}  // namespace
