#include <string_view>

#include "art/Brush.h"
#include "art/places/PlacePictures.h"

namespace art::places {

namespace {

namespace p = palette;

Rgb Metal(std::string_view name) {
    const std::string_view metal = NamePart(name, 1);
    if (metal == "Bronze") return p::kBronze;
    if (metal == "Silver") return p::kSilver;
    return p::kGold;
}

// A cup with two handles on a stem and a plinth, a star on its bowl.
void PaintCup(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    const Rgb metal = Metal(request.name);
    cairo_t* c = b.cairo();
    b.Shadow(54, 94, 30, 4);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(c);
        cairo_move_to(c, 50 + side * 24, 22);
        cairo_curve_to(c, 50 + side * 42, 20, 50 + side * 40, 46, 50 + side * 20, 48);
        b.Tube(5, Darker(metal, 0.08));
    }
    b.RoundedRect(30, 84, 40, 10, 3);
    b.Body(Darker(metal, 0.2));
    b.RoundedRect(44, 60, 12, 26, 4);
    b.Body(metal);
    cairo_new_path(c);
    cairo_move_to(c, 22, 14);
    cairo_line_to(c, 78, 14);
    cairo_curve_to(c, 78, 48, 66, 64, 50, 64);
    cairo_curve_to(c, 34, 64, 22, 48, 22, 14);
    cairo_close_path(c);
    b.Body(metal, 0.26);
    b.Ellipse(50, 14, 28, 5);
    b.Fill(Darker(metal, 0.3));
    b.Outline(0.7);
    b.Star(50, 37, 11, 4.6);
    b.Fill(Lighter(metal, 0.5));
    b.Outline(0.5, Darker(metal, 0.35));
}

// A level star: gold when earned, a pale empty one otherwise (the name's colour tells which).
void PaintStar(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    const Rgb named = ColourInName(request.name).value_or(p::kGold);
    const bool lit = named.b < 0.5;
    b.Star(50, 55, 46, 20);
    if (lit) {
        b.Body(p::kGold, 0.2);
    } else {
        b.Fill(WithAlpha(p::kIceStone, 0.45));
        b.Outline(0.9, Darker(p::kIceStone, 0.2));
    }
}

// The frame an animal of the encyclopedia stands in: a little scene of sky over snow.
void PaintBookFrame(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    cairo_t* c = b.cairo();
    b.RoundedRect(3, 3, 94, 94, 16);
    b.Shade(p::kIceLight, -0.2);
    {
        Brush::Saved saved(c);
        cairo_clip_preserve(c);
        b.Ellipse(50, 104, 70, 30);
        b.Shade(p::kSnow, 0.1);
        cairo_new_path(c);
        b.Highlight(30, 20, 26, 12, 0.5);
    }
    b.RoundedRect(3, 3, 94, 94, 16);
    b.Outline(0.8, p::kWood);
}

}  // namespace

void RegisterTrophies(engine::PicturePainters& painters) {
    painters.Register("Cup/", PaintCup);
    painters.Register("Hosi/", PaintStar);
    painters.Register("Star/", PaintStar);
    painters.Register("Book/Frame", PaintBookFrame);
}

}  // namespace art::places
