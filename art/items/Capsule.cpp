#include "art/items/Capsule.h"

#include <numbers>

namespace art::items {

using namespace palette;

namespace {

// A generic person asleep on the back, head to the left, under a blanket.
void SleepingPerson(Brush& brush, double x, double y) {
    cairo_t* cr = brush.cairo();
    brush.RoundedRect(x + 18, y + 4, 70, 22, 11);  // the blanket over the body
    brush.Body(Hex(0x9CC8F0), 0.2);
    brush.Circle(x + 10, y + 12, 12);  // the head
    brush.Body(kSkin, 0.15);
    cairo_new_path(cr);  // the hair
    cairo_arc(cr, x + 10, y + 12, 12, std::numbers::pi * 0.55, std::numbers::pi * 1.45);
    cairo_close_path(cr);
    brush.Fill(kWoodDeep);
    brush.Outline(0.7);
    cairo_new_path(cr);  // a closed eye
    cairo_arc(cr, x + 14, y + 10, 3, 0.2, std::numbers::pi - 0.2);
    brush.Outline(0.6);
    brush.Circle(x + 17, y + 16, 2);
    brush.Fill(WithAlpha(kBlush, 0.8));
    cairo_new_path(cr);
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
    SleepingPerson(brush, 58, 36);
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
    brush.Circle(176, 124, 6);
    brush.Fill(kLifeLight);
    brush.Outline(0.6);
}

}  // namespace art::items
