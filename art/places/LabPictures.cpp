#include <array>
#include <numbers>
#include <string_view>

#include "art/Brush.h"
#include "art/animals/AnimalPictures.h"
#include "art/places/PlacePictures.h"

namespace art::places {

namespace {

namespace p = palette;

// A thawing capsule: a steel cap and base round a tall glass window that the bubbles and the ice
// behind it show through. A spare slot, not bought yet, is the same pod in frosted outline.
void PaintCapsule(const engine::PaintRequest& request) {
    const bool spare = NamePart(request.name, 2) == "Spare";
    Brush b(request);
    b.Design(150, 220);
    cairo_t* c = b.cairo();
    const double alpha = spare ? 0.45 : 1.0;
    b.RoundedRect(14, 26, 122, 168, 40);
    b.Fill(spare ? WithAlpha(p::kIceStone, 0.25) : p::kCapsuleGlass);
    b.Outline(1.0, spare ? WithAlpha(p::kIceStone, 0.9) : p::kInk);
    if (!spare) {
        // Even empty it holds a faint thawing liquid, and frost clings to the glass's top.
        b.RoundedRect(16, 78, 118, 114, 38);
        b.Fill(WithAlpha(p::kWater, 0.22));
        cairo_new_path(c);
        cairo_move_to(c, 20, 80);
        cairo_curve_to(c, 50, 74, 100, 86, 130, 78);
        b.Outline(0.6, WithAlpha(p::kWhite, 0.7));
        for (const auto& [x, y, r] : {std::array<double, 3>{56, 120, 5}, {92, 150, 4}, {74, 170, 3}}) {
            b.Circle(x, y, r);
            b.Outline(0.4, WithAlpha(p::kWhite, 0.8));
        }
        for (const auto& [x, y, rx] : {std::array<double, 3>{34, 38, 16}, {112, 36, 18}, {75, 34, 22}}) {
            b.Ellipse(x, y, rx, 7);
            b.Fill(WithAlpha(p::kFrost, 0.7));
            cairo_new_path(c);
        }
        b.Polygon({{30, 54}, {44, 44}, {40, 150}, {28, 160}});
        b.Fill(WithAlpha(p::kWhite, 0.35));
        cairo_new_path(c);
    }
    b.RoundedRect(8, 4, 134, 32, 14);
    b.Body(WithAlpha(p::kSteelDeep, alpha));
    b.RoundedRect(8, 184, 134, 32, 14);
    b.Body(WithAlpha(Darker(p::kSteelDeep, 0.15), alpha));
    for (int i = 0; i < 3; ++i) {
        b.Circle(48 + i * 27, 200, 4);
        b.Fill(spare ? WithAlpha(p::kIceStone, 0.6) : (i == 1 ? p::kGood : p::kIceLight));
        cairo_new_path(c);
    }
    b.RoundedRect(60, 10, 30, 8, 4);
    b.Fill(WithAlpha(Lighter(p::kSteelDeep, 0.4), alpha));
    cairo_new_path(c);
}

// A piece of stored ice: a block of the kind's ice with its animal's silhouette frozen inside.
void PaintStoredIce(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    cairo_t* c = b.cairo();
    b.Shadow(54, 94, 36, 4);
    b.RoundedRect(10, 8, 80, 84, 16);
    b.Shade(p::kIce, 0.3);
    {
        Brush::Saved saved(c);
        cairo_clip_preserve(c);
        animals::PaintSilhouette(c, NumberPart(request.name, 1), NumberPart(request.name, 2), 12, 10, 76, 76,
                                 WithAlpha(p::kIceDeep, 0.75));
    }
    b.Design(100, 100);
    b.RoundedRect(10, 8, 80, 84, 16);
    b.Outline(1.0, Darker(p::kIceDeep, 0.3));
    b.Polygon({{22, 18}, {40, 16}, {20, 52}});
    b.Fill(WithAlpha(p::kWhite, 0.55));
    cairo_new_path(c);
    b.RoundedRect(14, 78, 72, 10, 5);
    b.Fill(WithAlpha(p::kIceDeep, 0.35));
    cairo_new_path(c);
}

void Drill(Brush& b) {
    cairo_t* c = b.cairo();
    b.RoundedRect(38, 10, 24, 22, 5);
    b.Body(p::kAlert);
    b.Polygon({{32, 32}, {68, 32}, {50, 92}});
    b.Body(p::kSilver);
    cairo_new_path(c);
    for (int i = 0; i < 4; ++i) {
        const double y = 42 + i * 12;
        const double half = 15 - i * 3.6;
        cairo_move_to(c, 50 - half, y);
        cairo_line_to(c, 50 + half, y + 6);
    }
    b.Outline(0.6, p::kSteelDeep);
}

void Shelf(Brush& b) {
    b.RoundedRect(14, 10, 72, 82, 6);
    b.Body(p::kWood);
    for (const double y : {16.0, 42.0, 68.0}) {
        b.RoundedRect(20, y, 60, 20, 3);
        b.Fill(Darker(p::kWoodDeep, 0.2));
        cairo_new_path(b.cairo());
        for (const double x : {24.0, 52.0}) {
            b.RoundedRect(x, y + 4, 22, 16, 4);
            b.Body(p::kIce, 0.25);
        }
    }
}

void Rope(Brush& b) {
    cairo_t* c = b.cairo();
    b.Ellipse(46, 50, 32, 28);
    b.Tube(10, p::kFurOcher);
    b.Ellipse(46, 50, 19, 16);
    b.Tube(10, Darker(p::kFurOcher, 0.08));
    // The loose end hangs down inside the picture, clear of its edges.
    cairo_new_path(c);
    cairo_move_to(c, 68, 68);
    cairo_curve_to(c, 78, 76, 84, 82, 86, 88);
    b.Tube(8, p::kFurOcher);
}

void CapsuleIcon(Brush& b) {
    b.RoundedRect(26, 18, 48, 64, 18);
    b.Fill(Lighter(p::kIceLight, 0.2));
    b.Outline();
    b.RoundedRect(22, 8, 56, 14, 6);
    b.Body(p::kSteelDeep);
    b.RoundedRect(22, 78, 56, 14, 6);
    b.Body(p::kSteelDeep);
    b.RoundedRect(38, 36, 24, 24, 6);
    b.Body(p::kIce, 0.25);
    for (const auto& [x, y] : {std::pair{34.0, 70.0}, {60.0, 30.0}}) {
        b.Circle(x, y, 3);
        b.Fill(p::kWhite);
        b.Outline(0.3);
    }
}

// The equipment's icons, by the mark each row's name carries: another capsule, a sharper drill
// bit, a larger ice store and a longer rope.
void PaintEquipment(const engine::PaintRequest& request) {
    Brush b(request);
    b.Design(100, 100);
    const std::string_view mark = NamePart(request.name, 2);
    b.Shadow(54, 94, 30, 4);
    if (mark == "▼") {
        Drill(b);
    } else if (mark == "▦") {
        Shelf(b);
    } else if (mark == "∿") {
        Rope(b);
    } else {
        CapsuleIcon(b);
    }
}

// The card of a thawed animal: a rounded panel with a soft spotlight where the animal stands.
void PaintCard(const engine::PaintRequest& request) {
    Brush b(request);
    b.DesignStretched(request.width, request.height);
    const double w = request.width;
    const double h = request.height;
    const double r = std::min(w, h) * 0.08;
    b.RoundedRect(3, 3, w - 6, h - 6, r);
    b.Body(p::kSnow, 0.1);
    b.RoundedRect(w * 0.06, h * 0.04, w * 0.88, h * 0.44, r * 0.8);
    b.Fill(Lighter(p::kIceLight, 0.3));
    b.Outline(0.6, p::kIce);
    b.Glow(w * 0.5, h * 0.28, w * 0.36, h * 0.18, p::kHighlight, 0.5);
}

}  // namespace

void RegisterLaboratory(engine::PicturePainters& painters) {
    painters.Register("Lab/Capsule", PaintCapsule);
    painters.Register("Lab/Capsule/", PaintCapsule);
    painters.Register("Labo_Ice/", PaintStoredIce);
    painters.Register("Setubi/", PaintEquipment);
    painters.Register("Lab/Card", PaintCard);
}

}  // namespace art::places
