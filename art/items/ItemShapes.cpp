/*
 * Builds the items from layered paths, painted from back to front, so that later shapes hide the
 * joints and lower edges of earlier ones. All but the glint first enter a local square through
 * Brush::Within and then use fixed coordinates from 0 to 100, whatever size the caller asked for.
 * The glint works directly in the caller's coordinates, which lets the chest place it inside its
 * own square. The shapes keep no state beyond the brush.
 */
#include "art/items/ItemShapes.h"

namespace art::items {

using namespace palette;

void PaintCoin(Brush& brush, double x, double y, double size) {
    // The guard must live to the end of the function, as the coordinates below count inside the
    // square. With x 22 and size 56, as in the ice block, the local 50 lands at 22 + 28 = 50.
    const Brush::Saved within = brush.Within(x, y, size);
    // The coin's rim: this dark ellipse lies 6 lower than the bright face of the same size, so a
    // crescent of it stays visible below as the thickness.
    brush.Ellipse(50, 54, 44, 42);
    brush.Fill(kGoldDeep);
    brush.Outline();
    brush.Ellipse(50, 48, 44, 42);
    brush.Body(kGold, 0.18);
    brush.Ellipse(50, 48, 31, 29);
    brush.Shade(Darker(kGold, 0.08), -0.18);
    brush.Outline(0.6, kGoldDeep);
    brush.Polygon(
        {{50, 27}, {56, 41}, {71, 42}, {59, 51}, {63, 66}, {50, 58}, {37, 66}, {41, 51}, {29, 42}, {44, 41}});
    brush.Fill(Lighter(kGold, 0.45));
    brush.Outline(0.55, kGoldDeep);
}

void PaintGlint(Brush& brush, double cx, double cy, double r) {
    // The inner corners sit at 0.22 of the radius on both axes, which pinches the sides inwards.
    // For r = 9 they lie 1.98 from the centre, while the tips lie 9 away.
    const double t = r * 0.22;
    brush.Polygon({{cx, cy - r},
                   {cx + t, cy - t},
                   {cx + r, cy},
                   {cx + t, cy + t},
                   {cx, cy + r},
                   {cx - t, cy + t},
                   {cx - r, cy},
                   {cx - t, cy - t}});
    brush.Fill(kWhite);
    // The fill leaves its path in place, so it is dropped here lest the caller's next path be
    // joined to it.
    cairo_new_path(brush.cairo());
}

void PaintCoinBag(Brush& brush, double x, double y, double size) {
    const Brush::Saved within = brush.Within(x, y, size);
    cairo_t* cr = brush.cairo();
    brush.Shadow(54, 92, 34, 6, 0.3);
    // The coin peeking out behind the flaps.
    PaintCoin(brush, 37, 3, 26);
    // The sack: a pear shape, wide at the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 36);
    cairo_curve_to(cr, 12, 48, 8, 88, 30, 92);
    cairo_line_to(cr, 70, 92);
    cairo_curve_to(cr, 92, 88, 88, 48, 62, 36);
    cairo_close_path(cr);
    brush.Body(kSack, 0.26);
    // Its flaps above the tie, open in the middle where the coin sits in the mouth.
    brush.Polygon({{36, 36}, {25, 20}, {39, 27}, {50, 31}, {61, 27}, {75, 20}, {64, 36}});
    // The notch at (50, 31) lies below the coin's disc, which ends near y 28, so the flaps frame
    // the coin without covering it.
    brush.Body(Lighter(kSack, 0.1), 0.2);
    // The string.
    brush.RoundedRect(34, 32, 32, 8, 4);
    // The band spans y 32 to 40 and hides the seam at y 36, where the flaps meet the sack.
    brush.Body(kString, 0.2);
    // A gold coin mark on the sack.
    brush.Circle(50, 66, 13);
    brush.Body(kGold, 0.2);
    brush.Polygon({{50, 58},
                   {52.5, 63.5},
                   {58, 64},
                   {54, 67.5},
                   {55.5, 73},
                   {50, 70},
                   {44.5, 73},
                   {46, 67.5},
                   {42, 64},
                   {47.5, 63.5}});
    brush.Fill(Lighter(kGold, 0.5));
    cairo_new_path(cr);
}

void PaintRiceBall(Brush& brush, double x, double y, double size) {
    const Brush::Saved within = brush.Within(x, y, size);
    cairo_t* cr = brush.cairo();
    brush.Shadow(52, 90, 36, 6, 0.3);
    // A rounded triangle.
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 16);
    cairo_curve_to(cr, 47, 8, 53, 8, 58, 16);
    cairo_line_to(cr, 88, 70);
    cairo_curve_to(cr, 93, 82, 86, 88, 76, 88);
    cairo_line_to(cr, 24, 88);
    cairo_curve_to(cr, 14, 88, 7, 82, 12, 70);
    cairo_close_path(cr);
    // The outline is needed again for the clip and for the last stroke, so it is copied before
    // painting. The copy belongs to this function and must be freed with cairo_path_destroy.
    cairo_path_t* ball = cairo_copy_path(cr);
    brush.Body(kRice, 0.12);
    // The seaweed band across its lower part.
    {
        // The clip has to end with this block, or it would also cut the ball's final outline. It
        // trims the band, which runs to y 96, at the ball's lower edge at y 88.
        const Brush::Saved clip = brush.Save();
        cairo_new_path(cr);
        cairo_append_path(cr, ball);
        cairo_clip(cr);
        brush.RoundedRect(34, 56, 32, 40, 4);
        brush.Shade(kSeaweed, 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 38, 62);
        cairo_line_to(cr, 38, 84);
        brush.Outline(0.5, WithAlpha(Lighter(kSeaweed, 0.4), 0.8));
    }
    brush.RoundedRect(34, 56, 32, 40, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 57);
    cairo_line_to(cr, 34, 88);
    cairo_move_to(cr, 66, 57);
    cairo_line_to(cr, 66, 88);
    brush.Outline(0.8);
    cairo_new_path(cr);
    // The ball's outline is inked again because the band was painted over it. Appending copies the
    // points into the context, so the saved path can be freed before the stroke.
    cairo_append_path(cr, ball);
    cairo_path_destroy(ball);
    brush.Outline();
}

void PaintChest(Brush& brush, double x, double y, double size) {
    const Brush::Saved within = brush.Within(x, y, size);
    cairo_t* cr = brush.cairo();
    brush.Shadow(54, 92, 42, 6, 0.32);
    // The body and the rounded lid.
    brush.RoundedRect(10, 46, 80, 44, 6);
    brush.Body(kWood, 0.25);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 48);
    cairo_line_to(cr, 8, 34);
    // The control points at y 14 only pull the curve; the lid's crown itself reaches y 19.
    cairo_curve_to(cr, 8, 14, 92, 14, 92, 34);
    cairo_line_to(cr, 92, 48);
    cairo_close_path(cr);
    brush.Body(Lighter(kWood, 0.1), 0.25);
    // Planks.
    cairo_new_path(cr);
    for (const double py : {60.0, 74.0}) {
        cairo_move_to(cr, 14, py);
        cairo_line_to(cr, 86, py);
    }
    brush.Outline(0.45, kWoodDeep);
    // Gold trim: the corner bands and the lid's rim.
    for (const double bx : {12.0, 78.0}) {
        brush.RoundedRect(bx, 22, 10, 68, 3);
        brush.Body(kGold, 0.2);
    }
    brush.RoundedRect(6, 44, 88, 8, 3);
    brush.Body(kGold, 0.2);
    // The lock plate with its keyhole.
    brush.RoundedRect(41, 42, 18, 22, 4);
    brush.Body(kGold, 0.2);
    brush.Circle(50, 51, 3);
    brush.Fill(kInk);
    brush.Polygon({{48.5, 52}, {51.5, 52}, {52.5, 59}, {47.5, 59}});
    brush.Fill(kInk);
    cairo_new_path(cr);
    PaintGlint(brush, 76, 18, 9);
    PaintGlint(brush, 24, 30, 5);
}

}  // namespace art::items
