/*
 * Draws one image in a headless game and reads single pixels back to check how slicing, filling
 * and native size behave. The fixture writes a sprite file, starts a game whose scene holds the
 * picture, and keeps a pointer to its Image. Tests change fields on that pointer and capture
 * again, so one scene serves several settings.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/testing/TemporaryAssetDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A 200 x 100 image in the middle of a black screen (x 220..420, y 518..618), and a sprite file
// "Frame": 8 x 8 pixels, a red edge 2 pixels wide around green.
class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Texture frame(8, 8, kRed);
        for (int y = 2; y < 6; ++y) {
            for (int x = 2; x < 6; ++x)
                frame.SetPixel(x, y, kGreen);
        }
        // Written before the game starts, so the sprite is there when a test names it. A failure
        // here ends SetUp and the test body is skipped.
        ASSERT_TRUE(frame.Save(assets_.sprites() / "Frame.png"));
        game_ = std::make_unique<testing::HeadlessGame>(testing::HeadlessOptions{
            .scene = "Picture", .registerScenes = [] {
                SceneManager::RegisterScene("Picture", [](Scene&) {
                    GameObject* canvas = GameObject::Create("Canvas");
                    canvas->AddComponent<Canvas>();
                    RectTransform::Add(GameObject::Create("Picture", canvas), {0, 0}, {200, 100})
                        ->gameObject()
                        ->AddComponent<Image>();
                });
            }});
        image_ = GameObject::Find("Picture")->GetComponent<Image>();
    }
    // Ends the game while the asset folder still exists; image_ points into the scene and must not
    // be used afterwards.
    void TearDown() override { game_.reset(); }
    Color At(int x, int y) { return game_->Capture()->GetPixel(x, y); }

    testing::TemporaryAssetDir assets_;
    std::unique_ptr<testing::HeadlessGame> game_;
    Image* image_ = nullptr;
};

TEST_F(ImageTest, SlicedKeepsTheEdgesAndStretchesTheMiddle) {
    image_->sprite = "Frame";
    image_->type = ImageType::Sliced;
    image_->border = {2, 2, 2, 2};
    auto shot = game_->Capture();
    // The border keeps its two pixels on screen, so 220 and 221 are red and the middle has begun
    // by 224.
    EXPECT_EQ(shot->GetPixel(220, 560), kRed);
    EXPECT_EQ(shot->GetPixel(221, 560), kRed);
    EXPECT_EQ(shot->GetPixel(224, 560), kGreen) << "a stretched picture would be red 50 pixels in";
    EXPECT_EQ(shot->GetPixel(320, 615), kGreen);
    EXPECT_EQ(shot->GetPixel(320, 616), kRed);
    image_->type = ImageType::Simple;
    // Eight pixels over 200 make each 25 wide, so the red edge now covers 220..269.
    EXPECT_EQ(At(224, 560), kRed) << "unsliced, the edge stretches with the picture";
}

TEST_F(ImageTest, FilledShowsItsShareFromItsOrigin) {
    image_->color = kGreen;
    image_->type = ImageType::Filled;
    // A quarter of 200 is 50 pixels: 220..269 from origin 0, and 370..419 from origin 1. The
    // vertical half below covers y 518..567.
    image_->fillAmount = 0.25f;
    auto shot = game_->Capture();
    EXPECT_EQ(shot->GetPixel(225, 560), kGreen);
    EXPECT_EQ(shot->GetPixel(275, 560), Color::black());
    image_->fillOrigin = 1;
    shot = game_->Capture();
    EXPECT_EQ(shot->GetPixel(225, 560), Color::black());
    EXPECT_EQ(shot->GetPixel(415, 560), kGreen);
    image_->fillMethod = FillMethod::Vertical;
    image_->fillOrigin = 0;
    image_->fillAmount = 0.5f;
    shot = game_->Capture();
    EXPECT_EQ(shot->GetPixel(320, 520), kGreen);
    EXPECT_EQ(shot->GetPixel(320, 615), Color::black());
    image_->fillAmount = -3.0f;
    EXPECT_EQ(At(320, 520), Color::black()) << "out-of-range amounts clamp";
}

TEST_F(ImageTest, NativeSizeIsThePicturesOrThePlaceholders) {
    image_->sprite = "Frame";
    image_->SetNativeSize();
    auto* rect = image_->GetComponent<RectTransform>();
    EXPECT_EQ(rect->size(), Vector2(8, 8));
    // No such file was saved, so the size comes from the 100 x 100 placeholder.
    image_->sprite = "Not_Drawn_Yet";
    image_->SetNativeSize();
    EXPECT_EQ(rect->size(), Vector2(100, 100));
}

}  // namespace
}  // namespace engine
