#include "art/items/Capsule.h"

#include <array>
#include <numbers>

#include "art/people/PersonPainter.h"

namespace art::items {

using namespace palette;

namespace {

// A person asleep under a blanket, seen through the window: their sleeping face on a pillow at
// the left, the blanket over the rest.
void Sleeper(Brush& brush, double top) {
    brush.RoundedRect(40, top + 6, 22, 30, 8);  // the pillow
    brush.Body(kSnow, 0.12);
    brush.RoundedRect(74, top + 10, 86, 28, 12);  // the blanket over the body
    brush.Body(Hex(0x9CC8F0), 0.2);
    const Brush::Saved face = brush.Within(40, top - 4, 44);
    people::PaintSleepingRescued(brush, 0);
}

// Frost creeping over the pod from its ends and over the window's corners.
void Frost(Brush& brush, double top, double height) {
    for (const auto& [x, y, rx, ry] : std::array<std::array<double, 4>, 5>{{{18, top + 10, 12, 7},
                                                                            {182, top + height - 12, 12, 8},
                                                                            {44, top + 18, 10, 6},
                                                                            {158, top + height - 24, 9, 6},
                                                                            {100, top + 4, 16, 4}}}) {
        brush.Ellipse(x, y, rx, ry);
        brush.Fill(WithAlpha(kFrost, 0.75));
        cairo_new_path(brush.cairo());
    }
    for (const auto& [x, y, r] : std::array<std::array<double, 3>, 3>{
             {{26, top + 26, 4}, {172, top + 18, 5}, {140, top + height - 10, 3.5}}}) {
        brush.Star(x, y, r, r * 0.3, 6);
        brush.Fill(WithAlpha(kWhite, 0.9));
        cairo_new_path(brush.cairo());
    }
}

// "z z" rising from the sleeper.
void Snore(Brush& brush, double x, double y, double size) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x + size, y + size);
    brush.Outline(0.7, kNight);
}

void PodShell(Brush& brush, double top, double height) {
    brush.RoundedRect(6, top, 188, height, height * 0.45);
    brush.Body(kPod, 0.24);
}

void Window(Brush& brush, double top) {
    brush.RoundedRect(34, top, 132, 46, 20);
    brush.Fill(Darker(kPodDeep, 0.2));
    brush.Outline(0.8);
    brush.RoundedRect(38, top + 4, 124, 38, 17);
    brush.Gradient(Lighter(kGlass, 0.2), Hex(0x9FD8F2, 0.9));
}

}  // namespace

void PaintPod(Brush& brush) {
    cairo_t* cr = brush.cairo();
    brush.Shadow(104, 92, 90, 8, 0.3);
    PodShell(brush, 12, 78);
    Window(brush, 26);
    {
        const Brush::Saved inside = brush.Save();
        brush.RoundedRect(38, 30, 124, 38, 17);
        cairo_clip(cr);
        Sleeper(brush, 30);
    }
    Snore(brush, 148, 30, 7);
    Snore(brush, 158, 20, 5);
    // Gloss over the glass, the seam where the pod splits and the green life light.
    brush.Polygon({{56, 32}, {76, 32}, {62, 62}, {48, 62}});
    brush.Fill(WithAlpha(kWhite, 0.45));
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 14);
    cairo_line_to(cr, 100, 26);
    cairo_move_to(cr, 100, 72);
    cairo_line_to(cr, 100, 88);
    brush.Outline(0.8, kPodDeep);
    brush.Circle(176, 70, 6);
    brush.Fill(kLifeLight);
    brush.Outline(0.6);
    brush.Circle(24, 70, 4);
    brush.Body(kIron, 0.3);
    Frost(brush, 12, 78);
}

void PaintOpenPod(Brush& brush) {
    cairo_t* cr = brush.cairo();
    brush.Shadow(104, 142, 90, 8, 0.3);
    // The lid, swung up and back on its hinge at the left.
    {
        const Brush::Saved turned = brush.Save();
        cairo_translate(cr, 14, 84);
        cairo_rotate(cr, -0.5);
        cairo_translate(cr, -14, -84);
        brush.RoundedRect(10, 48, 184, 40, 20);
        brush.Body(Lighter(kPod, 0.08), 0.24);
        brush.RoundedRect(40, 56, 120, 24, 12);
        brush.Gradient(Lighter(kGlass, 0.2), Hex(0x9FD8F2, 0.9));
        brush.Outline(0.7);
    }
    // The lower half: the empty bed inside its rim.
    brush.RoundedRect(6, 84, 188, 56, 26);
    brush.Body(kPod, 0.24);
    brush.RoundedRect(22, 88, 156, 22, 11);
    brush.Gradient(Darker(kPodDeep, 0.3), kPodDeep);
    brush.Outline(0.7);
    // The empty bed: a mattress and a pillow with the sleeper's dent still in it.
    brush.RoundedRect(30, 92, 140, 14, 7);
    brush.Body(Hex(0x9CC8F0), 0.15);
    brush.RoundedRect(34, 90, 30, 14, 6);
    brush.Body(kSnow, 0.12);
    brush.Ellipse(49, 97, 8, 3);
    brush.Fill(WithAlpha(kPodDeep, 0.25));
    cairo_new_path(cr);
    // The hinge the lid swings on.
    brush.RoundedRect(6, 76, 20, 16, 5);
    brush.Body(kIron, 0.3);
    brush.Circle(14, 84, 5);
    brush.Body(Lighter(kIron, 0.3), 0.3);
    brush.Circle(176, 124, 6);
    brush.Fill(kLifeLight);
    brush.Outline(0.6);
}

}  // namespace art::items
