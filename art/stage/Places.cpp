/*
 * Paints the stage's scenery: an area's background strips, the rope and its icon, the truck and
 * the road. Each Paint function builds its own Brush from the request, sets a design box and
 * layers shapes from back to front, so the painters keep no state between them. PaintBackground
 * reads the area and the kind of strip from the request's name and hands over to Sky, which calls
 * Hills twice, or to Cave.
 */
#include "art/stage/Places.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Brush.h"

namespace art::stage {

using namespace palette;

namespace {

// The design box of a background strip. Sky and Cave also use fixed coordinates that fit these
// values, such as the snow's edge at 262 + 38 = 300, so a new size means changing those too.
constexpr double kWidth = 640.0;
constexpr double kHeight = 300.0;

// A row of soft rounded hills along the bottom of the strip.
void Hills(Brush& brush, double base, double height, double phase, Rgb colour) {
    // The outline starts and ends at the strip's lower corners, which makes the area under the
    // crest a closed shape to fill.
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kHeight);
    for (int i = 0; i <= 64; ++i) {
        const double x = kWidth * i / 64.0;
        // The two factors range over 0.2 to 1 and 0.4 to 1, so the crest stays between 0.08 and 1
        // times `height` above `base`. With 200 and 85 that is a y from 115 to about 193.
        const double y = base - height * (0.6 + 0.4 * std::sin(x / 90.0 + phase)) *
                                    (0.7 + 0.3 * std::sin(x / 37.0 + phase * 2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
    brush.Gradient(Lighter(colour, 0.3), colour);
    cairo_new_path(cr);
}

void Sky(Brush& brush, const AreaColours& area, int index) {
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    brush.Gradient(area.skyTop, area.skyLow);
    cairo_new_path(cr);
    // `index` is the area number as clamped by PaintBackground; 3 is the one area with a night sky
    // in place of sun and clouds.
    if (index == 3) {  // the aurora's ribbons over the night
        for (int band = 0; band < 2; ++band) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 70 + band * 40);
            for (int i = 1; i <= 32; ++i) {
                const double x = kWidth * i / 32.0;
                cairo_line_to(cr, x, 70 + band * 40 + 24 * std::sin(x / 70.0 + band));
            }
            // The second ribbon is thinner and fainter than the first: width 6 against 10, opacity
            // 0.30 against 0.45.
            brush.Outline(10 - band * 4, WithAlpha(kAurora, 0.45 - band * 0.15));
        }
        constexpr std::array<std::array<double, 2>, 9> kStars{{{40, 30},
                                                               {120, 60},
                                                               {210, 20},
                                                               {300, 48},
                                                               {380, 18},
                                                               {450, 64},
                                                               {520, 26},
                                                               {600, 50},
                                                               {260, 100}}};
        for (const auto& [x, y] : kStars) {
            brush.Circle(x, y, 2);
            brush.Fill(WithAlpha(kWhite, 0.85));
            cairo_new_path(cr);
        }
    } else {
        // Area 2 has its glow low on the right. Its centre at y = 200 is below the far hills'
        // crest, so the hills painted afterwards cover its lower part.
        brush.Highlight(index == 2 ? 480 : 120, index == 2 ? 200 : 60, 110, 70, 0.45);  // the sun's glow
        // A few soft clouds.
        for (const auto& [x, y, r] :
             std::array<std::array<double, 3>, 3>{{{150, 70, 30}, {420, 50, 24}, {560, 110, 20}}}) {
            // The three ellipses form one path with a single fill, so the translucent white does
            // not build up where they overlap.
            brush.Ellipse(x, y, r * 2, r * 0.7);
            brush.AddEllipse(x - r * 0.8, y + 4, r, r * 0.6);
            brush.AddEllipse(x + r * 0.9, y + 5, r * 1.1, r * 0.55);
            brush.Fill(WithAlpha(kWhite, 0.6));
            cairo_new_path(cr);
        }
    }
    // The far row goes first and takes on some of the sky's colour, which sets it back behind the
    // near row. The phases depend on `index`, so the areas differ in their skyline.
    Hills(brush, 200, 85, 0.3 * index, Mix(area.hills, area.skyTop, 0.35));
    Hills(brush, 238, 62, 1.7 + index, area.hills);
    // The snow's edge where the shaft begins.
    cairo_rectangle(cr, 0, 262, kWidth, 38);
    brush.Gradient(kSnow, Mix(kSnow, area.hills, 0.6));
    cairo_new_path(cr);
}

// The cave wall: the area's deep colour, lighter in the middle, with faint strata (a) or ice
// crystals (b); both strips end in the same colour at top and bottom, so they meet without a seam.
void Cave(Brush& brush, const AreaColours& area, bool crystals) {
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, kHeight);
    const Rgb edge = area.cave;
    const Rgb middle = Lighter(area.cave, 0.12);
    cairo_pattern_add_color_stop_rgb(wall, 0.0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(wall, 0.5, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(wall, 1.0, edge.r, edge.g, edge.b);
    // The context holds its own reference to the pattern, so the one from the create call is
    // released after the fill; without that the pattern would leak on each paint.
    cairo_set_source(cr, wall);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
    const Rgb mark = WithAlpha(Lighter(area.cave, 0.35), 0.35);
    if (!crystals) {
        // The lines swing from 6 above to 8 below their height, so they stay between y = 64 and
        // 233, away from the edges where strips meet.
        for (const double y : {70.0, 150.0, 225.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y);
            for (int i = 1; i <= 16; ++i)
                cairo_line_to(cr, kWidth * i / 16.0, y + ((i % 2) ? 8 : -6));
            brush.Outline(2.0, mark);
        }
        return;
    }
    // Each entry is a centre and a half-height; the half-width is 0.45 of that. The first crystal
    // spans y from 72 to 108. The whole set lies between y = 30 and 252, clear of the strip's
    // edges.
    constexpr std::array<std::array<double, 3>, 7> kCrystals{{{60, 90, 18},
                                                              {170, 210, 14},
                                                              {290, 120, 20},
                                                              {390, 240, 12},
                                                              {470, 80, 16},
                                                              {580, 180, 18},
                                                              {230, 40, 10}}};
    for (const auto& [x, y, s] : kCrystals) {
        brush.Polygon({{x, y - s}, {x + s * 0.45, y}, {x, y + s}, {x - s * 0.45, y}});
        brush.Fill(mark);
        cairo_new_path(cr);
    }
}

}  // namespace

void PaintBackground(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(kWidth, kHeight);
    // Keeps the index within 0 to 3 whatever number the name carries, so a 7 paints area 3.
    // `kAreas` must therefore have at least four entries.
    const int area = std::clamp(LeadingNumber(NamePart(request.name, 1), 0), 0, 3);
    const AreaColours& colours = kAreas[static_cast<std::size_t>(area)];
    const std::string_view part = NamePart(request.name, 2);
    // A part other than "top" or "b", even a missing one, gives the cave with strata.
    if (part == "top")
        Sky(brush, colours, area);
    else
        Cave(brush, colours, part == "b");
}

void PaintRope(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(20, 100);
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 4, 0, 12, 100);
    brush.Shade(kRope, 0.3);
    cairo_new_path(cr);
    // The sides are two open lines and not an outlined rectangle, so no ink crosses the rope's
    // ends.
    cairo_move_to(cr, 4, 0);
    cairo_line_to(cr, 4, 100);
    cairo_move_to(cr, 16, 0);
    cairo_line_to(cr, 16, 100);
    brush.Outline(0.8);
    // The twist of the strands.
    cairo_new_path(cr);
    // The last strand starts at y = 98 and runs out of the box to 104, so the twist goes on to the
    // lower end.
    for (double y = -6; y < 100; y += 8) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, 16, y + 6);
    }
    brush.Outline(0.5, Darker(kRope, 0.35));
}

void PaintRopeIcon(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    cairo_t* cr = brush.cairo();
    // A coil of three turns and its loose end.
    for (const double r : {36.0, 26.0, 16.0}) {
        // The radii differ by 10 and the stroke is 11 wide, so neighbouring turns touch without a
        // gap.
        brush.Ellipse(46, 54, r, r * 0.78);
        brush.InkedStroke(kRope, 11);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 62);
    cairo_curve_to(cr, 92, 72, 90, 86, 80, 94);
    brush.InkedStroke(kRope, 11);
}

void PaintTruck(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(220, 120);
    cairo_t* cr = brush.cairo();
    brush.Shadow(112, 112, 100, 6, 0.3);
    // The flat bed with low sides, behind the cab.
    brush.RoundedRect(60, 40, 156, 24, 5);
    brush.Body(kWood, 0.25);
    brush.RoundedRect(56, 62, 162, 28, 6);
    brush.Body(Darker(kTruck, 0.2), 0.22);
    // The cab at the front (left), with its window and light.
    cairo_new_path(cr);
    // Comes after the bed because the two overlap between x = 56 and 66, where the cab has to be
    // in front.
    cairo_move_to(cr, 4, 90);
    cairo_line_to(cr, 4, 52);
    cairo_curve_to(cr, 4, 40, 12, 34, 22, 30);
    cairo_line_to(cr, 40, 12);
    cairo_line_to(cr, 66, 12);
    cairo_line_to(cr, 66, 90);
    cairo_close_path(cr);
    brush.Body(kTruck, 0.24);
    brush.Polygon({{28, 36}, {42, 20}, {58, 20}, {58, 40}, {30, 40}});
    brush.Gradient(Lighter(kIceLight, 0.3), kIce);
    brush.Outline(0.7);
    brush.Circle(10, 66, 4);
    brush.Fill(kHighlight);
    brush.Outline(0.5);
    for (const double x : {40.0, 176.0}) {
        // The wheels go last, over the lower edge of cab and bed, and reach down to y = 112, the
        // height of the shadow.
        brush.Circle(x, 96, 16);
        brush.Body(kTyre, 0.2);
        brush.Circle(x, 96, 7);
        brush.Body(kSteel, 0.2);
    }
}

void PaintRoad(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(640, 190);
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 0, 0, 640, 190);
    brush.Gradient(kSnow, Mix(kSnow, kIce, 0.5));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 110, 640, 60);
    brush.Gradient(Lighter(kRoad, 0.1), kRoad);
    cairo_new_path(cr);
    // Dashes of 40 with gaps of 40 repeat every 80 units, eight times across 640. The last ends at
    // 610, and the 30 left there plus the 10 at the start make one more full gap, so the rhythm
    // holds if strips stand side by side.
    for (double x = 10; x < 640; x += 80) {
        cairo_rectangle(cr, x, 137, 40, 6);
        brush.Fill(WithAlpha(kWhite, 0.8));
        cairo_new_path(cr);
    }
}

}  // namespace art::stage
