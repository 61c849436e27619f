/*
 * Draws the chibi figures as layered cairo shapes, back to front, in a box of 100 x 120.
 * PaintChibi runs Figure under an optional mirror, then Beside without it. Figure takes its hand
 * points from HandsFor and calls Arm, Drill and Head, and Head calls Eyes and Mouth.
 * PaintChibiPortrait reuses Head at a larger scale, so a change to the head shows in both. The
 * functions share the brush with its current path and transform, which makes the order of calls
 * part of the picture.
 */
#include "art/stage/Chibi.h"

#include <cmath>
#include <numbers>

#include "art/items/ItemShapes.h"

namespace art::stage {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

// A drill along +x from (x, y): grip, motor and a spiralled cone, turned by `angle`.
void Drill(Brush& brush, double x, double y, double angle) {
    cairo_t* cr = brush.cairo();
    // Keeps the turn to the drill: once `turned` goes out of scope, the head and front arm are
    // drawn in the figure's own coordinates again.
    const Brush::Saved turned = brush.Save();
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    brush.RoundedRect(-8, -7, 20, 14, 5);
    brush.Body(kGoldDeep, 0.25);
    brush.Polygon({{12, -9}, {36, 0}, {12, 9}});
    brush.Body(kSteel, 0.3);
    cairo_new_path(cr);
    for (const double at : {17.0, 23.0, 29.0}) {
        // The cone's half-height falls from 9 at x = 12 to 0 at x = 36, a slope of 0.375. The
        // factor 0.37 keeps the spiral just inside it: at 17 the line starts 7.03 from the axis,
        // where the edge is at 7.125.
        cairo_move_to(cr, at, -(36 - at) * 0.37);
        cairo_line_to(cr, at + 3, (36 - at - 3) * 0.37);
    }
    brush.Outline(0.5);
}

// The sleeve is one thick stroke from shoulder to hand; the mitten comes second so that it covers
// the sleeve's end.
void Arm(Brush& brush, const Rgb& coat, double fromX, double fromY, double toX, double toY) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, fromX, fromY);
    cairo_line_to(cr, toX, toY);
    brush.InkedStroke(coat, 11);
    brush.Circle(toX, toY, 5);  // a mitten
    brush.Body(Darker(coat, 0.35), 0.2);
}

// (x, y) is the midpoint between the eyes. Smile, Sad and Worry have no case of their own and
// share the default eyes.
void Eyes(Brush& brush, Face face, double x, double y) {
    cairo_t* cr = brush.cairo();
    const double gap = 8.5;
    switch (face) {
        case Face::Joy:
        case Face::Strain:
            // Happy or squeezed shut: two arcs.
            for (const double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                // Cairo's y axis points down, so an arc from 1.1 pi to 1.9 pi passes over the top
                // of its circle and gives an upward arch.
                if (face == Face::Joy)
                    cairo_arc(cr, x + side * gap, y + 1.5, 3.6, kPi * 1.1, kPi * 1.9);
                else {
                    cairo_move_to(cr, x + side * gap - 3.5, y - 2 * side * 0 - 2);
                    cairo_line_to(cr, x + side * gap + side * 0.5, y);
                    cairo_line_to(cr, x + side * gap - 3.5, y + 2);
                }
                brush.Outline(0.9);
            }
            break;
        case Face::Dizzy:
            for (const double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x + side * gap - 3, y - 3);
                cairo_line_to(cr, x + side * gap + 3, y + 3);
                cairo_move_to(cr, x + side * gap + 3, y - 3);
                cairo_line_to(cr, x + side * gap - 3, y + 3);
                brush.Outline(0.9);
            }
            break;
        case Face::Shock:
            for (const double side : {-1.0, 1.0}) {
                brush.Circle(x + side * gap, y, 4.2);
                brush.Fill(kWhite);
                brush.Outline(0.6);
                brush.Circle(x + side * gap, y, 1.8);
                brush.Fill(kInk);
                cairo_new_path(cr);
            }
            break;
        default:
            brush.Eye(x - gap, y, 3.6);
            brush.Eye(x + gap, y, 3.6);
            if (face == Face::Sad || face == Face::Worry)
                for (const double side : {-1.0, 1.0}) {  // brows tilted up in the middle
                    cairo_new_path(cr);
                    cairo_move_to(cr, x + side * (gap + 4), y - 6);
                    cairo_line_to(cr, x + side * (gap - 3), y - 8.5);
                    brush.Outline(0.7);
                }
            break;
    }
}

// The last argument of brush.Mouth follows the mood: 3 by default, 0 for Strain, -3 for Sad, Dizzy
// and Worry. Joy and Shock have an open mouth and fill a shape instead.
void Mouth(Brush& brush, Face face, double x, double y) {
    cairo_t* cr = brush.cairo();
    switch (face) {
        case Face::Joy:
            cairo_new_path(cr);
            cairo_move_to(cr, x - 5, y - 1);
            cairo_curve_to(cr, x - 4, y + 7, x + 4, y + 7, x + 5, y - 1);
            cairo_close_path(cr);
            brush.Fill(Hex(0xC0404A));
            brush.Outline(0.7);
            break;
        case Face::Shock:
            brush.Ellipse(x, y + 1, 3, 3.8);
            brush.Fill(Hex(0xC0404A));
            brush.Outline(0.7);
            break;
        case Face::Sad:
        case Face::Dizzy:
        case Face::Worry:
            brush.Mouth(x, y + 2, 4, -3);
            break;
        case Face::Strain:
            brush.Mouth(x, y, 4.5, 0);
            break;
        default:
            brush.Mouth(x, y, 4, 3);
            break;
    }
}

// The head at (x, y): hood or cap, hair, the face.
void Head(Brush& brush, const ChibiLook& look, Face face, double x, double y) {
    // Later shapes cover earlier ones, from the hair behind the head to the eyes and mouth. `hood`
    // and `cap` are tested separately and `hood` starts out true, so a look with only a cap has to
    // set `hood` to false.
    cairo_t* cr = brush.cairo();
    if (look.longHair) {
        // Reaches down to y + 36, past the hood's lower edge at y + 28, so long hair still shows
        // beneath a hood.
        brush.RoundedRect(x - 27, y - 14, 54, 50, 20);
        brush.Body(kHair, 0.2);
    }
    if (look.hood) {
        brush.Circle(x, y, 28);
        brush.Body(look.coat, 0.22);
        brush.Circle(x, y + 2, 22);  // the fur rim
        brush.Shade(kSnow, 0.12);
        brush.Outline(0.7);
    }
    brush.Ellipse(x, y + 3, 18.5, 17.5);
    brush.Body(kSkin, 0.12);
    // Hair over the forehead.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 18, y);
    // The upper edge peaks at y - 15, just above the face's top at y - 14.5, so no skin shows over
    // the hair.
    cairo_curve_to(cr, x - 18, y - 20, x + 18, y - 20, x + 18, y);
    cairo_curve_to(cr, x + 8, y - 7, x - 2, y - 9, x - 18, y);
    cairo_close_path(cr);
    brush.Body(kHair, 0.2);
    if (look.cap) {
        brush.Polygon({{x - 21, y - 8}, {x - 16, y - 24}, {x + 16, y - 24}, {x + 21, y - 8}});
        brush.Body(look.coat, 0.2);
        brush.RoundedRect(x + 4, y - 11, 24, 6, 3);  // the peak, to the front
        brush.Body(Darker(look.coat, 0.3), 0.2);
    }
    if (look.longHair) PaintHairRibbon(brush, x, y);
    if (look.hood) {  // goggles pushed up on the hood
        brush.RoundedRect(x - 17, y - 24, 34, 6, 3);
        brush.Fill(kTrousers);
        cairo_new_path(cr);
        for (const double side : {-1.0, 1.0}) {
            brush.Circle(x + side * 8, y - 21, 6);
            brush.Body(Hex(0x7FD8F5), 0.3);
        }
    }
    // The face sits 2 to 3 units right of the head's centre, which makes it look to the right. A
    // left-facing figure gets its look from the mirror in PaintChibi, not from other offsets here.
    Eyes(brush, face, x + 2, y + 5);
    for (const double side : {-1.0, 1.0}) {
        brush.Ellipse(x + 2 + side * 12, y + 11, 3.5, 2.2);
        brush.Fill(WithAlpha(kBlush, 0.7));
        cairo_new_path(cr);
    }
    Mouth(brush, face, x + 3, y + 13);
}

// Where the hands go, by arm pose, from the shoulders at (36, 72) and (64, 72).
struct Hands {
    // HandsFor fills these by position, back hand first, so the order of the fields matters.
    double backX, backY, frontX, frontY;
};

// The points are meant for the upright, unmirrored figure. Figure lowers the shoulders of a seated
// body but not the hands, so Slump's 98 is already the final height. Down takes the default, as
// would a new pose without its own case.
Hands HandsFor(Arms arms) {
    switch (arms) {
        case Arms::Drill:
            return {62, 84, 76, 80};
        case Arms::DrillDown:
            return {44, 90, 58, 90};
        case Arms::Throw:
            return {30, 88, 74, 40};
        case Arms::Pull:
            return {54, 48, 60, 58};
        case Arms::Eat:
            return {30, 90, 58, 62};
        case Arms::Cheer:
            return {22, 46, 80, 46};
        case Arms::Wave:
            return {30, 90, 80, 48};
        case Arms::Shrug:
            return {18, 68, 82, 68};
        case Arms::Slump:
            return {30, 98, 70, 98};
        case Arms::Offer:
            return {34, 90, 84, 76};
        default:
            return {30, 92, 72, 92};
    }
}

void Figure(Brush& brush, const ChibiLook& look, const ChibiPose& pose) {
    cairo_t* cr = brush.cairo();
    // Painted before the lean is set, so the shadow stays flat on the ground however far the body
    // tilts.
    brush.Shadow(52, 114, 28, 5, 0.3);
    const bool sitting = pose.arms == Arms::Slump;
    // Sitting lowers the shoulders and head by 8 while the coat's lower edge stays at 98, so the
    // body gets shorter.
    const double base = sitting ? 8 : 0;
    const Brush::Saved leaning = brush.Save();
    // Turns the body about the feet at (50, 112). A positive angle is clockwise on screen, so a
    // lean of 0.1 moves the head's centre, 72 units higher, about 7 units to the right, which is
    // forward.
    cairo_translate(cr, 50, 112);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, -50, -112);
    // Legs and boots, stepping apart when walking.
    for (const double side : {-1.0, 1.0}) {
        // A step of 1 puts the legs at 36 and 64, 0 at 41 and 59, and -1 brings them together at
        // 46 and 54.
        const double x = 50 + side * 9 + (pose.step * side * 5);
        if (sitting) {
            brush.RoundedRect(x - 6 + side * 6, 100, 13, 12, 5);
        } else {
            brush.RoundedRect(x - 6, 94, 12, 16, 4);
        }
        brush.Body(kTrousers, 0.2);
        brush.Ellipse(x + 2 + (sitting ? side * 8 : 0), 112, 8, 5);
        brush.Body(kBoot, 0.2);
    }
    // The coat: a rounded bell from the shoulders, with a fur hem and a zip.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 62 + base);
    cairo_curve_to(cr, 30, 70 + base, 26, 90 + base, 26, 98);
    cairo_line_to(cr, 74, 98);
    cairo_curve_to(cr, 74, 90 + base, 70, 70 + base, 62, 62 + base);
    cairo_close_path(cr);
    brush.Body(look.coat, 0.24);
    brush.RoundedRect(25, 93, 50, 8, 4);
    brush.Shade(kSnow, 0.12);
    brush.Outline(0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 70 + base);
    cairo_line_to(cr, 52, 93);
    brush.Outline(0.5, Darker(look.coat, 0.4));
    const Hands hands = HandsFor(pose.arms);
    // The back arm and the drill go under the head, the front arm over it, so a hand raised to the
    // mouth stays visible.
    Arm(brush, look.coat, 38, 72 + base, hands.backX, hands.backY);
    // `pose.drill` alone decides whether there is a drill; the arms only choose its place.
    // DrillDown turns it by a quarter, so its tip lands at (51, 120), the box's lower edge. The
    // last branch lets it hang, pointing down and slightly back.
    if (pose.drill) {
        if (pose.arms == Arms::Drill)
            Drill(brush, 70, 82, 0.0);
        else if (pose.arms == Arms::DrillDown)
            Drill(brush, 51, 84, kPi / 2);
        else if (pose.arms == Arms::Slump)
            Drill(brush, 80, 108, 0.3);
        else
            Drill(brush, 72, 92, kPi / 2 + 0.35);
    }
    Head(brush, look, pose.face, 50, 40 + base);
    Arm(brush, look.coat, 62, 72 + base, hands.frontX, hands.frontY);
    // What the front hand holds.
    if (pose.prop == Prop::RiceBall) items::PaintRiceBall(brush, hands.frontX - 11, hands.frontY - 18, 22);
    // Held props are painted here and not in Beside, so that they lean and mirror with the hand.
    // The outer ring spans from 19 above the hand's point to 3 below it, so the hand seems to grip
    // it.
    if (pose.prop == Prop::RopeCoil) {
        for (const double r : {11.0, 7.0}) {
            brush.Circle(hands.frontX, hands.frontY - 8, r);
            brush.Outline(1.8, kRope);
        }
    }
}

void Question(Brush& brush, double x, double y) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    // The arc runs from the left over the top to the lower right, and the line continues from its
    // end, so hook and stem are one stroke.
    cairo_arc(cr, x, y, 6, kPi * 1.1, kPi * 2.3);
    cairo_line_to(cr, x, y + 10);
    brush.InkedStroke(kHighlight, 4.5);
    brush.Circle(x, y + 16, 2.6);
    brush.Fill(kHighlight);
    brush.Outline(0.6);
}

// What stands beside the figure, never mirrored.
void Beside(Brush& brush, const ChibiPose& pose, bool facingLeft) {
    cairo_t* cr = brush.cairo();
    const double front = facingLeft ? -1.0 : 1.0;
    // Only positions are mirrored, by the same 100 - x as in PaintChibi: the question mark at 86
    // moves to 14 and still reads the right way round.
    const auto fx = [&](double x) { return facingLeft ? 100 - x : x; };
    switch (pose.prop) {
        case Prop::Lasso:
            brush.Ellipse(fx(80), 22, 16, 8);
            brush.Outline(1.8, kRope);
            break;
        case Prop::Rope:
            cairo_new_path(cr);
            // The lean no longer applies here, so the rope hangs the same however the body tilts.
            // Pull's hand points lie on either side of it.
            cairo_move_to(cr, fx(56), 56);
            cairo_line_to(cr, fx(58), 0);
            brush.Outline(1.8, kRope);
            break;
        case Prop::Sparkles:
            items::PaintGlint(brush, fx(14), 30, 8);
            items::PaintGlint(brush, fx(88), 20, 10);
            items::PaintGlint(brush, fx(90), 60, 6);
            break;
        case Prop::Question:
            Question(brush, fx(86), 12);
            break;
        case Prop::Sweat:
            cairo_new_path(cr);
            cairo_move_to(cr, fx(80), 26);
            cairo_curve_to(cr, fx(80) + 6 * front, 36, fx(80) + 6 * front, 40, fx(80), 40);
            cairo_curve_to(cr, fx(80) - 6 * front, 40, fx(80) - 6 * front, 36, fx(80), 26);
            brush.Fill(Hex(0x9FDCFF));
            brush.Outline(0.6);
            break;
        case Prop::Sparks:
            for (int i = 0; i < 3; ++i) {
                // The angles -0.7, 0 and 0.7 fan the sparks out towards the figure: the middle one
                // runs from x = 92 back to 82.
                const double a = -0.7 + i * 0.7;
                cairo_new_path(cr);
                cairo_move_to(cr, fx(96 - std::cos(a) * 4), 80 + std::sin(a) * 4);
                cairo_line_to(cr, fx(96 - std::cos(a) * 14), 80 + std::sin(a) * 14);
                brush.Outline(1.2, kHighlight);
            }
            break;
        // RiceBall and RopeCoil also end up here, as Figure has already painted them.
        default:
            break;
    }
}

}  // namespace

// Both loops meet at the knot's centre, and the knot comes last to cover their tips.
void PaintHairRibbon(Brush& brush, double x, double y) {
    brush.Polygon({{x + 10, y - 16}, {x + 24, y - 24}, {x + 24, y - 8}});
    brush.Body(kBlush, 0.2);
    brush.Polygon({{x + 10, y - 16}, {x - 2, y - 26}, {x - 2, y - 8}});
    brush.Body(kBlush, 0.2);
    brush.Circle(x + 10, y - 16, 4);
    brush.Body(Darker(kBlush, 0.2), 0.2);
}

void PaintChibi(Brush& brush, const ChibiLook& look, const ChibiPose& pose, bool facingLeft) {
    {
        const Brush::Saved mirrored = brush.Save();
        if (facingLeft) {
            // Cairo applies the later call to a point first: x becomes -x, then 100 - x. In the
            // other order it would be -x - 100, outside the box.
            cairo_translate(brush.cairo(), 100, 0);
            cairo_scale(brush.cairo(), -1, 1);
        }
        Figure(brush, look, pose);
    }
    Beside(brush, pose, facingLeft);
}

void PaintChibiPortrait(Brush& brush, const ChibiLook& look, Face face) {
    // The figure's top, enlarged so that head and shoulders fill the square.
    const Brush::Saved framed = brush.Save();
    cairo_t* cr = brush.cairo();
    // A point (x, y) lands at 1.45 * (x - 15.5, y - 6), so the head's centre (50, 40) comes to
    // about (50, 49), the middle of the square. The coat runs on past the lower edge at 100.
    cairo_scale(cr, 1.45, 1.45);
    cairo_translate(cr, -15.5, -6);
    brush.RoundedRect(25, 62, 50, 40, 16);
    brush.Body(look.coat, 0.24);
    Head(brush, look, face, 50, 40);
}

}  // namespace art::stage
