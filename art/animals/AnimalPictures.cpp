/*
 * Builds the names of animal pictures and paints the animals those names stand for. A requested
 * name is split back into area, number and an optional hungry part, then goes to Paint, which
 * looks the animal up and draws it inside a frame. Silhouettes reuse Paint, keeping only the
 * coverage of what it drew.
 */
#include "art/animals/AnimalPictures.h"

#include <string_view>

#include <fmt/format.h>

#include "art/Brush.h"
#include "art/Framing.h"
#include "art/animals/AnimalPainter.h"
#include "art/animals/AnimalTable.h"

namespace art::animals {

namespace {

// Ends in the slash that PictureName relies on: its format puts none between folder and area.
constexpr std::string_view kFolder = "Animal/";
constexpr std::string_view kHungry = "Hungry";

void PaintPicture(const engine::PaintRequest& request) {
    Paint(request.cairo, NumberPart(request.name, 1), NumberPart(request.name, 2), 0.0, 0.0, request.width,
          request.height, NamePart(request.name, 3) == kHungry);
}

}  // namespace

std::string PictureName(int stg, int nam) {
    return fmt::format("{}{}/{}", kFolder, stg, nam);
}

std::string HungryPictureName(int stg, int nam) {
    return fmt::format("{}/{}", PictureName(stg, nam), kHungry);
}

bool Paint(cairo_t* cairo, int stg, int nam, double x, double y, double width, double height, bool hungry) {
    const Animal* animal = AnimalAt(stg, nam);
    if (!animal) return false;
    // The name given to the brush leaves out the hungry part, so an animal has the same one hungry
    // or fed.
    const std::string name = PictureName(stg, nam);
    PaintFramed(cairo, x, y, width, height, [&](cairo_t* inner) {
        Brush brush({inner, name, width, height});
        brush.Design(100, 100);
        PaintAnimal(brush, *animal, hungry);
    });
    return true;
}

bool PaintSilhouette(cairo_t* cairo, int stg, int nam, double x, double y, double width, double height,
                     Rgb colour, bool soft) {
    // Checked before the group is pushed, so an unknown animal leaves the context untouched.
    if (!AnimalAt(stg, nam)) return false;
    cairo_push_group(cairo);
    Paint(cairo, stg, nam, x, y, width, height);
    cairo_pattern_t* shape = cairo_pop_group(cairo);
    cairo_save(cairo);
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
    if (soft) {
        // A few faint copies around the shape: its edge blurs as if seen through ice.
        const double step = std::max(width, height) * 0.012;
        // With an opaque colour, the four copies and the 0.7 centre stack to about 0.89 where all
        // overlap (1 - 0.78^4 * 0.3), so the ice look stays slightly see-through.
        cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a * 0.22);
        for (const auto& [dx, dy] : {std::pair{-step, 0.0}, {step, 0.0}, {0.0, -step}, {0.0, step}}) {
            cairo_save(cairo);
            cairo_translate(cairo, dx, dy);
            cairo_mask(cairo, shape);
            cairo_restore(cairo);
        }
        cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a * 0.7);
    }
    cairo_mask(cairo, shape);
    cairo_restore(cairo);
    // Popping the group handed over ownership of the pattern, so it is released here.
    cairo_pattern_destroy(shape);
    return true;
}

void Register(engine::PicturePainters& painters) {
    painters.Register(std::string(kFolder), PaintPicture);
}

}  // namespace art::animals
