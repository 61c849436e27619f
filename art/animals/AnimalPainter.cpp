/*
 * Paints one animal in design units, in a box read as about 100 by 100, from its species' body
 * plan, marks, ears, tail and snout and the animal's own colours. PaintAnimal picks the staging
 * (alone, as a pair, on a plinth), Placed and One set the transformation, and the painter for the
 * body plan builds the figure from shared parts such as Head, Tail and AnimalEye. Later shapes
 * cover earlier ones, so the order of calls is the depth order. The parts share the brush's single
 * current path and its transformation.
 */
#include "art/animals/AnimalPainter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace art::animals {

namespace {

namespace p = palette;

// The y of the ground line, with y growing downwards. Feet stand on it and AroundFeet takes (50,
// kGround) as its fixed point, so changing it shifts legs, water and placement but not the bodies,
// whose heights are written as plain numbers.
constexpr double kGround = 93.0;

// The colours and state handed down to the parts of one figure. A statue swaps many coloured
// details for shades of `fur`, and PaintAnimal never sets `hungry` together with `stone`.
struct Coat {
    Rgb fur;
    Rgb accent;
    Rgb shade;  // the far legs, the wings
    bool stone = false;
    bool hungry = false;   // eyes shut
    bool carried = false;  // a young one on its parent, out of the water
};

bool Has(const Species& species, unsigned mark) {
    return (species.marks & mark) != 0;
}

// Brush::Fill keeps the path it filled, so a shape without an outline needs this afterwards;
// otherwise the old contour stays current and can join the next raw Cairo path.
void Clear(Brush& b) {
    cairo_new_path(b.cairo());
}

void Spot(Brush& b, double x, double y, double rx, double ry, Rgb colour) {
    b.Ellipse(x, y, rx, ry);
    b.Fill(colour);
    Clear(b);
}

void AnimalEye(Brush& b, const Coat& coat, double x, double y, double r) {
    if (coat.stone) {
        Spot(b, x, y, r * 0.7, r * 0.8, Darker(p::kStone, 0.45));
        return;
    }
    if (coat.hungry) {
        // Shut and drooping: an arc that sags in the middle.
        cairo_new_path(b.cairo());
        // Cairo's angles grow clockwise on screen because y points down, so going from 0.15 to
        // 0.85 of pi passes through the lowest point and the lid curves downwards.
        cairo_arc(b.cairo(), x, y - r * 0.2, r * 0.85, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
        b.Outline(0.7);
        return;
    }
    b.Eye(x, y, r);
}

void Cheek(Brush& b, const Coat& coat, double x, double y, double r) {
    if (!coat.stone) Spot(b, x, y, r, r * 0.6, WithAlpha(p::kBlush, 0.55));
}

void Nose(Brush& b, double x, double y, double r) {
    Spot(b, x, y, r, r * 0.75, p::kInk);
}

void Whiskers(Brush& b, double x, double y, double length) {
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(c, x, y + i * 2.0);
        cairo_line_to(c, x - length, y + i * 3.5 - 1.0);
    }
    b.Outline(0.45);
}

// The upper part of the head: ears behind it, then the head with its snout, then the face.
void Ears(Brush& b, const Species& s, const Coat& coat, double x, double y, double r) {
    const Rgb inner = coat.stone ? Darker(coat.fur, 0.12) : Mix(coat.accent, p::kBlush, 0.35);
    switch (s.ears) {
        case Ears::Pointed: {
            // The kangaroo's and the fox's stand high.
            const double tall = Has(s, kPouch) || Has(s, kWhiteTip) ? 1.75 : 1.38;
            for (const double side : {-1.0, 1.0}) {
                const double cx = x + side * r * 0.48;
                b.Polygon({{cx - r * 0.36, y - r * 0.55},
                           {cx + side * r * 0.05, y - r * tall},
                           {cx + r * 0.36, y - r * 0.55}});
                b.Body(coat.fur);
                // The inner ear is the same triangle, narrower and 0.26 of the radius shorter, so
                // a rim of fur shows. With r 18 and tall 1.75 the tips reach 31.5 and 26.8 above
                // the head's centre.
                b.Polygon({{cx - r * 0.18, y - r * 0.66},
                           {cx + side * r * 0.04, y - r * (tall - 0.26)},
                           {cx + r * 0.18, y - r * 0.66}});
                b.Fill(inner);
                Clear(b);
            }
            break;
        }
        case Ears::Round:
            for (const double side : {-1.0, 1.0}) {
                const bool fluffy = Has(s, kBigNose);
                const double er = r * (fluffy ? 0.5 : 0.34);
                b.Circle(x + side * r * (fluffy ? 0.82 : 0.66), y - r * 0.7, er);
                b.Body(coat.fur);
                Spot(b, x + side * r * (fluffy ? 0.82 : 0.66), y - r * 0.66, er * 0.55, er * 0.55,
                     fluffy ? coat.accent : inner);
            }
            break;
        case Ears::Long:
            for (const double side : {-1.0, 1.0}) {
                const double cx = x + side * r * 0.34;
                b.Ellipse(cx, y - r * 1.35, r * 0.27, r * 0.85);
                b.Body(coat.fur);
                Spot(b, cx, y - r * 1.3, r * 0.13, r * 0.62, inner);
            }
            break;
        case Ears::Side:
            for (const double side : {-1.0, 1.0}) {
                b.Circle(x + side * r * 0.98, y - r * 0.05, r * 0.3);
                b.Body(coat.fur);
                Spot(b, x + side * r * 0.98, y - r * 0.05, r * 0.16, r * 0.16, inner);
            }
            break;
        // Big ears are not painted behind the head: Head adds the single visible one itself, at
        // the end.
        case Ears::Big:
        case Ears::None:
            break;
    }
}

// Builds a head of radius r around (x, y), looking left, so the snout lies at smaller x and the
// back of the head at larger x. Mane and ears come first so that the skull covers their inner
// parts; markings, snout and eyes follow. Offsets here are shares of r, so one drawing serves
// every size.
void Head(Brush& b, const Species& s, const Coat& coat, double x, double y, double r) {
    const Rgb mane = coat.stone ? Darker(coat.fur, 0.1) : Mix(coat.fur, p::kFurDarkBrown, 0.45);
    if (Has(s, kMane)) {
        b.Ellipse(x + r * 0.15, y + r * 0.05, r * 1.25, r * 1.25);
        // Twelve tufts, 30 degrees apart, on a ring of 1.2 r. Neighbouring centres lie about 0.62
        // r apart and each tuft is 0.68 r wide, so they overlap and Blob inks one scalloped edge.
        for (int i = 0; i < 12; ++i) {
            const double a = i * std::numbers::pi / 6.0;
            b.AddEllipse(x + r * 0.15 + std::cos(a) * r * 1.2, y + r * 0.05 + std::sin(a) * r * 1.2, r * 0.34,
                         r * 0.34);
        }
        b.Blob(mane);
    }
    Ears(b, s, coat, x, y, r);

    // The head, with its snout where the snout is part of its outline.
    // A horse's face is long and narrow; a fox's and a wolf's snout is pointed.
    const bool longFace = Has(s, kNeckMane);
    // Skull and snout must sit in one path: AddEllipse extends what Ellipse began, and Blob then
    // inks only the common contour, with no line where the snout joins.
    b.Ellipse(x, y, longFace ? r * 0.82 : r, r * 0.94);
    if (longFace) {
        b.AddEllipse(x - r * 0.62, y + r * 0.62, r * 0.52, r * 0.62);
    } else if (s.snout == Snout::Long && Has(s, kWhiteTip)) {
        b.AddEllipse(x - r * 0.78, y + r * 0.42, r * 0.62, r * 0.28);  // a fox's snout is narrow
    } else if (s.snout == Snout::Long) {
        b.AddEllipse(x - r * 0.72, y + r * 0.38, r * 0.66, r * 0.46);
    }
    b.Blob(coat.fur);
    if (Has(s, kNeckMane)) {
        b.Polygon({{x - r * 0.2, y - r * 0.95},
                   {x + r * 0.5, y - r * 0.9},
                   {x + r * 1.05, y - r * 0.1},
                   {x + r * 1.25, y + r * 0.9},
                   {x + r * 0.75, y + r * 0.7},
                   {x + r * 0.45, y - r * 0.2}});
        b.Body(mane);
    }
    if (s.plan == Plan::Floater) {  // a sea otter's pale face
        b.Ellipse(x - r * 0.2, y + r * 0.1, r * 0.75, r * 0.7);
        b.Fill(coat.stone ? coat.fur : Lighter(coat.fur, 0.5));
        Clear(b);
    }
    if (Has(s, kFaceDisc)) {
        b.Ellipse(x - r * 0.12, y + r * 0.14, r * 0.72, r * 0.64);
        b.Fill(coat.accent);
        b.Outline(0.5);
    }
    if (Has(s, kWhiteFront) && s.snout == Snout::Long)
        Spot(b, x - r * 0.55, y + r * 0.58, r * 0.62, r * 0.26, coat.stone ? coat.fur : p::kFurWhite);

    switch (s.snout) {
        case Snout::Long:
            if (longFace) {
                Spot(b, x - r * 0.68, y + r * 0.95, r * 0.42, r * 0.26, Darker(coat.fur, 0.1));
                Nose(b, x - r * 0.9, y + r * 0.9, r * 0.08);
                Nose(b, x - r * 0.5, y + r * 0.92, r * 0.08);
            } else {
                Nose(b, x - r * 1.3, y + r * 0.26, r * 0.13);
            }
            break;
        case Snout::Muzzle:
            b.Ellipse(x - r * 0.4, y + r * 0.42, r * 0.42, r * 0.32);
            b.Fill(coat.accent);
            b.Outline(0.5);
            Nose(b, x - r * 0.55, y + r * 0.28, r * 0.14);
            break;
        case Snout::Short:
            if (!Has(s, kBigNose)) Nose(b, x - r * 0.3, y + r * 0.3, r * 0.09);
            break;
        case Snout::Trunk: {
            cairo_t* c = b.cairo();
            cairo_new_path(c);
            cairo_move_to(c, x - r * 0.55, y + r * 0.3);
            cairo_curve_to(c, x - r * 1.05, y + r * 0.6, x - r * 1.0, y + r * 1.4, x - r * 1.35,
                           y + r * 1.55);
            cairo_curve_to(c, x - r * 1.5, y + r * 1.6, x - r * 1.6, y + r * 1.4, x - r * 1.55, y + r * 1.3);
            b.Tube(r * 0.38, coat.fur);
            // An uninked patch of fur over the upper end of the tube wipes out the outline there,
            // so the trunk grows out of the face.
            b.Ellipse(x - r * 0.6, y + r * 0.28, r * 0.24, r * 0.22);
            b.Fill(coat.fur);
            Clear(b);
            break;
        }
        default:
            break;
    }
    if (Has(s, kTusks)) {
        b.Polygon({{x - r * 0.25, y + r * 0.62}, {x - r * 0.62, y + r * 0.95}, {x - r * 0.12, y + r * 0.8}});
        b.Body(coat.stone ? Lighter(coat.fur, 0.3) : p::kFurWhite);
    }
    if (Has(s, kBigNose)) {
        b.Ellipse(x - r * 0.18, y + r * 0.28, r * 0.24, r * 0.32);
        b.Body(coat.stone ? Darker(coat.fur, 0.3) : p::kFurBlack);
    }

    const double eyeR = r * 0.17;
    // Both eyes sit left of centre for the three-quarter view: at -0.48 r and +0.07 r, or at -0.35
    // r and +0.2 r when a long snout takes up the room in front.
    const double eyeX = s.snout == Snout::Long ? x - r * 0.35 : x - r * 0.48;
    AnimalEye(b, coat, eyeX, y - r * 0.06, eyeR);
    AnimalEye(b, coat, eyeX + r * 0.55, y - r * 0.06, eyeR);
    Cheek(b, coat, eyeX - r * 0.05, y + r * 0.3, r * 0.16);
    if (s.snout == Snout::Short) b.Mouth(x - r * 0.3, y + r * 0.45, r * 0.14, r * 0.1);
    if (Has(s, kWhiskers)) Whiskers(b, x - r * 0.5, y + r * 0.45, r * 0.7);
    if (Has(s, kHorn)) {
        b.Polygon({{x - r * 0.42, y - r * 0.78}, {x - r * 0.75, y - r * 1.85}, {x - r * 0.05, y - r * 0.9}});
        b.Body(p::kGold);
    }
    if (s.ears == Ears::Big) {
        b.Ellipse(x + r * 0.72, y + r * 0.12, r * 0.62, r * 0.86);
        b.Body(Darker(coat.fur, 0.05));
        Spot(b, x + r * 0.78, y + r * 0.12, r * 0.36, r * 0.58,
             coat.stone ? Darker(coat.fur, 0.1) : Mix(coat.fur, p::kBlush, 0.35));
    }
}

// Hangs a tail on the root point (x, y); only Standing uses it, before the body, which then hides
// the root. The long tail starts 4 units inside: from (84, 54) it begins at (80, 54), within the
// ellipse around (60, 62) with radii 27 and 17.
void Tail(Brush& b, const Species& s, const Coat& coat, double x, double y) {
    cairo_t* c = b.cairo();
    switch (s.tail) {
        case Tail::Long:
        case Tail::Tuft:
            cairo_new_path(c);
            cairo_move_to(c, x - 4, y);
            cairo_curve_to(c, x + 8, y - 4, x + 12, y + 10, x + 8, y + 20);
            b.Tube(s.tail == Tail::Long && Has(s, kNeckMane) ? 7.0 : 3.5,
                   Has(s, kNeckMane) ? Mix(coat.fur, p::kFurDarkBrown, 0.45) : coat.fur);
            if (s.tail == Tail::Tuft) {
                b.Ellipse(x + 8, y + 22, 4.5, 5.5);
                b.Body(coat.stone ? coat.fur : Mix(coat.fur, p::kFurDarkBrown, 0.45));
            }
            break;
        case Tail::Bushy:
            if (Has(s, kWhiteTip)) {
                // A fox's brush: long and full, swept out behind, its tip white.
                const Brush::Saved turned = b.Save();
                cairo_translate(c, x - 2, y + 4);
                // Turning by -1.15 radians swings the brush from hanging down to pointing
                // backwards: its centre at (0, 15) lands about 13.7 right of and 6.1 below the
                // pivot. `turned` restores the context as the break leaves the block.
                cairo_rotate(c, -1.15);
                b.Ellipse(0, 15, 8.5, 18);
                b.Body(coat.fur);
                b.Ellipse(0, 27, 6, 6.5);
                b.Body(coat.stone ? coat.fur : p::kFurWhite);
                break;
            }
            b.Ellipse(x + 8, y + 6, 10, 17);
            b.Body(coat.fur);
            if (Has(s, kWhiteTip)) {
                b.Ellipse(x + 10, y + 19, 6, 5);
                b.Body(coat.stone ? coat.fur : p::kFurWhite);
            }
            break;
        case Tail::Stub:
            b.Circle(x + 2, y, 5);
            b.Body(coat.fur);
            break;
        default:
            break;
    }
}

// Covers both four-legged poses. Lying is a fixed layout that returns early; standing goes tail,
// far legs in the darker shade, body, near legs, neck and head, so nearer parts cover those
// behind. Fox, horse and bear are recognised by marks, ears and tail, not by species name, and a
// new species sharing those gets the same build.
void Standing(Brush& b, const Species& s, const Coat& coat, bool lying) {
    if (lying) {
        Tail(b, s, coat, 88, 72);
        b.Ellipse(58, 78, 32, 14);
        b.Blob(coat.fur);
        Spot(b, 56, 84, 20, 5, coat.accent);
        // Four paws: two stretched out in front, two at the back.
        for (const auto& [px, py, rx] :
             std::array<std::array<double, 3>, 4>{{{82, 89, 8}, {92, 86, 6.5}, {44, 90, 9}, {30, 88, 11}}}) {
            b.Ellipse(px, py, rx, 5);
            b.Body(coat.fur);
            Spot(b, px - rx * 0.5, py + 1, 1.2, 1.2, Darker(coat.fur, 0.4));
        }
        Head(b, s, coat, 26, 68, 19);
        return;
    }
    // A fox is slender, a horse long-legged on hooves, a bear heavy on thick legs.
    const bool fox = Has(s, kWhiteTip);
    const bool horse = Has(s, kNeckMane);
    const bool bear = s.ears == Ears::Round && s.tail == Tail::Stub;
    const double leg = horse ? 8.0 : (fox ? 7.0 : (bear ? 13.0 : 11.0));
    // The x values passed to `legs` are left edges of slots 11 wide, and this centres other widths
    // in them. A fox's leg of 7 in the slot at 38 spans 40 to 47; a bear's of 13 gets -1 and spans
    // 37 to 50.
    const double inset = (11.0 - leg) / 2.0;
    const double bodyY = bear ? 64.0 : (fox ? 64.0 : 62.0);
    const double bodyRX = bear ? 31.0 : (fox ? 26.0 : 27.0);
    const double bodyRY = bear ? 21.0 : (fox ? 12.0 : 17.0);
    const auto legs = [&](std::initializer_list<double> xs, double top, Rgb colour) {
        for (const double x : xs) {
            b.RoundedRect(x + inset, top, leg, kGround - top, leg / 2.0);
            b.Body(colour);
            if (horse) {
                b.RoundedRect(x + inset - 0.5, kGround - 5, leg + 1, 5, 1.5);
                b.Body(coat.stone ? Darker(coat.fur, 0.2) : Darker(p::kFurDarkBrown, 0.35));
            }
        }
    };
    Tail(b, s, coat, 84, 54);
    legs({64.0, 76.0}, 66, coat.shade);
    b.Ellipse(60, bodyY, bodyRX, bodyRY);
    b.Blob(coat.fur);
    Spot(b, 58, bodyY + bodyRY * 0.5, 16, bodyRY * 0.3, WithAlpha(coat.accent, 0.8));
    legs({38.0, 50.0}, 68, coat.fur);
    // A horse carries its head high on a long neck.
    const double neck = horse ? 14.0 : 0.0;
    if (horse) {
        b.Polygon({{26, 30}, {44, 32}, {54, 60}, {36, 66}});
        b.Body(coat.fur);
    }
    // A lion's mane needs room before the picture's edge.
    const double headX = Has(s, kMane) ? 34.0 : 30.0 - neck * 0.2;
    const double headR = horse ? 18.0 : (Has(s, kMane) ? 19.0 : (fox ? 18.0 : 21.0));
    Head(b, s, coat, headX, (bear ? 46.0 : 42.0) - neck, headR);
}

// Paints the tail first, then body, belly, paws and head, for three builds: upright with a pouch,
// slim with a bushy tail, and round. `carries` has an effect only with a pouch.
void Sitting(Brush& b, const Species& s, const Coat& coat, bool carries) {
    cairo_t* c = b.cairo();
    switch (s.tail) {
        case Tail::Bushy:
            // A squirrel's tail rises tall behind it and curls over its back.
            b.Ellipse(78, 60, 15, 30);
            b.AddEllipse(72, 26, 17, 13);
            b.AddEllipse(58, 22, 9, 8);
            b.Blob(coat.fur);
            Spot(b, 80, 58, 6, 18, WithAlpha(coat.accent, 0.5));
            break;
        case Tail::Thick:
            // The long thick tail a kangaroo leans on.
            b.Polygon({{58, 66}, {66, 64}, {99, kGround - 2}, {98, kGround + 1}, {54, 90}});
            b.Blob(coat.fur);
            break;
        case Tail::Long:
            cairo_new_path(c);
            cairo_move_to(c, 64, 86);
            cairo_curve_to(c, 92, 90, 96, 66, 84, 58);
            b.Tube(4.5, coat.fur);
            break;
        case Tail::Stub:
            b.Circle(72, 84, 7);
            b.Body(coat.stone ? coat.fur : p::kFurWhite);
            break;
        default:
            break;
    }
    // A kangaroo stands upright and a squirrel is slim; the rest sit round.
    const bool upright = Has(s, kPouch);
    const bool slim = s.tail == Tail::Bushy;
    b.Ellipse(52, upright ? 66 : 70, upright ? 18 : (slim ? 18 : 21), upright ? 26 : (slim ? 20 : 21));
    b.Blob(coat.fur);
    Spot(b, 50, upright ? 72 : 75, upright ? 11 : 13, upright ? 18 : 14, coat.accent);
    if (upright) {
        cairo_new_path(c);
        cairo_arc(c, 50, 74, 10, 0.1 * std::numbers::pi, 0.9 * std::numbers::pi);
        b.Outline(0.9);
        if (carries) {
            b.Ellipse(50, 74, 6.5, 6);
            b.AddEllipse(46, 76, 4.5, 3.2);
            b.Blob(coat.fur);
            b.Polygon({{50, 70}, {53, 62}, {55, 70}});
            b.Body(coat.fur);
            AnimalEye(b, coat, 47, 73, 1.6);
        }
    }
    const double feet = Has(s, kPouch) ? 14.0 : 9.0;
    for (const double x : {40.0, 62.0}) {
        b.Ellipse(x, kGround - 3, feet, 4.5);
        b.Body(coat.shade);
    }
    if (upright) {
        // Small front paws held at the chest.
        for (const double x : {40.0, 60.0}) {
            b.Ellipse(x, 58, 3.5, 5.5);
            b.Body(coat.fur);
        }
    } else {
        b.Ellipse(37, 72, 6, 9);
        b.Body(coat.fur);
        if (Has(s, kRaisedPaw)) {
            b.Ellipse(72, 46, 6, 11);
        } else {
            b.Ellipse(66, 72, 6, 9);
        }
        b.Body(coat.fur);
    }
    // Long ears reach 2.2 r above the centre, so such a head is smaller and lower: 46 - 44 = 2
    // stays inside the box, while radius 22 at height 40 would end at -8.4.
    const double r = s.ears == Ears::Long ? 20.0 : (upright ? 18.0 : 22.0);
    Head(b, s, coat, 50, s.ears == Ears::Long ? 46.0 : (upright ? 32.0 : 40.0), r);
}

// An S from the body to the head: the first control point pulls left near the body, the second
// right below the head. From (44, 42) to (33, 18) with bend 14 they are (30, 34.8) and (47, 28.8).
void Neck(Brush& b, double fromX, double fromY, double toX, double toY, double bend, double width,
          Rgb colour) {
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, fromX, fromY);
    cairo_curve_to(c, fromX - bend, fromY - (fromY - toY) * 0.3, toX + bend, toY + (fromY - toY) * 0.45, toX,
                   toY);
    b.Tube(width, colour);
}

void Bill(Brush& b, const Species& s, const Coat& coat, double x, double y, double r) {
    const Rgb bill = coat.stone ? coat.fur : coat.accent;
    switch (s.snout) {
        case Snout::Bill:
            b.Ellipse(x - r * 1.05, y + r * 0.2, r * 0.62, r * 0.3);
            b.Body(bill);
            break;
        case Snout::Beak:
            b.Polygon(
                {{x - r * 0.75, y - r * 0.25}, {x - r * 1.45, y + r * 0.1}, {x - r * 0.75, y + r * 0.45}});
            b.Body(p::kBill);
            break;
        case Snout::Hooked: {
            cairo_t* c = b.cairo();
            cairo_new_path(c);
            cairo_move_to(c, x - r * 0.7, y);
            cairo_curve_to(c, x - r * 1.4, y - r * 0.1, x - r * 1.6, y + r * 0.5, x - r * 1.4, y + r * 1.0);
            b.Tube(r * 0.42, coat.stone ? coat.fur : p::kFeatherPalePink);
            b.Circle(x - r * 1.4, y + r * 0.95, r * 0.22);
            b.Fill(bill);
            Clear(b);
            break;
        }
        default:
            break;
    }
}

// Derives the kind of bird from marks and tail, paints legs or feet, tail, body and wing, then
// chooses the head's place and draws neck, comb, head, bill and eye. Legs go before the body so
// that it hides their tops, and the neck goes before the head so that its end is covered.
void Bird(Brush& b, const Species& s, const Coat& coat) {
    cairo_t* c = b.cairo();
    // This test comes first and returns early, so a swan or any other grown bird without long legs
    // needs a tail other than Tail::None in its species data.
    const bool young = s.tail == Tail::None && !Has(s, kLongLegs);
    if (young) {
        // A chick or a duckling: a round body and a big round head.
        for (const double x : {46.0, 58.0})
            Spot(b, x, kGround - 2, 6, 2.5, p::kBill);
        b.Ellipse(54, 74, 22, 18);
        b.AddEllipse(40, 50, 16, 15);
        b.Blob(coat.fur);
        b.Ellipse(60, 74, 11, 7);
        b.Fill(Darker(coat.fur, 0.08));
        b.Outline(0.5);
        Bill(b, s, coat, 40, 50, 14);
        AnimalEye(b, coat, 35, 46, 3.4);
        Cheek(b, coat, 38, 55, 3);
        return;
    }
    const bool flamingo = Has(s, kLongLegs) && Has(s, kLongNeck);
    const double bodyY = flamingo ? 46.0 : (Has(s, kLongLegs) ? 62.0 : 68.0);
    if (Has(s, kLongLegs)) {
        const Rgb leg = flamingo ? Mix(coat.fur, p::kFeatherPalePink, 0.4) : p::kBill;
        for (const double x : {54.0, 64.0}) {
            cairo_new_path(c);
            cairo_move_to(c, x, bodyY + 10);
            cairo_line_to(c, x + (flamingo ? 2 : 0), kGround - 1);
            b.Tube(flamingo ? 2.6 : 3.0, leg);
        }
    } else {
        for (const double x : {52.0, 64.0})
            Spot(b, x, kGround - 2, 6, 2.5, p::kBill);
    }
    const bool swan = Has(s, kLongNeck) && !flamingo;
    const bool chicken = Has(s, kComb);
    if (chicken) {
        // A hen's tail: feathers standing up in a fan.
        for (const auto& [x, lean] :
             std::array<std::array<double, 2>, 3>{{{74, -0.35}, {80, -0.1}, {85, 0.2}}}) {
            // A fresh scope for each feather: without it the translations and rotations would add
            // up from one to the next. The name matters, as an unnamed Saved would be restored at
            // once.
            const Brush::Saved turned = b.Save();
            cairo_translate(c, x, bodyY - 10);
            cairo_rotate(c, lean);
            b.Ellipse(0, -6, 4.5, 12);
            b.Body(Darker(coat.fur, 0.08));
        }
    } else if (swan) {
        // A swan's tail: a short point swept up.
        b.Polygon({{74, bodyY - 6}, {92, bodyY - 12}, {78, bodyY + 8}});
        b.Body(Darker(coat.fur, 0.04));
    } else if (s.tail == Tail::Feathers) {
        b.Polygon({{74, bodyY - 4}, {92, bodyY - 18}, {90, bodyY - 2}, {94, bodyY + 6}, {76, bodyY + 10}});
        b.Body(Darker(coat.fur, 0.05));
    }
    b.Ellipse(58, bodyY, flamingo ? 20 : 24, flamingo ? 13 : 18);
    b.Blob(coat.fur);
    if (swan) {
        // One smooth wing swept back and up along the body.
        cairo_new_path(c);
        cairo_move_to(c, 44, bodyY - 2);
        cairo_curve_to(c, 58, bodyY - 14, 78, bodyY - 18, 90, bodyY - 20);
        cairo_curve_to(c, 84, bodyY - 4, 76, bodyY + 10, 56, bodyY + 10);
        cairo_curve_to(c, 48, bodyY + 8, 42, bodyY + 4, 44, bodyY - 2);
        cairo_close_path(c);
        b.Body(Mix(coat.fur, coat.shade, 0.5), 0.18);
    } else {
        b.Ellipse(62, bodyY, flamingo ? 11 : 13, flamingo ? 7 : 9);
        b.Fill(coat.shade);
        b.Outline(0.5);
        if (flamingo && !coat.stone) Spot(b, 71, bodyY + 2, 3.5, 3, p::kFurBlack);
    }

    // The place for a bird without a neck, where the head overlaps the body. The branches below
    // move it for longer necks, and everything after them works from hx, hy and hr.
    double hx = 36;
    double hy = bodyY - 16;
    double hr = 11;
    const Rgb head = coat.fur;
    if (swan) {
        // The swan's S: back from the breast, then forward again under the head.
        hx = 30;
        hy = 22;
        hr = 8.5;
        cairo_new_path(c);
        cairo_move_to(c, 42, bodyY - 4);
        // The two curves meet at (44, 32), and the control points on either side, (46, 44) and
        // (43, 24), lie almost on one line through it, so the neck bends without a kink.
        cairo_curve_to(c, 20, bodyY - 14, 46, hy + 22, 44, hy + 10);
        cairo_curve_to(c, 43, hy + 2, 38, hy, hx + 3, hy + 3);
        b.Tube(7.0, coat.fur);
    } else if (Has(s, kLongNeck)) {
        hx = 30;
        hy = 14;
        hr = 8.5;
        Neck(b, 44, bodyY - 4, hx + 3, hy + 4, 14, 7.0, coat.fur);
    } else if (Has(s, kMidNeck)) {
        hx = 32;
        hy = bodyY - 26;
        hr = 9.5;
        Neck(b, 42, bodyY - 6, hx + 2, hy + 4, 6, 8.0, coat.fur);
    }
    const Rgb comb = coat.stone ? coat.fur : p::kFeatherRed;
    if (chicken) {
        b.Circle(hx - hr * 0.5, hy - hr * 0.9, hr * 0.42);
        b.AddEllipse(hx, hy - hr * 1.05, hr * 0.45, hr * 0.5);
        b.AddEllipse(hx + hr * 0.5, hy - hr * 0.9, hr * 0.4, hr * 0.42);
        b.Blob(comb, 0.1);
    }
    b.Circle(hx, hy, hr);
    b.Body(head);
    if (chicken) {
        b.Ellipse(hx - hr * 0.8, hy + hr * 0.8, hr * 0.3, hr * 0.45);
        b.Body(comb, 0.1);
    }
    Bill(b, s, coat, hx, hy, hr);
    AnimalEye(b, coat, hx - hr * 0.3, hy - hr * 0.15, hr * 0.28);
    Cheek(b, coat, hx - hr * 0.1, hy + hr * 0.4, hr * 0.2);
}

// Faces the viewer, unlike the left-looking plans. Ear tufts and feet go under the body; wings,
// eye discs and beak over it. The discs, 29 to 51 and 49 to 71, just overlap in the middle.
void Owl(Brush& b, const Species&, const Coat& coat) {
    for (const double side : {-1.0, 1.0}) {
        b.Polygon({{50 + side * 12, 30}, {50 + side * 24, 14}, {50 + side * 24, 34}});
        b.Body(coat.fur);
    }
    for (const double x : {43.0, 57.0})
        Spot(b, x, kGround - 2, 5, 2.5, p::kBill);
    b.Ellipse(50, 60, 27, 32);
    b.Blob(coat.fur);
    Spot(b, 50, 72, 16, 16, coat.accent);
    for (int i = 0; i < 3; ++i) {
        cairo_t* c = b.cairo();
        cairo_new_path(c);
        cairo_move_to(c, 44 + i * 6 - 2, 68 + (i % 2) * 6);
        cairo_line_to(c, 44 + i * 6, 70 + (i % 2) * 6);
        cairo_line_to(c, 44 + i * 6 + 2, 68 + (i % 2) * 6);
        b.Outline(0.4, Darker(coat.accent, 0.35));
    }
    for (const double side : {-1.0, 1.0}) {
        b.Ellipse(50 + side * 24, 64, 7, 17);
        b.Body(coat.shade);
    }
    for (const double x : {40.0, 60.0}) {
        b.Circle(x, 46, 11);
        b.Fill(coat.stone ? Lighter(coat.fur, 0.2) : Lighter(coat.accent, 0.3));
        b.Outline(0.5);
        AnimalEye(b, coat, x, 46, 5.5);
    }
    b.Polygon({{47, 52}, {53, 52}, {50, 59}});
    b.Body(coat.stone ? coat.fur : p::kBill);
}

void Penguin(Brush& b, const Species&, const Coat& coat) {
    for (const double x : {42.0, 58.0}) {
        b.Ellipse(x, kGround - 2, 8, 3.5);
        b.Body(coat.stone ? coat.fur : p::kBill);
    }
    for (const double side : {-1.0, 1.0}) {
        b.Ellipse(50 + side * 24, 60, 6, 17);
        b.Body(coat.fur);
    }
    b.Ellipse(50, 56, 24, 35);
    b.Blob(coat.fur);
    Spot(b, 51, 64, 16, 26, coat.stone ? Lighter(coat.fur, 0.2) : p::kFurWhite);
    Spot(b, 50, 36, 13, 9, coat.stone ? Lighter(coat.fur, 0.2) : p::kFurWhite);
    // An accent with the red value of kFurWhite means no side patches. Only red is compared,
    // exactly, so an accent sharing that one channel also counts as white.
    if (coat.accent.r != p::kFurWhite.r) {
        for (const double x : {38.0, 62.0})
            Spot(b, x, 42, 4, 6, coat.accent);
    }
    AnimalEye(b, coat, 44, 35, 3.6);
    AnimalEye(b, coat, 56, 35, 3.6);
    b.Polygon({{46, 40}, {54, 40}, {50, 47}});
    b.Body(coat.stone ? coat.fur : p::kBill);
    Cheek(b, coat, 40, 42, 3);
}

void Water(Brush& b, double top, double alpha) {
    b.RoundedRect(2, top, 96, kGround + 5 - top, 8);
    b.Shade(WithAlpha(p::kWater, alpha), 0.25);
    b.Outline(0.7, Darker(p::kWater, 0.35));
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, 12, top + 5);
    cairo_curve_to(c, 20, top + 2, 26, top + 8, 34, top + 5);
    b.Outline(0.6, WithAlpha(p::kWhite, 0.8));
}

// The water goes first and the animal over it, so the whole body stays visible. Fin and flukes
// come before the body, which covers where they join. Without a spout the figure is slimmer and
// gets a beak, added to the same path so that both share one outline.
void Swimmer(Brush& b, const Species& s, const Coat& coat) {
    const bool whale = Has(s, kSpout);
    Water(b, 74, 0.9);
    if (whale) {
        for (const auto& [x, y, r] :
             std::array<std::array<double, 3>, 3>{{{30, 30, 4}, {24, 22, 3}, {36, 22, 3}}}) {
            b.Circle(x, y, r);
            b.Body(p::kIceLight);
        }
    }
    if (Has(s, kDorsalFin)) {
        b.Polygon({{46, 50}, {60, 32}, {62, 50}});
        b.Blob(coat.fur);
    }
    b.Polygon({{78, 58}, {96, 42}, {92, 58}, {98, 74}, {80, 64}});
    b.Blob(coat.fur);
    if (whale) {
        b.Ellipse(46, 58, 36, 22);
    } else {
        b.Ellipse(50, 58, 30, 13);
        b.AddEllipse(18, 62, 10, 4.5);
    }
    b.Blob(coat.fur);
    Spot(b, whale ? 42 : 44, whale ? 70 : 64, whale ? 26 : 20, whale ? 7 : 5, coat.accent);
    if (!whale && coat.accent.r != p::kFurLightGray.r) Spot(b, 36, 52, 6, 3, coat.accent);
    AnimalEye(b, coat, whale ? 22 : 28, whale ? 58 : 57, 3.4);
    Cheek(b, coat, whale ? 22 : 28, whale ? 65 : 62, 3);
    b.Mouth(whale ? 18 : 14, whale ? 66 : 63, 4, 1.2);
}

// Lies between two layers of water: one behind the figure and a thinner one (alpha 0.55) over it
// at the end, both from y 74. The body reaches y 78, so its lowest 4 units look submerged. A
// carried pup skips both layers, or it would bring a pool onto its parent's belly.
void Floater(Brush& b, const Species& s, const Coat& coat) {
    // On its back in the water, paws on its belly holding a shell; a pup rides on its parent.
    if (!coat.carried) Water(b, 74, 0.9);
    b.Ellipse(88, 64, 10, 4.5);
    b.Body(coat.shade);
    b.Ellipse(56, 66, 33, 12);
    b.Blob(coat.fur);
    Spot(b, 56, 62, 22, 5.5, coat.accent);
    for (const double x : {80.0, 88.0}) {  // the hind feet up out of the water
        b.Ellipse(x, 50, 4, 7.5);
        b.Body(coat.shade);
    }
    // A scallop shell on its belly, held in both paws raised above it.
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, 52, 58);
    // Angles 1.1 to 1.9 of pi run over the top of the circle. Since the path began at the centre,
    // Cairo joins centre and arc with straight lines and the result is a fan.
    cairo_arc(c, 52, 58, 10, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
    cairo_close_path(c);
    b.Body(coat.stone ? coat.fur : Mix(p::kFurCream, p::kBlush, 0.35));
    cairo_new_path(c);
    for (const double a : {1.3, 1.5, 1.7}) {
        cairo_move_to(c, 52, 58);
        cairo_line_to(c, 52 + std::cos(a * std::numbers::pi) * 8.5,
                      58 + std::sin(a * std::numbers::pi) * 8.5);
    }
    b.Outline(0.45);
    for (const double x : {41.0, 63.0}) {
        b.Ellipse(x, 50, 3.5, 5.5);
        b.Body(coat.fur);
    }
    Head(b, s, coat, 22, 54, 16);
    if (coat.carried) return;
    b.RoundedRect(2, 74, 96, kGround + 5 - 74, 8);
    b.Fill(WithAlpha(p::kWater, 0.55));
    Clear(b);
}

// Carries its own ground, an ice slab from y 84 to 95, so PaintAnimal gives it no shadow. Body and
// raised chest are two ellipses in one path, inked as one.
void Seal(Brush& b, const Species& s, const Coat& coat) {
    b.RoundedRect(6, 84, 88, 11, 5);
    b.Body(p::kIceLight);
    b.Polygon({{80, 74}, {97, 64}, {95, 84}});
    b.Blob(coat.shade);
    b.Ellipse(58, 74, 30, 12);
    b.AddEllipse(34, 64, 13, 16);
    b.Blob(coat.fur);
    Spot(b, 52, 80, 20, 4, WithAlpha(coat.accent, 0.8));
    b.Ellipse(42, 84, 8, 3.5);
    b.Body(coat.shade);
    Head(b, s, coat, 30, 46, 15);
}

// Places an animal painted at the box's bottom middle with its feet at (x, y), scaled.
void AroundFeet(cairo_t* c, double x, double y, double scale) {
    // Cairo applies the latest call to a point first: the foot point (50, 93) moves to the origin,
    // is scaled there, then goes to (x, y). For (60, 58) and scale 0.45 a point at (50, 78) lands
    // at (60, 51.25). Callers need a Saved around it, since nothing is undone here.
    cairo_translate(c, x, y);
    cairo_scale(c, scale, scale);
    cairo_translate(c, -50, -kGround);
}

// Draws a single figure at the size of its species, within whatever transformation is already set.
// Scaling about (50, 93) keeps the feet put: at size 0.8 a point at y 13 moves to 29.
void One(Brush& b, const Animal& animal, const Species& s, const Coat& coat) {
    Brush::Saved saved(b.cairo());
    // Large and small species keep their feet on the ground.
    AroundFeet(b.cairo(), 50, kGround, s.size);
    switch (s.plan) {
        case Plan::Standing:
            Standing(b, s, coat, false);
            break;
        case Plan::Lying:
            Standing(b, s, coat, true);
            break;
        case Plan::Sitting:
            Sitting(b, s, coat, (animal.variant & kPair) != 0);
            break;
        case Plan::Bird:
            Bird(b, s, coat);
            break;
        case Plan::Owl:
            Owl(b, s, coat);
            break;
        case Plan::Penguin:
            Penguin(b, s, coat);
            break;
        case Plan::Swimmer:
            Swimmer(b, s, coat);
            break;
        case Plan::Floater:
            Floater(b, s, coat);
            break;
        case Plan::Seal:
            Seal(b, s, coat);
            break;
    }
}

// Adds a placement outside the one in One, so the scales multiply: 0.5 here and a species size of
// 0.8 give 0.4. One keeps the foot point fixed, so the feet still end at (footX, footY).
void Placed(Brush& b, const Animal& animal, const Species& s, const Coat& coat, double footX, double footY,
            double scale) {
    Brush::Saved saved(b.cairo());
    AroundFeet(b.cairo(), footX, footY, scale);
    One(b, animal, s, coat);
}

void Sparkle(Brush& b, double x, double y, double r) {
    b.Star(x, y, r, r * 0.3, 4);
    b.Fill(p::kGold);
    b.Outline(0.5, p::kGoldDeep);
    Spot(b, x, y, r * 0.2, r * 0.2, p::kWhite);
}

}  // namespace

// A drop of sweat by the head and a rumble by the belly of a hungry animal.
void HungerMarks(Brush& b) {
    // Uses positions in the whole picture, not the animal's own scale, so PaintAnimal calls it
    // after the figure's transformation has been restored.
    cairo_t* c = b.cairo();
    cairo_new_path(c);
    cairo_move_to(c, 56, 8);
    cairo_curve_to(c, 50, 18, 50, 24, 56, 24);
    cairo_curve_to(c, 62, 24, 62, 18, 56, 8);
    cairo_close_path(c);
    b.Body(p::kIceLight, 0.3);
    cairo_new_path(c);
    for (int i = 0; i < 3; ++i) {
        const double x = 72 + i * 6;
        cairo_move_to(c, x, 86);
        cairo_curve_to(c, x + 2, 82, x + 4, 90, x + 6, 86);
    }
    b.Outline(0.5, p::kIceDeep);
}

// The staging runs back to front: glow, shadow, figure, then hunger marks and sparkles on top. A
// statue takes precedence over a pair, so it is a single figure, and never looks hungry even when
// `hungry` is true.
void PaintAnimal(Brush& b, const Animal& animal, bool hungry) {
    const Species& s = SpeciesOf(animal.kind);
    const bool stone = (animal.variant & kStatue) != 0;
    const Coat coat{.fur = animal.fur,
                    .accent = animal.accent,
                    .shade = Darker(animal.fur, 0.14),
                    .stone = stone,
                    .hungry = hungry && !stone};
    const bool rare = (animal.variant & kRare) != 0;
    if (rare) b.Glow(50, 56, 48, 44, p::kGold, 0.45);
    if (s.plan != Plan::Swimmer && s.plan != Plan::Floater && s.plan != Plan::Seal)
        b.Shadow(54, kGround, 36, 5, 0.3);
    // A pouch species shows its pair as a young one in the pouch, through Sitting's `carries`, so
    // it stays a single placed figure.
    const bool twoAnimals = (animal.variant & kPair) != 0 && !Has(s, kPouch);
    if (stone) {
        b.RoundedRect(12, 84, 76, 13, 3);
        b.Body(Darker(p::kStone, 0.12));
        // The feet go 1 unit below the plinth's top edge at 84, so no gap shows. Scale 0.88 keeps
        // a figure of full height in the box: y 0 goes to 85 - 81.84 = 3.16.
        Placed(b, animal, s, coat, 50, 85, 0.88);
        cairo_t* c = b.cairo();
        cairo_new_path(c);
        cairo_move_to(c, 58, 56);
        cairo_line_to(c, 62, 62);
        cairo_line_to(c, 60, 68);
        cairo_move_to(c, 26, 90);
        cairo_line_to(c, 32, 88);
        b.Outline(0.5, Darker(p::kStone, 0.4));
    } else if (twoAnimals) {
        if (s.plan == Plan::Floater) {
            Placed(b, animal, s, coat, 50, kGround, 1.0);
            Coat pup = coat;
            pup.carried = true;
            Placed(b, animal, s, pup, 60, 58, 0.45);
        } else {
            // Both stand on the same ground line. Their boxes span -2 to 78 and 55 to 105, so the
            // smaller one is painted second and stands in front where they overlap.
            Placed(b, animal, s, coat, 38, kGround, 0.8);
            Placed(b, animal, s, coat, 80, kGround, 0.5);
        }
    } else {
        One(b, animal, s, coat);
    }
    if (coat.hungry) HungerMarks(b);
    if (rare) {
        Sparkle(b, 86, 16, 9);
        Sparkle(b, 12, 28, 5);
        Sparkle(b, 92, 46, 4);
    }
}

}  // namespace art::animals
