/*
 * Draws frozen animals from their picture names and builds those names. PaintAnimal splits a name
 * into kind, shape, cell and species, ParseShape turns the shape text into a grid, and PaintWhole
 * layers ice, silhouette and gloss over the occupied cells. A single cell's picture is the same
 * whole drawing, shifted and clipped to one cell, so neighbouring cells join without a seam. The
 * two name builders and PaintAnimal share one field order and have to change together.
 */
#include "art/ice/AnimalBlock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Brush.h"
#include "art/animals/AnimalPictures.h"
#include "art/ice/IceBlock.h"

namespace art::ice {

namespace {

// Side of one grid cell in design units. The constants in PoseFor assume this value, so changing
// it alone would misplace the generic animal.
constexpr double kCell = 100.0;

// The grid of cells. ParseShape delivers at least one row and rows of equal, non-zero width, which
// is what lets width() look at the first row only.
struct Shape {
    std::vector<std::string> rows;  // '1' occupied
    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    // Positions outside the grid count as empty, so callers need no bounds check of their own.
    bool occupied(int column, int row) const {
        return row >= 0 && row < height() && column >= 0 && column < static_cast<int>(rows[row].size()) &&
               rows[row][column] == '1';
    }
    // The first and last occupied column of a row.
    std::pair<int, int> span(int row) const {
        // The row must exist, since nothing checks it here. "011" gives {1, 2}. A row without any
        // '1' gives {0, 0}, the same answer as a row with only its first cell occupied.
        const std::string& r = rows[static_cast<std::size_t>(row)];
        const auto first = r.find('1');
        const auto last = r.rfind('1');
        if (first == std::string::npos) return {0, 0};
        return {static_cast<int>(first), static_cast<int>(last)};
    }
};

Shape ParseShape(std::string_view text) {
    Shape shape;
    std::size_t at = 0;
    // The <= lets an empty text or a trailing dot still produce an (empty) row, so rows.front()
    // below has something to read. "10.11" takes "10" at 0, moves to 3, takes "11" and stops at 6.
    while (at <= text.size()) {
        const std::size_t dot = std::min(text.find('.', at), text.size());
        shape.rows.emplace_back(text.substr(at, dot - at));
        at = dot + 1;
    }
    const std::size_t width = shape.rows.front().size();
    // One malformed row rejects the whole text: uneven widths, other characters or an empty row
    // all fall back to a single occupied cell.
    for (const std::string& row : shape.rows)
        if (row.size() != width || row.find_first_not_of("01") != std::string::npos || width == 0)
            return Shape{{"1"}};
    return shape;
}

// Where the generic animal's body and head sit in the block, in design units.
struct Pose {
    // Centre and half-axes of the body, then centre and radius of the head.
    double bodyX, bodyY, bodyRx, bodyRy;
    double headX, headY, headR;
};

// Picks a pose from the occupied span of the bottom row, which carries the body, and of the top
// row, which carries the head. "11" gives a body at x 112 with half-width 72 and the head at x 32.
// "10.11" gives a body at (100, 152) with half-width 82 and the head over the top left cell at x
// 50.
Pose PoseFor(const Shape& shape) {
    const int rows = shape.height();
    const auto [b0, b1] = shape.span(rows - 1);
    const double left = b0 * kCell;
    const double right = (b1 + 1) * kCell;
    if (rows == 1) {
        if (b1 == b0) return {left + 58, 62, 24, 15, left + 32, 40, 17};
        return {(left + 40 + right - 16) / 2, 60, (right - 16 - left - 40) / 2, 19, left + 32, 40, 20};
    }
    const double bottom = (rows - 1) * kCell;
    if (shape.width() == 1) return {50, bottom + 48, 30, 26, 48, 60, 26};
    const auto [t0, t1] = shape.span(0);
    const double bodyY = bottom + 52;
    const double rx = (right - left) / 2 - 18;
    double headX = (t0 + t1 + 1) * kCell / 2;
    double headR = 30;
    // With one cell on top the head keeps radius 30 and sits over that cell. A wider top row
    // allows a larger head, and on a grid two cells wide it also moves left of the body's centre,
    // which makes AnimalPath face left.
    if (t1 > t0 && shape.width() == 2) {  // a full square: a big animal looking left
        headX = 62;
        headR = 34;
    } else if (t1 > t0) {
        headR = 36;
    }
    return {(left + right) / 2, bodyY, rx, 30, headX, 70, headR};
}

// A generic four-legged animal: body, legs, neck, head with ears and a tail, as one path.
void AnimalPath(Brush& brush, const Pose& p) {
    // Only builds the path; the caller fills it. Parts are sized from the body's and head's radii,
    // so the same code serves every pose.
    cairo_t* cr = brush.cairo();
    // The head's side decides the direction, and a head exactly above the body faces left. The
    // sign in `toward` then mirrors neck, snout and tail.
    const bool facingLeft = p.headX <= p.bodyX;
    const double toward = facingLeft ? -1.0 : 1.0;
    cairo_new_path(cr);
    const auto ellipse = [&brush](double x, double y, double rx, double ry) {
        brush.AddEllipse(x, y, rx, ry);
    };
    ellipse(p.bodyX, p.bodyY, p.bodyRx, p.bodyRy);
    // Legs.
    const double legH = p.bodyRy * 1.1;
    // The floor of 6 keeps legs visible on a flat body. A half-height of 15 already gives 6.3, so
    // it acts only below about 14.3.
    const double legW = std::max(6.0, p.bodyRy * 0.42);
    for (const double at : {-0.68, -0.28, 0.28, 0.68}) {
        const double x = p.bodyX + at * p.bodyRx - legW / 2;
        cairo_new_sub_path(cr);
        // Legs start at the body's centre line, hidden inside it, and end 1.5 half-heights lower:
        // 152 + 45 = 197 for a wide two-row animal, just inside the 200 of its cells.
        cairo_rectangle(cr, x, p.bodyY, legW, p.bodyRy * 0.4 + legH);
    }
    // The neck, from the front of the body up to the head.
    const double frontX = p.bodyX + toward * p.bodyRx * 0.62;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, frontX - p.headR * 0.55, p.bodyY);
    cairo_line_to(cr, p.headX - p.headR * 0.5, p.headY + p.headR * 0.3);
    cairo_line_to(cr, p.headX + p.headR * 0.5, p.headY + p.headR * 0.3);
    cairo_line_to(cr, frontX + p.headR * 0.55, p.bodyY);
    cairo_close_path(cr);
    ellipse(p.headX, p.headY, p.headR, p.headR * 0.9);
    // The snout, forward of the head.
    ellipse(p.headX + toward * p.headR * 0.75, p.headY + p.headR * 0.25, p.headR * 0.5, p.headR * 0.38);
    // Two round ears.
    for (const double side : {-0.55, 0.5})
        ellipse(p.headX + side * p.headR, p.headY - p.headR * 0.85, p.headR * 0.3, p.headR * 0.34);
    // A short tail curling up at the back.
    const double backX = p.bodyX - toward * p.bodyRx;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, backX + toward * 4, p.bodyY - p.bodyRy * 0.3);
    cairo_curve_to(cr, backX - toward * p.bodyRy * 0.8, p.bodyY - p.bodyRy * 0.4, backX - toward * p.bodyRy,
                   p.bodyY - p.bodyRy * 1.3, backX - toward * p.bodyRy * 0.5, p.bodyY - p.bodyRy * 1.5);
    cairo_line_to(cr, backX - toward * p.bodyRy * 0.2, p.bodyY - p.bodyRy * 1.2);
    cairo_curve_to(cr, backX - toward * p.bodyRy * 0.4, p.bodyY - p.bodyRy * 0.8, backX,
                   p.bodyY - p.bodyRy * 0.6, backX + toward * 4, p.bodyY + p.bodyRy * 0.1);
    cairo_close_path(cr);
}

// The silhouette as a mask: the species' own where a painter serves it, else the generic one.
// The animal inside, as a mask: the zoo's own picture of its species where the name says which,
// else a generic four-legged one.
cairo_pattern_t* SilhouetteMask(Brush& brush, const Shape& shape, std::string_view species) {
    // Returns a pattern the caller owns and has to destroy. Only its alpha counts when it is used
    // as a mask, so the colours of a species' picture don't show.
    cairo_t* cr = brush.cairo();
    const std::size_t dash = species.find('-');
    const int stg = dash == std::string_view::npos ? -1 : LeadingNumber(species.substr(0, dash), -1);
    const int nam = dash == std::string_view::npos ? -1 : LeadingNumber(species.substr(dash + 1), -1);
    // Drawing is redirected into a temporary group until the pop, so nothing lands on the ice yet.
    cairo_push_group(cr);
    const double inset = 6;
    if (!animals::Paint(cr, stg, nam, inset, inset, shape.width() * kCell - 2 * inset,
                        shape.height() * kCell - 2 * inset)) {
        AnimalPath(brush, PoseFor(shape));
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
    }
    return cairo_pop_group(cr);
}

// The order matters: back and body of the ice, then the animal, then the gloss, so that the animal
// appears to lie inside. The ice is plain whatever the animal's kind; `kind` only selects the
// tint.
void PaintWhole(Brush& brush, int kind, const Shape& shape, std::string_view species) {
    cairo_t* cr = brush.cairo();
    const IceLook& ice = LookOfKind(1);
    for (int row = 0; row < shape.height(); ++row)
        for (int column = 0; column < shape.width(); ++column)
            if (shape.occupied(column, row)) {
                PaintBack(brush, ice, column * kCell, row * kCell, kCell);
                PaintBlock(brush, ice, column * kCell, row * kCell, kCell, false);
            }
    // The animal inside: a soft halo, then the body, clipped to the occupied cells.
    cairo_save(cr);
    // The clip is the union of the occupied cells, each drawn in by 5 units, which keeps the
    // animal off the cells' edges and out of empty cells.
    cairo_new_path(cr);
    for (int row = 0; row < shape.height(); ++row)
        for (int column = 0; column < shape.width(); ++column)
            if (shape.occupied(column, row))
                cairo_rectangle(cr, column * kCell + 5, row * kCell + 5, kCell - 10, kCell - 10);
    cairo_clip(cr);
    // Kind 110 takes tint 0, 120 tint 1 and so on, wrapping round at the end of the table. Kinds
    // below 110 also take tint 0.
    const std::size_t hue =
        static_cast<std::size_t>(std::max(0, (kind - 110) / 10)) % palette::kAnimalTints.size();
    const Rgb tint = Mix(palette::kAnimalTints[hue], palette::kIceDeep, 0.3);
    cairo_pattern_t* mask = SilhouetteMask(brush, shape, species);
    const Rgb halo = Lighter(tint, 0.3);
    // Four faint copies, shifted 3 units each way, leave a fringe around the body. Where all four
    // overlap they cover 1 - 0.78^4, about 63 percent.
    for (const auto& [dx, dy] : {std::pair{-3.0, 0.0}, {3.0, 0.0}, {0.0, -3.0}, {0.0, 3.0}}) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_set_source_rgba(cr, halo.r, halo.g, halo.b, 0.22);
        cairo_mask(cr, mask);
        cairo_restore(cr);
    }
    // At 0.78 the body still lets some of the ice and halo through.
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, 0.78);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
    for (int row = 0; row < shape.height(); ++row)
        for (int column = 0; column < shape.width(); ++column)
            if (shape.occupied(column, row)) PaintGloss(brush, column * kCell, row * kCell, kCell);
}

}  // namespace

// The dash in the second field marks a cell picture, as in "Zoo/110-2/10.11/1-1/0-3".
std::string AnimalCellName(int kind, int part, std::string_view shape, int column, int row, Species species) {
    return fmt::format("Zoo/{}-{}/{}/{}-{}/{}-{}", kind, part, shape, column, row, species.stg, species.nam);
}

// The "all" stands in the cell's place, so the species is the same numbered field in both kinds of
// name.
std::string AnimalBlockName(int kind, std::string_view shape, Species species) {
    return fmt::format("Zoo/{}/{}/all/{}-{}", kind, shape, species.stg, species.nam);
}

void PaintAnimal(const engine::PaintRequest& request) {
    Brush brush(request);
    const std::string_view id = NamePart(request.name, 1);
    const std::size_t dash = id.find('-');
    const int kind = LeadingNumber(id.substr(0, dash), 110);
    const Shape shape = ParseShape(NamePart(request.name, 2));
    const std::string_view cell = NamePart(request.name, 3);
    if (dash == std::string_view::npos || cell == "all" || cell.empty()) {
        brush.Design(shape.width() * kCell, shape.height() * kCell);
        PaintWhole(brush, kind, shape, NamePart(request.name, 4));
        return;
    }
    // "1-0" is column 1, row 0; without a dash the row is 0.
    const std::size_t split = cell.find('-');
    const int column = LeadingNumber(cell.substr(0, split), 0);
    const int row = split == std::string_view::npos ? 0 : LeadingNumber(cell.substr(split + 1), 0);
    brush.Design(kCell, kCell);
    cairo_t* cr = brush.cairo();
    // The clip is set before the shift, while the origin is still the picture's corner. Afterwards
    // column 1, row 1 moves the drawing by (-100, -100), bringing that cell into the window.
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    cairo_translate(cr, -column * kCell, -row * kCell);
    PaintWhole(brush, kind, shape, NamePart(request.name, 4));
}

}  // namespace art::ice
