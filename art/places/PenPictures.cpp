#include <cmath>
#include <numbers>
#include <string_view>

#include "art/Brush.h"
#include "art/places/PlacePictures.h"

namespace art::places {

namespace {

namespace p = palette;

// The fence along the back of a pen's snowy yard: posts with snow on their tops and two rails.
// (The yard itself is a plain fill: a pen's row is wide, and a flat fill costs a frame nothing.)
void PaintFence(const engine::PaintRequest& request) {
    Brush b(request);
    b.DesignStretched(600, 44);
    const Rgb wood = ColourInName(request.name).value_or(p::kWood);
    for (const double y : {14.0, 30.0}) {
        b.RoundedRect(6, y, 588, 7, 3.5);
        b.Body(Darker(wood, 0.05));
    }
    for (double x = 12; x < 590; x += 48) {
        b.RoundedRect(x, 6, 11, 37, 4);
        b.Body(wood);
        b.Ellipse(x + 5.5, 7, 8, 4);
        b.Body(p::kSnow, 0.1);
    }
}

// A drift of snow heaped over a pen whose animals are all still frozen.
void PaintSnowCover(const engine::PaintRequest& request) {
    Brush b(request);
    b.DesignStretched(390, 120);
    b.Ellipse(70, 78, 72, 40);
    b.AddEllipse(190, 66, 96, 52);
    b.AddEllipse(320, 78, 70, 40);
    b.AddEllipse(200, 98, 186, 20);
    b.Blob(p::kSnow, 0.16);
    b.Ellipse(200, 102, 160, 10);
    b.Fill(WithAlpha(p::kIceLight, 0.55));
    cairo_new_path(b.cairo());
    for (const auto& [x, y] : {std::pair{120.0, 40.0}, {250.0, 30.0}, {330.0, 60.0}}) {
        b.Star(x, y, 6, 1.8, 4);
        b.Fill(p::kIceLight);
        cairo_new_path(b.cairo());
    }
}

// How full a feed box is, from the mark its name carries: empty, low, half, full.
double FeedFill(std::string_view name) {
    const std::string_view mark = NamePart(name, 2);
    if (mark == "▂") return 0.3;
    if (mark == "▄") return 0.62;
    if (mark == "█") return 1.0;
    return 0.0;
}

// A wooden trough on short legs, its hay heaped as high as the pen's feed lasts.
void PaintFeedBox(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    const double fill = FeedFill(request.name);
    b.Shadow(54, 90, 40, 6);
    for (const double x : {18.0, 74.0}) {
        b.RoundedRect(x, 70, 9, 20, 3);
        b.Body(p::kWoodDeep);
    }
    // The inside, then the hay, then the front board over both.
    b.Ellipse(50, 42, 40, 11);
    b.Fill(Darker(p::kWoodDeep, 0.3));
    b.Outline();
    if (fill > 0.0) {
        const double top = 44 - 20 * fill;
        b.Ellipse(50, top + 6, 36 * (0.7 + 0.3 * fill), 10 + 6 * fill);
        b.AddEllipse(36, top + 8, 14, 8 + 3 * fill);
        b.AddEllipse(64, top + 8, 14, 8 + 3 * fill);
        b.Blob(p::kFurYellow, 0.2);
        cairo_t* c = b.cairo();
        cairo_new_path(c);
        for (int i = 0; i < 5; ++i) {
            const double x = 30 + i * 10;
            cairo_move_to(c, x, top + 10);
            cairo_line_to(c, x + 5, top + 3);
        }
        b.Outline(0.4, p::kFurDarkOcher);
        if (fill > 0.5) {
            b.Ellipse(62, top + 4, 6, 3.5);
            b.Body(p::kAlert);  // an apple on a full box
            b.Ellipse(42, top + 6, 5, 3);
            b.Body(p::kLeaf);
        }
    }
    b.Polygon({{8, 44}, {92, 44}, {84, 76}, {16, 76}});
    b.Body(p::kWood);
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, 14, 58);
    cairo_line_to(c, 86, 58);
    b.Outline(0.5, p::kWoodDeep);
}

// A wooden board on a post with snow on its top; the signboard of a pen without animals is grey.
void PaintSign(const engine::PaintRequest& request) {
    Brush b(request);
    // The board takes the sign's width, so that a long name has the room a wider sign gives it.
    b.DesignStretched(120, 120);
    const Rgb wood = ColourInName(request.name).value_or(p::kWood);
    b.Shadow(64, 114, 22, 4);
    b.RoundedRect(53, 80, 14, 36, 4);
    b.Body(Darker(wood, 0.25));
    b.RoundedRect(6, 12, 108, 76, 14);
    b.Body(wood, 0.14);
    b.RoundedRect(14, 20, 92, 60, 9);
    b.Fill(Lighter(wood, 0.35));
    b.Outline(0.5, Darker(wood, 0.3));
    b.Ellipse(40, 13, 30, 6);
    b.AddEllipse(78, 12, 26, 5);
    b.Blob(p::kSnow, 0.1);
}

// A frozen animal not yet thawed: frosted ice with a padlock.
void PaintLock(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    b.RoundedRect(12, 12, 76, 76, 16);
    b.Body(p::kIceLight, 0.25);
    b.Polygon({{24, 24}, {38, 20}, {22, 52}});
    b.Fill(WithAlpha(p::kWhite, 0.6));
    cairo_new_path(b.cairo());
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_arc(c, 50, 46, 11, std::numbers::pi, 2 * std::numbers::pi);
    b.Tube(5, p::kIceStone);
    b.RoundedRect(34, 46, 32, 26, 6);
    b.Body(p::kGold);
    b.Circle(50, 57, 3.5);
    b.Fill(p::kInk);
    cairo_new_path(c);
}

}  // namespace

void RegisterPens(engine::PicturePainters& painters) {
    painters.Register("Saku/", PaintFence);
    painters.Register("Yuki/", PaintSnowCover);
    painters.Register("Esa/", PaintFeedBox);
    painters.Register("Kanban/", PaintSign);
    painters.Register("Zoo/Lock/", PaintLock);
}

}  // namespace art::places
