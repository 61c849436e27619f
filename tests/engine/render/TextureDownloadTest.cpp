/*
 * Checks how downloaded picture bytes are accepted or refused, and what PictureHeader reads from
 * them. Real pictures come from saving a small Texture and reading the file back, while hand-built
 * headers declare sizes that would be costly to create for real. Accepted bytes must give a
 * texture of the right size, refused ones a null pointer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "engine/testing/TemporaryFolder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Goes through a file because Save writes to a path. The format is passed explicitly, as the file
// name has no extension to tell it, and the bytes are in memory before the folder object goes out
// of scope.
Bytes Encoded(int width, int height, ImageFormat format) {
    const testing::TemporaryFolder folder("mirelund-texture-download");
    const auto file = folder / "picture";
    EXPECT_TRUE(Texture(width, height, Color(0, 1, 0, 1)).Save(file, format));
    std::ifstream in(file, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG whose header declares the given size, with no picture data behind it.
Bytes PngDeclaring(std::uint32_t width, std::uint32_t height) {
    // The eight signature bytes, then the IHDR chunk: its length of 13 and its type.
    Bytes bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t value : {width, height}) {
        // PNG stores numbers with the highest byte first: 640 becomes 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    // Bit depth 8, colour type 6 (RGBA) and three zero method bytes complete the 13; the last four
    // zeros fill the place of the checksum, which is not computed.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

// A JPEG with one comment segment, then a frame header declaring the given size.
Bytes JpegDeclaring(std::uint16_t width, std::uint16_t height) {
    // The comment segment makes a reader skip by length to find the frame header: its length of 4
    // counts the two length bytes and "hi". In the frame header the height comes before the width,
    // again high byte first.
    return {0xFF,
            0xD8,
            0xFF,
            0xFE,
            0x00,
            0x04,
            'h',
            'i',
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x03};
}

TEST(TextureDownloadTest, PngAndJpegWithinTheCapAreDecoded) {
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        const auto picture = Texture::FromDownload(Encoded(5, 3, format));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 5);
        EXPECT_EQ(picture->height(), 3);
    }
}

TEST(TextureDownloadTest, OtherFormatsAndOversizedOrSizelessPicturesAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Bytes png = Encoded(5, 3, ImageFormat::Png);
    const std::string gif = "GIF89a\x05\x00\x03\x00\x80\x00\x00";
    const std::string bmp = "BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00";
    // The sizes fail in different ways: 20000 x 20000 would need 1.6 GB as RGBA, one PNG is a
    // single pixel too wide, and 4096 x 4096 makes 16,777,216 pixels in all. The cut PNG keeps 20
    // bytes, which is signature, length, type and width, but no height.
    const Case cases[] = {
        {"20000 x 20000 PNG", PngDeclaring(20000, 20000)},
        {"a PNG wider than a side may be", PngDeclaring(Texture::kMaxDownloadSide + 1, 1)},
        {"a PNG of more pixels than the cap", PngDeclaring(4096, 4096)},
        {"a PNG of no pixels", PngDeclaring(0, 7)},
        {"a JPEG of 30000 x 100", JpegDeclaring(30000, 100)},
        {"a JPEG whose picture data comes before any size", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x00}},
        {"a PNG cut off in its header", Bytes(png.begin(), png.begin() + 20)},
        {"GIF", Bytes(gif.begin(), gif.end())},
        {"BMP", Bytes(bmp.begin(), bmp.end())},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texture::FromDownload(c.bytes), nullptr);
    }
}

TEST(TextureDownloadTest, TheHeaderNamesFormatAndSize) {
    std::string problem;
    // Header bytes alone are enough for Read, so no picture data is needed here.
    const auto png = PictureHeader::Read(PngDeclaring(640, 1136), problem);
    ASSERT_TRUE(png) << problem;
    EXPECT_EQ(png->format, ImageFormat::Png);
    EXPECT_EQ(png->width, 640u);
    EXPECT_EQ(png->height, 1136u);
    const auto jpeg = PictureHeader::Read(Encoded(7, 2, ImageFormat::Jpeg), problem);
    ASSERT_TRUE(jpeg) << problem;
    EXPECT_EQ(jpeg->format, ImageFormat::Jpeg);
    EXPECT_EQ(jpeg->width, 7u);
    EXPECT_EQ(jpeg->height, 2u);
}

}  // namespace
}  // namespace engine
