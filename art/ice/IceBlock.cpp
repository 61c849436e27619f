/*
 * Draws ice as separate layers and pieces: the back, the block, its gloss, burst shards and
 * cracks. LookOfKind turns a block kind into colours and marks, and the painters place their
 * shapes in a square of any position and size, mostly through unit coordinates. To put something
 * inside the ice, a caller paints the back, the block without gloss, the content and then the
 * gloss. The helpers share cairo's single current path, so many of them clear it before or after
 * drawing.
 */
#include "art/ice/IceBlock.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace art::ice {

namespace {

using palette::kFrost;
using palette::kWhite;

// A point of the unit square mapped into the block's square.
struct Square {
    // With x 100, y 0 and size 100, the point (0.5, 0.02) becomes (150, 2). Values outside 0 to 1
    // are not clamped and land outside the square.
    double x;
    double y;
    double size;
    std::pair<double, double> operator()(double u, double v) const { return {x + u * size, y + v * size}; }
};

void MoveTo(cairo_t* cr, std::pair<double, double> p) {
    cairo_move_to(cr, p.first, p.second);
}
void LineTo(cairo_t* cr, std::pair<double, double> p) {
    cairo_line_to(cr, p.first, p.second);
}

// A small six-armed frost crystal.
void Crystal(Brush& brush, double cx, double cy, double radius, double alpha) {
    // Arms stand 60 degrees apart, starting at 30. The lines are gathered into one path and
    // stroked once at the end.
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    for (int arm = 0; arm < 6; ++arm) {
        const double a = std::numbers::pi / 3.0 * arm + std::numbers::pi / 6.0;
        const double ex = cx + std::cos(a) * radius;
        const double ey = cy + std::sin(a) * radius;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        // Two short barbs halfway out.
        const double mx = cx + std::cos(a) * radius * 0.55;
        // A barb leaves the arm at 0.8 radians, about 46 degrees, and ends about 0.79 of the way
        // along it, so the arm's tip stays the farthest point.
        const double my = cy + std::sin(a) * radius * 0.55;
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + std::cos(a + side * 0.8) * radius * 0.35,
                          my + std::sin(a + side * 0.8) * radius * 0.35);
        }
    }
    brush.Outline(0.5, WithAlpha(kFrost, alpha));
}

// A feathery frost fern growing from a corner of the block.
void Fern(Brush& brush, Square at, double u, double v, double du, double dv, double alpha) {
    // (u, v) is the root and (du, dv) the stem, both in unit coordinates. A negative du or dv
    // makes the fern grow left or up.
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    MoveTo(cr, at(u, v));
    LineTo(cr, at(u + du, v + dv));
    for (int i = 1; i <= 3; ++i) {
        // Pairs of side branches leave at a quarter, half and three quarters of the stem. Their
        // length factor falls from about 0.079 to 0.056, so the fern narrows towards its tip.
        const double t = i / 4.0;
        const double bu = u + du * t;
        const double bv = v + dv * t;
        const double len = 0.09 * (1.0 - t * 0.5);
        MoveTo(cr, at(bu, bv));
        LineTo(cr, at(bu + dv * len * 4.0 + du * len * 2.0, bv + du * len * 4.0 + dv * len * 2.0));
        MoveTo(cr, at(bu, bv));
        LineTo(cr, at(bu - dv * len * 4.0 + du * len * 2.0, bv - du * len * 4.0 + dv * len * 2.0));
    }
    brush.Outline(0.55, WithAlpha(kFrost, alpha));
}

// Levels add up: 1 gives one crystal, 2 gives two and a fern, 3 gives four and two ferns. Zero or
// less draws nothing, and anything above 3 looks like 3.
void FrostMarks(Brush& brush, Square at, int frost) {
    if (frost <= 0) return;
    const double s = at.size;
    Crystal(brush, at.x + 0.7 * s, at.y + 0.66 * s, 0.11 * s, 0.75);
    if (frost >= 2) {
        Crystal(brush, at.x + 0.34 * s, at.y + 0.74 * s, 0.07 * s, 0.65);
        Fern(brush, at, 0.9, 0.12, -0.28, 0.22, 0.7);
    }
    if (frost >= 3) {
        Crystal(brush, at.x + 0.62 * s, at.y + 0.3 * s, 0.08 * s, 0.7);
        Fern(brush, at, 0.1, 0.9, 0.3, -0.26, 0.7);
        Crystal(brush, at.x + 0.22 * s, at.y + 0.46 * s, 0.05 * s, 0.6);
    }
}

// Unbreakable ice: chiselled speckles, a rivet in each corner and a padlock in the middle.
void StoneMarks(Brush& brush, Square at) {
    const double s = at.size;
    cairo_t* cr = brush.cairo();
    // Centre and radius of each speckle, as fractions of the block's size.
    constexpr std::array<std::array<double, 3>, 6> kSpeckles{{{0.28, 0.3, 0.03},
                                                              {0.72, 0.26, 0.025},
                                                              {0.8, 0.55, 0.035},
                                                              {0.22, 0.68, 0.03},
                                                              {0.55, 0.8, 0.025},
                                                              {0.4, 0.18, 0.02}}};
    for (const auto& [u, v, r] : kSpeckles) {
        brush.Circle(at.x + u * s, at.y + v * s, r * s);
        brush.Fill(WithAlpha(palette::kStoneDeep, 0.55));
        // Clearing the path keeps the next circle independent of whatever the fill leaves behind.
        cairo_new_path(cr);
    }
    for (const auto& [u, v] :
         std::array<std::pair<double, double>, 4>{{{0.18, 0.18}, {0.82, 0.18}, {0.18, 0.82}, {0.82, 0.82}}}) {
        brush.Circle(at.x + u * s, at.y + v * s, 0.055 * s);
        brush.Shade(palette::kIron, 0.35);
        brush.Outline(0.55);
    }
    // The padlock: a shackle over a rounded body with a keyhole.
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. It is stroked
    // twice, wide in ink and then narrow in iron, which leaves a dark rim on both sides of the
    // metal.
    cairo_arc(cr, at.x + 0.5 * s, at.y + 0.46 * s, 0.12 * s, std::numbers::pi, 2.0 * std::numbers::pi);
    brush.Outline(2.2, palette::kInk);
    cairo_new_path(cr);
    cairo_arc(cr, at.x + 0.5 * s, at.y + 0.46 * s, 0.12 * s, std::numbers::pi, 2.0 * std::numbers::pi);
    brush.Outline(1.0, palette::kIron);
    // The body starts at 0.44, above the shackle's ends at 0.46, and is painted later, so it
    // covers them.
    brush.RoundedRect(at.x + 0.32 * s, at.y + 0.44 * s, 0.36 * s, 0.28 * s, 0.06 * s);
    brush.Body(palette::kGoldDeep, 0.25);
    brush.Circle(at.x + 0.5 * s, at.y + 0.55 * s, 0.04 * s);
    brush.Fill(palette::kInk);
    cairo_new_path(cr);
    // The slot widens from 0.03 to 0.06 and overlaps the round hole above it, so the two read as
    // one keyhole.
    brush.Polygon({at(0.485, 0.56), at(0.515, 0.56), at(0.53, 0.66), at(0.47, 0.66)});
    brush.Fill(palette::kInk);
    cairo_new_path(cr);
}

// Strokes a rounded frame 0.11 of the size inside the block. The diagonal gradient runs from white
// at the upper left to dark at the lower right, as if lit from above left.
void InnerBevel(Brush& brush, Square at, double radius) {
    const double s = at.size;
    cairo_t* cr = brush.cairo();
    brush.RoundedRect(at.x + 0.11 * s, at.y + 0.11 * s, 0.78 * s, 0.78 * s, radius * 0.7);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(at.x, at.y, at.x + s, at.y + s);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, palette::kNight.r, palette::kNight.g, palette::kNight.b,
                                      0.3);
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, brush.line() * 0.7);
    cairo_stroke(cr);
    // The context holds its own reference to the source, so this releases only the local one.
    cairo_pattern_destroy(bevel);
}

}  // namespace

// The looks are static, so the returned reference stays valid after the call. The hard, harder and
// hardest looks form a chain: the bottom colour of one is the top colour of the next.
const IceLook& LookOfKind(int kind) {
    static const IceLook kPlain{Lighter(palette::kIceLight, 0.2), palette::kIce, 0, false};
    static const IceLook kHard{palette::kIce, palette::kIceHard, 1, false};
    static const IceLook kHarder{palette::kIceHard, palette::kIceHarder, 2, false};
    static const IceLook kHardest{palette::kIceHarder, palette::kIceAbyss, 3, false};
    static const IceLook kStone{Lighter(palette::kIceStone, 0.2), palette::kStoneDeep, 0, true};
    switch (kind) {
        case 2:
            return kHard;
        case 3:
            return kHarder;
        case 4:
            return kStone;
        case 9:
            return kHardest;
        default:
            return kPlain;
    }
}

// Uses the same inset and corner radius as PaintBlock, so the block painted afterwards in the same
// square lies exactly over it.
void PaintBack(Brush& brush, const IceLook& look, double x, double y, double size) {
    brush.RoundedRect(x + size * 0.03, y + size * 0.03, size * 0.94, size * 0.94, size * 0.16);
    brush.Gradient(WithAlpha(Darker(look.top, 0.3), 0.7), WithAlpha(Darker(look.bottom, 0.45), 0.85));
    cairo_new_path(brush.cairo());
}

// The wide streak fades from 0.8 at its top to 0.05 at its foot; the narrow one beside it has an
// even 0.45. Both are white and ignore the look, so a caller has to leave them out for stone, as
// PaintBlock does.
void PaintGloss(Brush& brush, double x, double y, double size) {
    const Square at{x, y, size};
    cairo_t* cr = brush.cairo();
    brush.Polygon({at(0.2, 0.1), at(0.4, 0.1), at(0.14, 0.6), at(0.08, 0.48)});
    cairo_pattern_t* streak = cairo_pattern_create_linear(at(0.3, 0.1).first, at(0.3, 0.1).second,
                                                          at(0.1, 0.6).first, at(0.1, 0.6).second);
    cairo_pattern_add_color_stop_rgba(streak, 0.0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(streak, 1.0, 1, 1, 1, 0.05);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);
    brush.Polygon({at(0.47, 0.1), at(0.54, 0.1), at(0.3, 0.5), at(0.27, 0.44)});
    brush.Fill(WithAlpha(kWhite, 0.45));
    cairo_new_path(cr);
}

void PaintBlock(Brush& brush, const IceLook& look, double x, double y, double size, bool gloss) {
    const Square at{x, y, size};
    cairo_t* cr = brush.cairo();
    const double radius = size * 0.16;
    // Opaque, as if seen against the dark behind it (a see-through block would cost every frame a
    // blend of each of its pixels); the depth is in the gradient, the edge, the bevel and the gloss.
    const double behind = look.stone ? 0.0 : 0.1;
    brush.RoundedRect(x + size * 0.03, y + size * 0.03, size * 0.94, size * 0.94, radius);
    brush.Gradient(Mix(look.top, palette::kNight, behind * 0.5), Mix(look.bottom, palette::kNight, behind));
    {
        // The clip lasts only for this scope. Leaving it before the outline is stroked lets the
        // line keep its full width instead of losing its outer half.
        Brush::Saved inside(cr);
        cairo_clip_preserve(cr);
        // The edge and the marks below replace the current path, so the block's contour is copied
        // here and put back at the end of the scope. Cairo's save and restore don't cover the
        // path, so the contour is still there for the outline. The copy has to be destroyed by
        // hand.
        cairo_path_t* outline = cairo_copy_path(cr);
        // The darker lower edge, where the ice is thickest.
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y + size * 0.74, size, size * 0.26);
        // Starting from zero alpha avoids a visible line at 0.74. At size 100 the body ends at y
        // 97, where the shade has reached about 0.66.
        cairo_pattern_t* edge = cairo_pattern_create_linear(0, y + size * 0.74, 0, y + size);
        const Rgb deep = Darker(look.bottom, 0.45);
        cairo_pattern_add_color_stop_rgba(edge, 0.0, deep.r, deep.g, deep.b, 0.0);
        cairo_pattern_add_color_stop_rgba(edge, 1.0, deep.r, deep.g, deep.b, 0.75);
        cairo_set_source(cr, edge);
        cairo_fill(cr);
        cairo_pattern_destroy(edge);
        // A soft light inside the upper left.
        brush.Highlight(x + size * 0.34, y + size * 0.3, size * 0.34, size * 0.26, look.stone ? 0.25 : 0.35);
        // Stone takes its own marks and ignores the frost level.
        if (look.stone)
            StoneMarks(brush, at);
        else
            FrostMarks(brush, at, look.frost);
        cairo_new_path(cr);
        cairo_append_path(cr, outline);
        cairo_path_destroy(outline);
    }
    brush.Outline(0.85);
    InnerBevel(brush, at, radius);
    // Stone gets no gloss even when the caller asks for it.
    if (gloss && !look.stone) PaintGloss(brush, x, y, size);
}

// The piece number wraps into 0 to 4, negatives included: -1 becomes 4 and 5 becomes 0. The look
// supplies only the colours; the outline depends on the piece alone.
void PaintShard(Brush& brush, const IceLook& look, int piece, double x, double y, double size) {
    const Square at{x, y, size};
    // Five different splinters, each with a sharp point.
    switch (((piece % 5) + 5) % 5) {
        case 0:
            brush.Polygon({at(0.2, 0.15), at(0.78, 0.3), at(0.62, 0.85), at(0.3, 0.7)});
            break;
        case 1:
            brush.Polygon({at(0.5, 0.08), at(0.86, 0.6), at(0.46, 0.9), at(0.16, 0.52)});
            break;
        case 2:
            brush.Polygon({at(0.12, 0.3), at(0.9, 0.18), at(0.7, 0.58), at(0.36, 0.82)});
            break;
        case 3:
            brush.Polygon({at(0.3, 0.1), at(0.7, 0.2), at(0.84, 0.78), at(0.18, 0.86), at(0.26, 0.44)});
            break;
        default:
            brush.Polygon({at(0.16, 0.2), at(0.84, 0.36), at(0.4, 0.88)});
            break;
    }
    cairo_t* cr = brush.cairo();
    brush.Gradient(WithAlpha(Lighter(look.top, 0.2), 0.95), WithAlpha(look.bottom, 0.95));
    brush.Outline(0.8);
    // A white glint along one edge.
    cairo_new_path(cr);
    MoveTo(cr, at(0.32, 0.3));
    LineTo(cr, at(0.5, 0.34));
    brush.Outline(0.9, WithAlpha(kWhite, 0.85));
}

// Cracks add up, so a higher count keeps the earlier ones in place and the damage seems to grow.
// Zero or less draws nothing, and counts above 3 draw three.
void PaintCracks(Brush& brush, int cracks, double x, double y, double size) {
    const Square at{x, y, size};
    cairo_t* cr = brush.cairo();
    // Each crack: a zigzag from the top edge and the branch it throws off, as points of the unit square.
    using Path = std::vector<std::pair<double, double>>;
    struct Crack {
        Path trunk;
        Path branch;
    };
    // The first two branches start on a point of their own trunk. The third starts at (0.48,
    // 0.62), the end of the first trunk, which is already drawn by then; moving that end means
    // moving this start too.
    const std::array<Crack, 3> kCracks{{
        {{{0.5, 0.02}, {0.46, 0.24}, {0.56, 0.4}, {0.48, 0.62}}, {{0.56, 0.4}, {0.72, 0.5}, {0.78, 0.66}}},
        {{{0.3, 0.02}, {0.34, 0.2}, {0.22, 0.38}, {0.26, 0.56}}, {{0.34, 0.2}, {0.16, 0.28}}},
        {{{0.72, 0.02}, {0.66, 0.2}, {0.78, 0.34}, {0.7, 0.52}, {0.8, 0.76}},
         {{0.48, 0.62}, {0.4, 0.8}, {0.46, 0.94}}},
    }};
    // Strokes one open line, shifted by (dx, dy) in design units rather than in unit coordinates.
    const auto stroke = [&](const Path& path, double weight, Rgb ink, double dx, double dy) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < path.size(); ++i) {
            const auto [px, py] = at(path[i].first, path[i].second);
            if (i == 0)
                cairo_move_to(cr, px + dx, py + dy);
            else
                cairo_line_to(cr, px + dx, py + dy);
        }
        brush.Outline(weight, ink);
    };
    // The thin white copy lies 2 percent of the size to the right and below the dark line, 2 units
    // at size 100, which gives the crack a lit edge.
    const double glint = size * 0.02;
    for (int i = 0; i < cracks && i < static_cast<int>(kCracks.size()); ++i) {
        const Crack& crack = kCracks[static_cast<std::size_t>(i)];
        for (const Path* path : {&crack.trunk, &crack.branch}) {
            // The trunk is heavier than its branch.
            stroke(*path, path == &crack.trunk ? 1.6 : 1.1, palette::kNight, 0, 0);
            stroke(*path, 0.5, WithAlpha(kWhite, 0.9), glint, glint);
        }
    }
}

}  // namespace art::ice
