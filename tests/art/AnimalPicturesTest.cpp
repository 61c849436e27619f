/*
 * Paints animals into small in-memory cairo pictures and checks the resulting bytes, along with
 * the animal table behind them. Painted gives the raw pixels of one animal, in full or as a
 * silhouette, and Covered counts the solid ones. On these the tests check that animals are
 * distinct, that silhouettes keep the shape and take one colour, and that easily confused species
 * differ enough. Other tests check picture names, fur colours and the marks of special variants.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/Brush.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "art/animals/AnimalPictures.h"
#include "art/animals/AnimalTable.h"
#include "engine/render/PaintedPictures.h"
#include "texts/Language_Other.h"

namespace {

using namespace art;

constexpr int kEnglish = 1;
// Indexed by area number, so the order has to follow the areas.
constexpr std::array<Language_Grid, animals::kAreas> kNames{
    Language_Other::Zoo0_Name, Language_Other::Zoo1_Name, Language_Other::Zoo2_Name,
    Language_Other::Zoo3_Name};
constexpr int kSide = 64;
// The share of two shapes' pixels in which they must differ to read as different animals.
constexpr double kClearlyApart = 0.2;

// One animal painted alone, as bytes of a 64 x 64 picture.
std::vector<unsigned char> Painted(int stg, int nam, bool silhouette = false, Rgb tint = palette::kIceDeep) {
    // A new image surface starts fully transparent, so any alpha found later was painted by the
    // animal.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cairo = cairo_create(surface);
    const bool painted = silhouette
                             ? animals::PaintSilhouette(cairo, stg, nam, 0, 0, kSide, kSide, tint, false)
                             : animals::Paint(cairo, stg, nam, 0, 0, kSide, kSide);
    cairo_destroy(cairo);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    std::vector<unsigned char> bytes;
    // A refused animal leaves the vector empty, which is how the tests tell "nothing painted" from
    // a blank picture.
    if (painted) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes: 64 pixels of 4 bytes make 256 a row, 16384 in all. They are
        // copied out because the surface's memory goes with the surface below.
        bytes.assign(data, data + cairo_image_surface_get_stride(surface) * kSide);
    }
    cairo_surface_destroy(surface);
    return bytes;
}

int Covered(const std::vector<unsigned char>& bytes) {
    int covered = 0;
    // Alpha is the fourth byte of an ARGB32 pixel on a little-endian machine. A pixel counts when
    // it is more than about half opaque, so faint anti-aliased edges are left out; an empty vector
    // gives 0.
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        covered += bytes[i] > 128 ? 1 : 0;
    return covered;
}

TEST(AnimalPictures, EveryAnimalOfEveryAreaPaintsAPictureOfItsOwn) {
    std::set<std::string> seen;
    for (int stg = 0; stg < animals::kAreas; ++stg) {
        for (int nam = 0; nam < animals::kPerArea; ++nam) {
            const std::vector<unsigned char> bytes = Painted(stg, nam);
            // 64 * 64 / 16 = 256, so more than a sixteenth of the picture has to be solid.
            EXPECT_GT(Covered(bytes), kSide * kSide / 16) << stg << "/" << nam << " is nearly empty";
            // The bytes serve as the set's key, and insert reports false for a key already there.
            // This catches identical pictures only; one differing byte is enough to pass.
            EXPECT_TRUE(seen.insert(std::string(bytes.begin(), bytes.end())).second)
                << stg << "/" << nam << " looks like another animal";
        }
    }
}

TEST(AnimalPictures, ANameOutsideTheZooPaintsNothing) {
    // One step outside each end: areas -1 and 4, animals -1 and 25. Both ways of painting have to
    // refuse them.
    for (const auto& [stg, nam] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 25}}) {
        EXPECT_TRUE(Painted(stg, nam).empty()) << stg << "/" << nam;
        EXPECT_TRUE(Painted(stg, nam, true).empty()) << stg << "/" << nam;
    }
}

// A name's numbers are read whole: a damaged part is no number rather than part of one.
TEST(AnimalPictures, ANamesNumbersAreReadWholeOrNotAtAll) {
    struct Case {
        const char* name;
        int index;
        int number;
    };
    // Parts are counted from 0 between the slashes, so index 1 of "Animal/2/14" is 2 and index 2
    // is 14. Trailing letters, an empty part, a leading space and an index past the end each give
    // -1.
    for (const Case& c : {Case{"Animal/2/14", 1, 2}, Case{"Animal/2/14", 2, 14},
                          Case{"Animal/2/14/Hungry", 2, 14}, Case{"Animal/2x/14", 1, -1},
                          Case{"Animal//14", 1, -1}, Case{"Animal/2/14", 3, -1}, Case{"Animal/ 2/1", 1, -1}})
        EXPECT_EQ(NumberPart(c.name, c.index), c.number) << c.name << " " << c.index;
}

// Each painter's name reaches it through the drawing layer: "Animal/2/14" is served, a damaged
// one paints nothing rather than another animal.
TEST(AnimalPictures, TheDrawingLayerServesEveryAnimalByItsName) {
    // The painters have to be registered before the drawing layer is asked what it serves.
    RegisterPictures();
    engine::PaintedPictures& pictures = engine::PaintedPictures::Get();
    for (int stg = 0; stg < animals::kAreas; ++stg)
        for (int nam = 0; nam < animals::kPerArea; ++nam)
            EXPECT_TRUE(pictures.Serves(animals::PictureName(stg, nam))) << stg << "/" << nam;
    // The loop builds its names with PictureName itself, so a changed format would pass there;
    // this line pins the format down.
    EXPECT_EQ(animals::PictureName(0, 4), "Animal/0/4");
}

// The silhouette is the animal's shape in the one colour it is asked for.
TEST(AnimalPictures, ASilhouetteIsTheAnimalsShapeInOneColour) {
    const std::vector<unsigned char> whole = Painted(1, 15);
    const std::vector<unsigned char> shape = Painted(1, 15, true, palette::kIceDeep);
    // An empty shape would let the pixel loop below pass without checking anything.
    ASSERT_FALSE(shape.empty());
    // The outline may differ by a tenth of the solid pixels: with 1000 covered, 900 to 1100 are
    // accepted.
    EXPECT_NEAR(Covered(shape), Covered(whole), Covered(whole) / 10);
    for (std::size_t i = 0; i < shape.size(); i += 4) {
        // Premultiplied channels shrink with alpha: at alpha 128 a blue of 0xC8 is stored as about
        // 100. Only fully opaque pixels hold the plain colour.
        if (shape[i + 3] < 255) continue;
        // ARGB32 is premultiplied, blue first.
        EXPECT_NEAR(shape[i + 0], 0xC8, 2);
        EXPECT_NEAR(shape[i + 1], 0x8F, 2);
        EXPECT_NEAR(shape[i + 2], 0x4A, 2);
    }
}

// The variants are named after their colours: each one so named wears that colour.
TEST(AnimalPictures, AVariantNamedAfterAColourWearsIt) {
    // Keys are the exact English names, so each spelling needs an entry of its own; the ♂ and ♀
    // forms share one colour.
    const std::map<std::string, Rgb> colours{
        {"Brown", palette::kFurBrown},
        {"Gray", palette::kFurGray},
        {"Dark brown", palette::kFurDarkBrown},
        {"Ocher", palette::kFurOcher},
        {"Light gray", palette::kFurLightGray},
        {"Dark gray", palette::kFurDarkGray},
        {"Orange", palette::kFurOrange},
        {"Yellow", palette::kFurYellow},
        {"White", palette::kFurWhite},
        {"Black", palette::kFurBlack},
        {"Red brown", palette::kFurRedBrown},
        {"Pink", palette::kFeatherPink},
        {"Pale pink", palette::kFeatherPalePink},
        {"Red", palette::kFeatherRed},
        {"Ocher♂", palette::kFurOcher},
        {"Ocher♀", palette::kFurOcher},
        {"Dark ocher♂", palette::kFurDarkOcher},
        {"Dark ocher♀", palette::kFurDarkOcher},
        {"Swan: white", palette::kFurWhite},
        {"Swan: black", palette::kFurBlack},
        {"Dolphin: Dark gray", palette::kFurDarkGray},
        {"Dolphin: Gray", palette::kFurGray},
    };
    int checked = 0;
    for (int stg = 0; stg < animals::kAreas; ++stg) {
        for (int nam = 0; nam < animals::kPerArea; ++nam) {
            const auto named = colours.find(kNames[static_cast<std::size_t>(stg)](nam, kEnglish));
            // Names that are not colours are skipped rather than failed, which is why the number
            // checked is tested at the end.
            if (named == colours.end()) continue;
            const animals::Animal* animal = animals::AnimalAt(stg, nam);
            // Stops the test before the null pointer would be read below.
            ASSERT_NE(animal, nullptr);
            EXPECT_NEAR(animal->fur.r, named->second.r, 1e-6) << stg << "/" << nam << " " << named->first;
            EXPECT_NEAR(animal->fur.g, named->second.g, 1e-6) << stg << "/" << nam << " " << named->first;
            EXPECT_NEAR(animal->fur.b, named->second.b, 1e-6) << stg << "/" << nam << " " << named->first;
            ++checked;
        }
    }
    // If the names or the map's spellings changed, the loop could match nothing and still pass;
    // this demands at least 61 matches.
    EXPECT_GT(checked, 60);
}

// The fifth of each pen is its rare one: it carries the rare mark, and only it.
TEST(AnimalPictures, TheFifthAnimalOfEachPenIsTheRareOne) {
    // Pens are runs of five, so the rare ones are 4, 9, 14, 19 and 24. Comparing two booleans
    // checks both directions: those carry the mark, and the others do not.
    for (int stg = 0; stg < animals::kAreas; ++stg)
        for (int nam = 0; nam < animals::kPerArea; ++nam)
            EXPECT_EQ((animals::AnimalAt(stg, nam)->variant & animals::kRare) != 0, nam % 5 == 4)
                << stg << "/" << nam;
    // Animal 9 is also the fifth of its pen, so its variant holds the rare and the statue bits
    // together.
    EXPECT_NE(animals::AnimalAt(0, 9)->variant & animals::kStatue, 0u) << "the elephant statue";
}

// Species that once shared one body read apart: their shapes, in one colour, differ in a clear
// share of the pixels either covers.
TEST(AnimalPictures, SpeciesThatCouldBeMistakenForEachOtherHaveShapesOfTheirOwn) {
    struct Pair {
        const char* what;
        int stgA, namA, stgB, namB;
    };
    constexpr std::array<Pair, 10> kPairs{{
        {"fox and wolf", 1, 10, 1, 20},
        {"kangaroo and fox", 0, 15, 1, 10},
        {"squirrel and koala", 2, 0, 0, 20},
        {"swan and chicken", 2, 5, 2, 10},
        {"chicken and flamingo", 2, 10, 2, 20},
        {"swan and flamingo", 2, 5, 2, 20},
        {"horse and bear", 0, 0, 1, 5},
        {"sea otter and seal", 3, 5, 3, 10},
        {"lying polar bear and seal", 3, 20, 3, 10},
        {"grey fox and wolf", 1, 10, 1, 21},
    }};
    for (const Pair& pair : kPairs) {
        // Both silhouettes use the same ink, so only their shapes can make them differ.
        const std::vector<unsigned char> a = Painted(pair.stgA, pair.namA, true, palette::kInk);
        const std::vector<unsigned char> b = Painted(pair.stgB, pair.namB, true, palette::kInk);
        // The loop indexes b by a's size, so the sizes have to match; this also fails if just one
        // of the two was painted.
        ASSERT_EQ(a.size(), b.size()) << pair.what;
        // either counts pixels solid in at least one shape, differ those solid in exactly one. If
        // 1000 are covered and 850 are shared, 150 / 1000 = 0.15 is too alike; with 750 shared,
        // 0.25 passes.
        int either = 0, differ = 0;
        for (std::size_t i = 3; i < a.size(); i += 4) {
            const bool inA = a[i] > 128, inB = b[i] > 128;
            either += inA || inB ? 1 : 0;
            differ += inA != inB ? 1 : 0;
        }
        // Guards the division below, and fails if neither animal was painted.
        ASSERT_GT(either, 0) << pair.what;
        EXPECT_GT(static_cast<double>(differ) / either, kClearlyApart) << pair.what;
    }
}

}  // namespace
