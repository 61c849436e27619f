#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>

#include "engine/render/PaintedPictures.h"
#include "engine/render/PicturePainters.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

void PaintHalves(const PaintRequest& request, double r, double g, double b) {
    // The upper half in the given colour, the lower half half-transparent white.
    cairo_set_source_rgb(request.cairo, r, g, b);
    cairo_rectangle(request.cairo, 0, 0, request.width, request.height / 2);
    cairo_fill(request.cairo);
    cairo_set_source_rgba(request.cairo, 1, 1, 1, 0.5);
    cairo_rectangle(request.cairo, 0, request.height / 2, request.width, request.height / 2);
    cairo_fill(request.cairo);
}

// Painters registered for one test, and the painters of the game restored after it.
class PaintedPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PicturePainters::Get().Register("Test/", [](const PaintRequest& r) { PaintHalves(r, 1, 0, 0); });
        PicturePainters::Get().Register("Test/Deep/", [](const PaintRequest& r) { PaintHalves(r, 0, 1, 0); });
        PicturePainters::Get().Register("Test/Deep/Exact",
                                        [](const PaintRequest& r) { PaintHalves(r, 0, 0, 1); });
        PicturePainters::Get().Register("Lone", [](const PaintRequest& r) { PaintHalves(r, 1, 1, 0); });
    }
    void TearDown() override {
        for (const char* key : {"Test/", "Test/Deep/", "Test/Deep/Exact", "Lone"})
            PicturePainters::Get().Remove(key);
    }

    // The colour at the centre of the upper half of a 40 x 40 picture of the name.
    static Color UpperColour(const std::string& name) {
        auto renderer = SdlRenderer::Offscreen(40, 40);
        renderer->BeginFrame(Color::black());
        SpriteLibrary::Get().Draw(*renderer, name, Rect(0, 0, 40, 40), Color::white());
        return renderer->Capture()->GetPixel(20, 30);
    }
};

TEST_F(PaintedPicturesTest, APainterDrawsItsNamesTheRightWayUpWithStraightAlpha) {
    const Texture* picture = PaintedPictures::Get().Find("Test/A", {40, 40});
    ASSERT_NE(picture, nullptr);
    // Engine pixels count from the lower left: Cairo's top is the picture's top.
    EXPECT_TRUE(Near(picture->GetPixel(20, 30), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(picture->GetPixel(20, 10), Color(1, 1, 1, 0.5f))) << "alpha is not premultiplied";
    EXPECT_TRUE(Near(UpperColour("Test/A"), Color(1, 0, 0, 1)));
}

struct ServedCase {
    const char* name;
    Color upper;  // black: drawn by the placeholder, not by a painter
};

TEST_F(PaintedPicturesTest, TheExactNameThenTheDeepestFolderServesAName) {
    const ServedCase cases[] = {
        {"Test/Deep/Exact", Color(0, 0, 1, 1)},
        {"Test/Deep/Other", Color(0, 1, 0, 1)},
        {"Test/Deep/Exact/More", Color(0, 1, 0, 1)},
        {"Test/Shallow/Deep/x", Color(1, 0, 0, 1)},
        {"Lone", Color(1, 1, 0, 1)},
        {"Lonely", Color::black()},
        {"Tests/A", Color::black()},
    };
    for (const ServedCase& each : cases) {
        SCOPED_TRACE(each.name);
        const bool painted = each.upper != Color::black();
        EXPECT_EQ(PaintedPictures::Get().Serves(each.name), painted);
        if (painted) {
            EXPECT_TRUE(Near(UpperColour(each.name), each.upper));
        }
    }
}

TEST_F(PaintedPicturesTest, APictureIsPaintedOncePerSizeStepAndNotAgainAsItIsDrawn) {
    PaintedPictures& pictures = PaintedPictures::Get();
    const auto before = pictures.paintCount();
    auto renderer = SdlRenderer::Offscreen(200, 200);
    for (int frame = 0; frame < 30; ++frame) {
        renderer->BeginFrame(Color::black());
        // A breathing picture: 2 % up and down.
        const float size = 90.0f * (1.0f + 0.02f * std::sin(static_cast<float>(frame) * 0.5f));
        SpriteLibrary::Get().Draw(*renderer, "Test/Breathing", Rect(10, 10, size, size), Color::white());
        renderer->EndFrame();
    }
    EXPECT_LE(pictures.paintCount() - before, 2u);
    // A picture shown twice as large is painted anew, at its own size.
    const Texture* large = pictures.Find("Test/Breathing", {180, 180});
    ASSERT_NE(large, nullptr);
    EXPECT_GE(large->width(), 180);
    EXPECT_LE(large->width(), 180 * 1.1);
}

TEST_F(PaintedPicturesTest, APictureIsPaintedAtTheSizeItIsFirstShownAndMirroredAsItIsAsked) {
    // A picture that always shows at one size is copied pixel for pixel.
    const Texture* exact = PaintedPictures::Get().Find("Test/Exact", {37, 53});
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->width(), 37);
    EXPECT_EQ(exact->height(), 53);
    EXPECT_EQ(PaintedPictures::Get().Find("Test/Exact", {37.4f, 53.2f}), exact) << "the same step";
    // Upside down: the half-transparent half is on top.
    const Texture* flipped = PaintedPictures::Get().Find("Test/Exact", {37, 53}, Flip::Vertical);
    ASSERT_NE(flipped, nullptr);
    EXPECT_NE(flipped, exact);
    EXPECT_TRUE(Near(flipped->GetPixel(18, 45), Color(1, 1, 1, 0.5f)));
    EXPECT_TRUE(Near(flipped->GetPixel(18, 5), Color(1, 0, 0, 1)));
    // Drawn mirrored through the library, it lands the same way as a mirrored copy would.
    auto renderer = SdlRenderer::Offscreen(40, 40);
    renderer->BeginFrame(Color::black());
    SpriteLibrary::Get().Draw(*renderer, "Test/Exact", Rect(0, 0, 40, 40), Color::white(), Flip::Vertical);
    const auto shot = renderer->Capture();
    EXPECT_TRUE(Near(shot->GetPixel(20, 10), Color(1, 0, 0, 1)));
}

TEST(PaintedSizeTest, SizesRoundUpToAStepAndKeepTheirShape) {
    for (float side : {1.0f, 3.0f, 17.0f, 90.0f, 91.0f, 333.0f, 1136.0f}) {
        const auto [w, h] = PaintedPictures::PaintedSize({side, side / 2});
        EXPECT_GE(w, std::lround(side));
        EXPECT_LE(w, side * 1.1f + 1.0f);
        EXPECT_NEAR(static_cast<float>(h), static_cast<float>(w) / 2.0f, 1.0f);
    }
    EXPECT_EQ(PaintedPictures::PaintedSize({89.0f, 89.0f}), PaintedPictures::PaintedSize({90.0f, 90.0f}));
    EXPECT_LE(PaintedPictures::PaintedSize({100000.0f, 10.0f}).first, 2048);
}

}  // namespace
}  // namespace engine
