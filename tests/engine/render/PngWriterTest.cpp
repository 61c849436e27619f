/*
 * Encodes a computed picture with PngWriter, reads the bytes back through Texture::FromBytes and
 * compares the pixels one by one. It runs with an opaque and a translucent picture, because the
 * writer leaves out the alpha channel when the picture does not need it. A separate test covers
 * the case with no pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Case {
    const char* name;
    bool opaque;
};

class PngWriterTest : public ::testing::TestWithParam<Case> {};

// Every row differs from the one above, so a wrong filter or channel count shows in the pixels.
TEST_P(PngWriterTest, EveryPixelComesBackAsItWas) {
    // With three channels a row has 111 bytes, which is no multiple of four, so a mix-up of row
    // length and pitch would shift the picture.
    constexpr int kWidth = 37;
    constexpr int kHeight = 23;
    Texture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Alpha also reaches 0 where the colour is not black: at (35, 1) the sum is 245 + 11 =
            // 256. Such a pixel must keep its colour too.
            const int alpha = GetParam().opaque ? 255 : (x * 7 + y * 11) % 256;
            picture.SetPixel(x, y, Color::From255(x * 7 % 256, y * 11 % 256, (x * y) % 256, alpha));
        }
    }
    const auto png = PngWriter::Encode({.rows = static_cast<const std::uint8_t*>(picture.surface()->pixels),
                                        .width = kWidth,
                                        .height = kHeight,
                                        .pitch = picture.surface()->pitch});
    ASSERT_TRUE(png.has_value());
    // Colour type 2 (RGB) or 6 (RGBA) in the header.
    EXPECT_EQ(static_cast<int>((*png)[25]), GetParam().opaque ? 2 : 6);

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(png->data());
    auto loaded = Texture::FromBytes(std::span(bytes, png->size()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->width(), kWidth);
    ASSERT_EQ(loaded->height(), kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(loaded->GetPixel(x, y), picture.GetPixel(x, y)) << x << ", " << y;
    }
}

// The last argument names the tests after the case, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PngWriterTest,
                         ::testing::Values(Case{"Opaque", true}, Case{"Translucent", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriterEmptyTest, NoPixelsNoPicture) {
    EXPECT_FALSE(PngWriter::Encode({}).has_value());
}

}  // namespace
}  // namespace engine
