/*
 * Checks that pictures keep a clear margin, so that nothing is cut off at their edges. One test
 * paints a list of registered pictures by name and counts inked pixels in the outer band; the
 * other calls art::PaintFramed directly with a rectangle that overflows and one that fits.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "art/Framing.h"
#include "art/Pictures.h"
#include "art/animals/AnimalPictures.h"
#include "art/animals/AnimalTable.h"
#include "engine/render/PicturePainters.h"
#include "scenes/PlaceholderLook.h"

namespace {

// At 100 pixels a side one pixel is one percent, so kClear comes to 2.
constexpr int kSide = 100;
// The outer 2 % of a picture stays clear; a faint anti-aliased edge is not ink.
constexpr int kClear = kSide * 2 / 100;
constexpr unsigned char kInk = 24;

// How many pixels of the outer band of a picture, painted by its painter, carry ink.
int InkAtTheEdge(const std::string& name) {
    const engine::Painter* painter = engine::PicturePainters::Get().Find(name);
    // -1 rather than 0, so a name without a painter fails the test instead of passing as a clear
    // edge.
    if (!painter) return -1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cairo = cairo_create(surface);
    (*painter)({cairo, name, kSide, kSide});
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int inked = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The band is columns and rows 0, 1, 98 and 99.
            const bool edge = x < kClear || y < kClear || x >= kSide - kClear || y >= kSide - kClear;
            if (edge && data[y * stride + x * 4 + 3] > kInk) ++inked;
        }
    cairo_surface_destroy(surface);
    return inked;
}

// Each animal is listed twice, normal and hungry, and each pose from 0 to 14 twice, with and
// without the "/1" ending.
std::vector<std::string> FramedPictures() {
    std::vector<std::string> names;
    for (int stg = 0; stg < art::animals::kAreas; ++stg)
        for (int nam = 0; nam < art::animals::kPerArea; ++nam) {
            names.push_back(art::animals::PictureName(stg, nam));
            names.push_back(art::animals::HungryPictureName(stg, nam));
        }
    for (int pose = 0; pose <= 14; ++pose) {
        names.push_back(fmt::format("Player/{}", pose));
        names.push_back(fmt::format("Player/{}/1", pose));
    }
    names.push_back("Capsule_Open");
    // The laboratory's equipment icons: the capsule, the drill bit, the shelf and the rope.
    for (const char* mark : {"◎", "▼", "▦", "∿"})
        names.push_back(scenes::PlaceholderNear("Setubi", mark, engine::Color::white()));
    return names;
}

TEST(Framing, EveryAnimalEveryPoseOfThePlayerAndEveryEquipmentIconStaysInsideItsPictureWithAMargin) {
    // The names are looked up among the registered painters, so registration has to come first.
    art::RegisterPictures();
    for (const std::string& name : FramedPictures())
        EXPECT_EQ(InkAtTheEdge(name), 0) << name << " runs into its picture's edge";
}

TEST(Framing, InkThatRunsPastTheBoxIsBroughtInsideAndInkInsideIsLeftAlone) {
    // The rectangle is 80 wide: from -30 it spans -30 to 50 and sticks out on the left, from 10 it
    // spans 10 to 90 and fits.
    for (const double left : {-30.0, 10.0}) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
        cairo_t* cairo = cairo_create(surface);
        art::PaintFramed(cairo, 0, 0, kSide, kSide, [&](cairo_t* inner) {
            cairo_rectangle(inner, left, 40, 80, 20);
            cairo_fill(inner);
        });
        cairo_destroy(cairo);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // The pixels are read on row 50, in the middle of the rectangle's original rows 40 to 60.
        EXPECT_EQ(data[50 * stride + 1 * 4 + 3], 0) << left;     // clear at the edge
        EXPECT_EQ(data[50 * stride + 12 * 4 + 3], 255) << left;  // the shape reaches in from the left
        // Column 88 lies inside the 10 to 90 rectangle, so it stays solid if that one is not
        // shrunk or moved. The overflowing one has to end before it, which shows it was not
        // stretched across the picture.
        EXPECT_EQ(data[50 * stride + 88 * 4 + 3], left < 0 ? 0 : 255) << left;
        cairo_surface_destroy(surface);
    }
}

}  // namespace
