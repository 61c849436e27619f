#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "art/Brush.h"
#include "art/places/PlacePictures.h"

namespace art::places {

namespace {

namespace p = palette;

void Window(Brush& b, double x, double y, double w, double h) {
    b.RoundedRect(x, y, w, h, 2.5);
    b.Body(p::kIceLight, 0.3);
}

void Door(Brush& b, double x, double y, double w, double h, Rgb colour) {
    b.RoundedRect(x, y, w, h, 3);
    b.Body(colour);
}

void SnowRoof(Brush& b, double x, double y, double w) {
    b.RoundedRect(x, y - 4, w, 8, 4);
    b.Body(p::kSnow, 0.1);
}

// The laboratory: a white block with a great flask of green liquid on its roof.
void Laboratory(Brush& b) {
    b.Shadow(52, 94, 42, 4);
    b.RoundedRect(14, 48, 72, 46, 5);
    b.Body(p::kSnow, 0.16);
    SnowRoof(b, 10, 48, 80);
    for (const double x : {22.0, 64.0})
        Window(b, x, 58, 14, 12);
    Door(b, 42, 68, 16, 26, p::kSteelDeep);
    cairo_t* c = b.cairo();
    b.RoundedRect(44, 12, 12, 14, 2);
    b.Body(Lighter(p::kIceLight, 0.3));
    b.Circle(50, 34, 14);
    b.Body(Lighter(p::kIceLight, 0.3));
    cairo_save(c);
    b.Circle(50, 34, 12.5);
    cairo_clip(c);
    cairo_rectangle(c, 30, 32, 40, 20);
    cairo_set_source_rgba(c, p::kGood.r, p::kGood.g, p::kGood.b, 0.9);
    cairo_fill(c);
    cairo_restore(c);
    for (const auto& [x, y, r] :
         {std::array{45.0, 38.0, 2.0}, {54.0, 41.0, 1.6}, {51.0, 24.0, 1.8}, {47.0, 16.0, 1.4}}) {
        b.Circle(x, y, r);
        b.Fill(p::kWhite);
        b.Outline(0.3);
    }
    b.RoundedRect(42, 9, 16, 5, 2);
    b.Body(p::kWood);
}

// The first-aid room: a small white house with a red cross over its door.
void FirstAid(Brush& b) {
    b.Shadow(52, 94, 40, 4);
    b.RoundedRect(18, 44, 64, 50, 5);
    b.Body(p::kSnow, 0.16);
    b.Polygon({{10, 48}, {50, 16}, {90, 48}});
    b.Body(p::kAlert);
    b.Polygon({{12, 46}, {50, 15}, {88, 46}, {84, 48}, {50, 22}, {16, 48}});
    b.Fill(p::kSnow);
    cairo_new_path(b.cairo());
    b.RoundedRect(40, 50, 20, 20, 3);
    b.Fill(p::kWhite);
    b.Outline(0.6);
    b.RoundedRect(47, 52, 6, 16, 1.5);
    b.Fill(p::kAlert);
    cairo_new_path(b.cairo());
    b.RoundedRect(42, 57, 16, 6, 1.5);
    b.Fill(p::kAlert);
    cairo_new_path(b.cairo());
    Door(b, 43, 74, 14, 20, p::kIceDeep);
    for (const double x : {24.0, 64.0})
        Window(b, x, 58, 12, 12);
}

// The exploration truck, its bed loaded with blocks of ice.
void Truck(Brush& b) {
    b.Shadow(52, 92, 44, 4);
    for (const auto& [x, y] : {std::pair{36.0, 40.0}, {52.0, 40.0}, {44.0, 27.0}}) {
        b.RoundedRect(x, y, 15, 15, 3);
        b.Body(p::kIce, 0.25);
    }
    b.RoundedRect(30, 54, 58, 22, 4);
    b.Body(p::kAlert);
    b.Polygon({{8, 76}, {8, 56}, {14, 40}, {32, 40}, {32, 76}});
    b.Body(p::kHighlight);
    b.Polygon({{14, 44}, {28, 44}, {28, 56}, {11, 56}});
    b.Fill(p::kIceLight);
    b.Outline(0.6);
    for (const double x : {20.0, 72.0}) {
        b.Circle(x, 80, 10);
        b.Body(p::kInk, 0.1);
        b.Circle(x, 80, 4);
        b.Fill(p::kSteelDeep);
        cairo_new_path(b.cairo());
    }
}

// The director's office: a brick house with a pediment, a clock and a flag.
void Office(Brush& b) {
    b.Shadow(52, 94, 40, 4);
    b.RoundedRect(16, 44, 68, 50, 4);
    b.Body(p::kBrick);
    b.Polygon({{10, 46}, {50, 22}, {90, 46}});
    b.Body(p::kWoodDeep);
    SnowRoof(b, 10, 46, 80);
    b.Circle(50, 36, 6);
    b.Body(p::kSnow);
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, 50, 36);
    cairo_line_to(c, 50, 32);
    cairo_move_to(c, 50, 36);
    cairo_line_to(c, 53, 37);
    b.Outline(0.5);
    for (const double x : {22.0, 36.0, 58.0, 72.0}) {
        b.RoundedRect(x - 2, 52, 7, 42, 2);
        b.Body(p::kSnow, 0.1);
    }
    Door(b, 42, 66, 16, 28, p::kWood);
    cairo_new_path(c);
    cairo_move_to(c, 80, 46);
    cairo_line_to(c, 80, 14);
    b.Outline(1.0);
    b.Polygon({{80, 14}, {94, 19}, {80, 24}});
    b.Body(p::kGood);
}

// The shop: a stall under a striped awning with goods on its counter.
void Shop(Brush& b) {
    b.Shadow(52, 94, 40, 4);
    b.RoundedRect(18, 50, 64, 44, 4);
    b.Body(p::kWood);
    b.RoundedRect(14, 58, 72, 8, 3);
    b.Body(p::kWoodDeep);
    for (int i = 0; i < 5; ++i) {
        const double x = 12 + i * 15.2;
        b.Polygon({{x, 28}, {x + 15.2, 28}, {x + 15.2, 44}, {x + 7.6, 50}, {x, 44}});
        b.Body(i % 2 == 0 ? p::kAlert : p::kSnow, 0.12);
    }
    b.RoundedRect(10, 20, 80, 10, 4);
    b.Body(p::kAlert);
    b.Circle(36, 53, 5);
    b.Body(p::kGold);
    b.Ellipse(62, 53, 7, 5);
    b.Body(p::kRice);
}

using Building = void (*)(Brush&);

Building BuildingOf(std::string_view place) {
    if (place == "Labo") return Laboratory;
    if (place == "Kyugo") return FirstAid;
    if (place == "Tansaku") return Truck;
    if (place == "Syakin") return Office;
    if (place == "Shop") return Shop;
    return nullptr;
}

// A place of the main menu: its building, standing on a little snow.
void PaintPlace(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    b.Ellipse(50, 94, 46, 6);
    b.Fill(WithAlpha(p::kSnow, 0.85));
    cairo_new_path(b.cairo());
    if (Building building = BuildingOf(NamePart(request.name, 1))) building(b);
}

// The way out of a screen, as the tutorial calls it: a wooden door standing ajar in its frame, the
// light of outside in the gap and an arrow leading through it.
void PaintExitDoor(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    b.RoundedRect(18, 8, 64, 86, 8);
    b.Body(p::kIceStone, 0.2);
    b.RoundedRect(26, 16, 48, 78, 4);
    b.Fill(p::kHighlight);
    b.Outline(0.6);
    b.Polygon({{26, 16}, {60, 22}, {60, 92}, {26, 94}});
    b.Body(p::kWood, 0.2);
    b.Circle(53, 58, 4);
    b.Body(p::kGold, 0.2);
    b.Polygon({{58, 50}, {80, 50}, {80, 40}, {96, 58}, {80, 76}, {80, 66}, {58, 66}});
    b.Body(p::kGood, 0.2);
    b.RoundedRect(14, 4, 72, 10, 5);
    b.Body(p::kSnow, 0.1);
}

}  // namespace

void RegisterBuildings(engine::PicturePainters& painters) {
    painters.Register("Place/", PaintPlace);
    painters.Register("Icon/Door", PaintExitDoor);
}

}  // namespace art::places
