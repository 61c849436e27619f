/*
 * Draws a person from one row of the cast table, as a standing figure or as a portrait, by
 * stacking parts from back to front. PaintPerson and PaintPortrait set the transformation and
 * settle the mood, then share the same helpers for hair, head, outfit and props. The head helpers
 * take a centre, while the body helpers use fixed coordinates around x 50, so both pictures keep
 * the head at one place and move or zoom the whole drawing instead. The cairo context carries the
 * current path, clip and transformation from helper to helper, which makes the order of calls
 * matter.
 */
#include "art/people/PersonPainter.h"

#include <cmath>
#include <numbers>

#include "art/items/ItemShapes.h"
#include "art/stage/Chibi.h"

namespace art::people {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
// The head's centre in the figure's 100 x 120 space. The body's coordinates are written out as
// numbers that fit this centre, with shoulders at y 62, so moving the head alone would part it
// from the neck.
constexpr double kHeadX = 50;
constexpr double kHeadY = 40;

// Decides two things in Figure that must agree: bare legs instead of trousers, and a wider hem.
bool Skirted(const Person& person) {
    return person.outfit == Outfit::Sailor || person.outfit == Outfit::Dress;
}

// With overalls, `clothes` is the bib and the trousers, and `accent` is the shirt beneath, which
// the sleeves belong to. Figure and PaintPortrait apply the same rule to the upper body.
Rgb Sleeves(const Person& person) {
    return person.outfit == Outfit::Overalls ? person.accent : person.clothes;
}

// Figure asks only for people without a skirt. Outfits cut from one cloth repeat the coat's colour
// a little darker, so that the legs still stand out from the hem above them.
Rgb Trousers(const Person& person) {
    switch (person.outfit) {
        case Outfit::Suit:
        case Outfit::Guard:
        case Outfit::Overalls:
        case Outfit::Costume:
        case Outfit::School:
            return Darker(person.clothes, 0.15);
        case Outfit::Stripes:
            return person.accent;
        default:
            return kTrousers;
    }
}

// --- The head -------------------------------------------------------------------------------

void BackHair(Brush& brush, const Person& p, double x, double y) {
    // Painted before the head, so only what reaches past the face stays visible. The face is 18.5
    // wide to either side, the long hair 25.
    switch (p.hair) {
        case Hair::Long:
            brush.RoundedRect(x - 25, y - 12, 50, 52, 20);
            break;
        case Hair::Bob:
            brush.RoundedRect(x - 24, y - 14, 48, 36, 16);
            break;
        case Hair::Twintails:
            // Ellipse begins the path and AddEllipse adds to it, so the one Blob at the end paints
            // both tails.
            brush.Ellipse(x - 26, y + 12, 8, 15);
            brush.AddEllipse(x + 26, y + 12, 8, 15);
            break;
        case Hair::Ponytail:
            // The tail hangs to one side, from x - 33 to x - 15; straight behind the head it would
            // be hidden.
            brush.Ellipse(x - 24, y + 8, 9, 17);
            break;
        case Hair::Bun:
            brush.Circle(x, y - 21, 9);
            break;
        default:
            // Short, spiky and bald heads have nothing behind them. Leaving here keeps the Blob
            // below from painting a path that some earlier part left.
            return;
    }
    brush.Blob(p.hairColour, 0.2);
}

// Runs after the skin and before the eyes, so the fringe covers the forehead but never an eye.
void HairOnTop(Brush& brush, const Person& p, double x, double y) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    switch (p.hair) {
        case Hair::Bald:  // a fringe of hair round the sides only
            brush.Ellipse(x - 18, y + 1, 5, 8);
            brush.AddEllipse(x + 18, y + 1, 5, 8);
            brush.Blob(p.hairColour, 0.15);
            return;
        case Hair::Spiky:
            // The points climb over the five upper spikes from left to right, then come back along
            // the forehead as a ragged fringe.
            brush.Polygon({{x - 20, y + 4},
                           {x - 24, y - 8},
                           {x - 16, y - 12},
                           {x - 16, y - 22},
                           {x - 6, y - 17},
                           {x, y - 27},
                           {x + 6, y - 17},
                           {x + 16, y - 22},
                           {x + 16, y - 12},
                           {x + 24, y - 8},
                           {x + 20, y + 4},
                           {x + 12, y - 6},
                           {x, y - 4},
                           {x - 12, y - 6}});
            brush.Body(p.hairColour, 0.2);
            return;
        default:
            // The shared cap of hair starts at the left temple and arches to the right one. Its
            // ends lie 19.5 out, one more than the face, so no skin shows beside it. The crown
            // comes to y - 14.5, level with the top of the face.
            cairo_move_to(cr, x - 19.5, y + 5);
            cairo_curve_to(cr, x - 21, y - 21, x + 21, y - 21, x + 19.5, y + 5);
            // Both hairlines lead back to the starting temple. The short one is made of two sweeps
            // that meet off centre at x - 2, which reads as a parting.
            if (p.hair == Hair::Short) {
                cairo_curve_to(cr, x + 14, y - 4, x + 4, y - 8, x - 2, y - 6);
                cairo_curve_to(cr, x - 10, y - 8, x - 16, y - 4, x - 19.5, y + 5);
            } else {  // a straight fringe
                cairo_curve_to(cr, x + 17, y - 4, x + 10, y - 5, x, y - 5);
                cairo_curve_to(cr, x - 10, y - 5, x - 17, y - 4, x - 19.5, y + 5);
            }
            cairo_close_path(cr);
            brush.Body(p.hairColour, 0.2);
            return;
    }
}

// Large dark eyes, each with its catch-light, that a beard or a fringe leaves clear.
constexpr double kEyeRadius = 4.2;

// Sleep is tested before the mood, so a sleeper's eyes look the same in any mood.
void Eyes(Brush& brush, Mood mood, bool asleep, double x, double y) {
    cairo_t* cr = brush.cairo();
    // Half the distance between the eyes. Glasses and the eye patch in FaceProps repeat this 7.5
    // as a number, so they must change with it.
    const double gap = 7.5;
    if (asleep || mood == Mood::Joy) {
        for (const double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // Angles grow clockwise on screen because y points down. The sleeping lid passes
            // through the bottom of its circle and sags to y + 2.4; the glad eye passes over the
            // top and arches up to y - 1.9.
            if (asleep)
                cairo_arc_negative(cr, x + side * gap, y - 1, 3.4, kPi * 0.9, kPi * 0.1);
            else
                cairo_arc(cr, x + side * gap, y + 1.5, 3.4, kPi * 1.1, kPi * 1.9);
            brush.Outline(0.9);
        }
        return;
    }
    brush.Eye(x - gap, y, kEyeRadius);
    brush.Eye(x + gap, y, kEyeRadius);
    if (mood == Mood::Sad)
        for (const double side : {-1.0, 1.0}) {  // brows tilted up in the middle
            cairo_new_path(cr);
            cairo_move_to(cr, x + side * (gap + 4), y - 6);
            cairo_line_to(cr, x + side * (gap - 3), y - 8.5);
            brush.Outline(0.7);
        }
}

void Mouth(Brush& brush, Mood mood, bool asleep, double x, double y) {
    if (asleep) {
        brush.Ellipse(x, y + 1, 1.8, 1.4);
        brush.Fill(kMouth);
        brush.Outline(0.5);
        return;
    }
    if (mood == Mood::Joy) {
        cairo_t* cr = brush.cairo();
        cairo_new_path(cr);
        cairo_move_to(cr, x - 4.5, y - 1);
        cairo_curve_to(cr, x - 3.5, y + 6, x + 3.5, y + 6, x + 4.5, y - 1);
        cairo_close_path(cr);
        brush.Fill(kMouth);
        brush.Outline(0.7);
        return;
    }
    // The sign of the last argument turns the smile over into a sad mouth, which also starts 2
    // lower.
    brush.Mouth(x, y + (mood == Mood::Sad ? 2 : 0), 3.5, mood == Mood::Sad ? -2.5 : 2.5);
}

// Here y is the centre of the head, not the eye line that Glasses and FaceProps receive. With the
// head at y 40 the beard hangs to y 70, over the collar, which is why the outfit must be painted
// before the head.
void Beard(Brush& brush, const Person& p, double x, double y) {
    brush.Ellipse(x, y + 20.5, 14, 9.5);
    brush.AddEllipse(x - 11, y + 17, 7, 5.5);
    brush.AddEllipse(x + 11, y + 17, 7, 5.5);
    brush.Blob(p.hairColour, 0.15);
    // Its upper edge is at y + 11.4, while an open eye ends at y + 9.2.
    brush.Ellipse(x - 4.5, y + 14, 5, 2.6);  // the moustache, below the eyes
    brush.AddEllipse(x + 4.5, y + 14, 5, 2.6);
    brush.Blob(p.hairColour, 0.12);
}

void Glasses(Brush& brush, double x, double y) {
    cairo_t* cr = brush.cairo();
    for (const double side : {-1.0, 1.0}) {
        brush.Circle(x + side * 7.5, y, 5.2);
        // The lenses are nearly clear because they are painted over the finished eyes.
        brush.Fill(WithAlpha(kWhite, 0.25));
        brush.Outline(0.6);
    }
    cairo_new_path(cr);
    // The bridge spans the gap between the lenses: 7.5 - 5.2 = 2.3 on each side.
    cairo_move_to(cr, x - 2.3, y);
    cairo_line_to(cr, x + 2.3, y);
    brush.Outline(0.6);
}

// The last layer of the head, so brims and bands lie over the hair. The x here is the middle of
// the skull, without the shift of 1 that the face has.
void HatOnTop(Brush& brush, const Person& p, double x, double y) {
    cairo_t* cr = brush.cairo();
    switch (p.hat) {
        case Hat::Santa:
            cairo_new_path(cr);
            cairo_move_to(cr, x - 20, y - 12);
            cairo_curve_to(cr, x - 14, y - 34, x + 14, y - 38, x + 30, y - 22);
            cairo_line_to(cr, x + 20, y - 12);
            cairo_close_path(cr);
            brush.Body(kSanta, 0.2);
            brush.RoundedRect(x - 23, y - 17, 46, 9, 4.5);
            brush.Body(kSnow, 0.1);
            // The bobble sits on the hat's tip, the point where the curve above ends; the two must
            // move together.
            brush.Circle(x + 30, y - 22, 5);
            brush.Body(kSnow, 0.1);
            return;
        case Hat::Cap:
            brush.Polygon({{x - 21, y - 8}, {x - 16, y - 24}, {x + 16, y - 24}, {x + 21, y - 8}});
            brush.Body(kCapYellow, 0.2);
            brush.RoundedRect(x + 4, y - 11, 24, 6, 3);
            brush.Body(Darker(kCapYellow, 0.3), 0.2);
            return;
        case Hat::GuardCap:
            brush.Polygon({{x - 19, y - 9}, {x - 24, y - 26}, {x + 24, y - 26}, {x + 19, y - 9}});
            brush.Body(p.clothes, 0.2);
            // The peak covers y - 12 to y - 6 and so hides the crown's lower edge at y - 9.
            brush.RoundedRect(x - 20, y - 12, 40, 6, 3);
            brush.Body(kFurBlack, 0.2);
            brush.Star(x, y - 19, 4.5, 2, 5);
            brush.Body(p.accent, 0.2);
            return;
        case Hat::ChefHat:
            brush.Circle(x - 10, y - 28, 10);
            brush.AddEllipse(x, y - 33, 12, 12);
            brush.AddEllipse(x + 10, y - 28, 10, 10);
            brush.Blob(kWhite, 0.12);
            // The band is painted after the three puffs to give their round undersides a straight
            // edge.
            brush.RoundedRect(x - 17, y - 22, 34, 11, 3);
            brush.Body(kWhite, 0.1);
            return;
        case Hat::Antlers:
            for (const double side : {-1.0, 1.0}) {
                // Each move_to begins a new piece of the same path, so the beam and its two tines
                // are inked in one stroke. Multiplying by `side` mirrors the antler about the
                // middle of the head.
                cairo_new_path(cr);
                cairo_move_to(cr, x + side * 10, y - 14);
                cairo_line_to(cr, x + side * 16, y - 30);
                cairo_line_to(cr, x + side * 24, y - 38);
                cairo_move_to(cr, x + side * 15, y - 26);
                cairo_line_to(cr, x + side * 25, y - 26);
                cairo_move_to(cr, x + side * 16, y - 31);
                cairo_line_to(cr, x + side * 12, y - 40);
                brush.InkedStroke(kWood, 4);
            }
            return;
        case Hat::Beanie:
            cairo_new_path(cr);
            // Half a circle over the top, closed by a straight base at y - 6, which the knitted
            // band then covers.
            cairo_arc(cr, x, y - 6, 20, kPi, 2 * kPi);
            cairo_close_path(cr);
            brush.Body(kTieRed, 0.2);
            brush.RoundedRect(x - 21, y - 10, 42, 7, 3.5);
            brush.Body(kSnow, 0.1);
            brush.Circle(x, y - 27, 4);
            brush.Body(kSnow, 0.1);
            return;
        case Hat::Ribbon:
            stage::PaintHairRibbon(brush, x, y);
            return;
        case Hat::Headband:
            cairo_new_path(cr);
            // The arc stops short of the horizontal on both sides, so the band ends near y - 5,
            // well above the eyes.
            cairo_arc(cr, x, y + 2, 19, kPi * 1.12, kPi * 1.88);
            brush.InkedStroke(kHighlight, 4);
            return;
        case Hat::None:
            return;
    }
}

// These two props belong to the face, so they show in any pose and in portraits, while PropInFront
// draws nothing for them. The y is the eye line.
void FaceProps(Brush& brush, const Person& p, double x, double y) {
    cairo_t* cr = brush.cairo();
    if (p.prop == Prop::EyePatch) {  // a bandage over the right eye, power held in check
        cairo_new_path(cr);
        // The slanted strap passes the eye at x + 7.5 almost exactly on the eye line, about 0.2
        // below it, and so runs through the middle of the pad.
        cairo_move_to(cr, x - 19, y - 4);
        cairo_line_to(cr, x + 19, y + 2);
        brush.InkedStroke(kSnow, 3);
        brush.Ellipse(x + 7.5, y, 5.5, 5);
        brush.Body(kSnow, 0.1);
    }
    if (p.prop == Prop::RedNose) {
        brush.Circle(x, y + 4, 3.6);
        brush.Body(kAlert, 0.2);
    }
}

// What hangs behind the head and the shoulders: a hood, long hair, tails, a bun.
void BehindHead(Brush& brush, const Person& p, double x, double y) {
    // The hood is a disc of radius 25 behind a face of about 18, which leaves a rim showing all
    // round. Hair that hangs behind the head is painted over it.
    if (p.outfit == Outfit::Hoodie) {
        brush.Circle(x, y + 6, 25);
        brush.Body(Darker(p.clothes, 0.15), 0.2);
    }
    BackHair(brush, p, x, y);
}

// Stacks the head from skin to hat. The features are centred on x + 1 while the skull, hair and
// hat stay on x, so the face looks slightly to the right.
void Head(Brush& brush, const Person& p, Mood mood, bool asleep, double x, double y) {
    cairo_t* cr = brush.cairo();
    brush.Ellipse(x, y + 3, 18.5, 17.5);
    brush.Body(kSkin, 0.12);
    if (p.age == Age::Elder)  // a line or two of age
        for (const double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + side * 14, y + 9);
            cairo_line_to(cr, x + side * 12, y + 12);
            brush.Outline(0.4, Darker(kSkin, 0.35));
        }
    HairOnTop(brush, p, x, y);
    // One eye line for eyes, glasses and face props keeps them together; with the head at y 40 it
    // is y 45.
    const double eyesY = y + 5;
    Eyes(brush, mood, asleep, x + 1, eyesY);
    if (p.blush)
        for (const double side : {-1.0, 1.0}) {
            brush.Ellipse(x + 1 + side * 11, y + 11, 3.2, 2);
            brush.Fill(WithAlpha(kBlush, 0.7));
            // Fill keeps its path, as the outlines that follow fills elsewhere show, so the cheek
            // is dropped before the next shape begins.
            cairo_new_path(cr);
        }
    if (p.beard) Beard(brush, p, x + 1, y);
    // A beard hides the mouth except in joy, when the open mouth is painted over it and 2 lower
    // than usual, at y 55 instead of 53 for a head at y 40.
    if (!p.beard || mood == Mood::Joy) Mouth(brush, mood, asleep, x + 1, y + (p.beard ? 15 : 13));
    if (p.glasses) Glasses(brush, x + 1, eyesY);
    FaceProps(brush, p, x + 1, eyesY);
    HatOnTop(brush, p, x, y);
}

// --- The body -------------------------------------------------------------------------------

void BellPath(Brush& brush, double flare) {
    // Only lays the path, so that callers can fill it, clip to it or ink it. The shoulders stay at
    // x 38 to 62; the flare moves the hem at y 98 alone, from 26 to 74 without flare to 21 to 79
    // with a flare of 5.
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 62);
    cairo_curve_to(cr, 30, 70, 26 - flare, 90, 26 - flare, 98);
    cairo_line_to(cr, 74 + flare, 98);
    cairo_curve_to(cr, 74 + flare, 90, 70, 70, 62, 62);
    cairo_close_path(cr);
}

// Adds to an upper body that the caller has already painted: the bell in Figure, a rounded block
// in PaintPortrait. The coordinates are fixed, so both must have their shoulders near y 62 and
// their middle at x 50.
void OutfitDetails(Brush& brush, const Person& p) {
    cairo_t* cr = brush.cairo();
    switch (p.outfit) {
        case Outfit::Suit:
            brush.Polygon({{43, 63}, {57, 63}, {50, 80}});
            brush.Fill(kWhite);
            brush.Outline(0.5);
            brush.Polygon({{50, 65}, {47.5, 69}, {50, 82}, {52.5, 69}});
            brush.Body(p.accent, 0.2);
            // The coat's closing line begins at the tip of the tie and stops one short of the hem.
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 82);
            cairo_line_to(cr, 50, 97);
            brush.Outline(0.5, Darker(p.clothes, 0.4));
            break;
        case Outfit::LabCoat:
            brush.Polygon({{43, 63}, {57, 63}, {50, 78}});
            brush.Fill(p.accent);
            brush.Outline(0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 78);
            cairo_line_to(cr, 50, 97);
            brush.Outline(0.5, kIceStone);
            brush.RoundedRect(56, 80, 10, 9, 2);  // a breast pocket with pens
            brush.Outline(0.45, kIceStone);
            for (const double px : {58.5, 62.0}) {
                brush.RoundedRect(px, 76.5, 2.2, 6, 1);
                // The position picks the ink: the pen at 58.5 is blue, the one at 62 red.
                brush.Fill(px < 60 ? kRoyal : kTieRed);
                cairo_new_path(cr);
            }
            break;
        case Outfit::Sailor:
            brush.Polygon({{35, 63}, {65, 63}, {60, 76}, {50, 71}, {40, 76}});
            brush.Body(kWhite, 0.1);
            brush.Polygon({{45, 72}, {55, 72}, {50, 82}});
            brush.Body(p.accent, 0.2);
            break;
        case Outfit::School:
            brush.RoundedRect(42, 61, 16, 6, 2);  // a stand collar
            brush.Body(Darker(p.clothes, 0.2), 0.1);
            for (const double by : {72.0, 80.0, 88.0}) {
                brush.Circle(50, by, 1.8);
                brush.Body(kGold, 0.2);
            }
            break;
        case Outfit::Stripes:
            // Four bands, at y 68, 76, 84 and 92, each 4 high with 4 of cloth between them.
            for (double sy = 68; sy < 98; sy += 8) {
                // A clip can only shrink, so the guard undoes it at the end of each round before
                // the next band sets its own. cairo_clip also uses up the bell's path, which
                // leaves the rectangle alone to be filled.
                const Brush::Saved clip = brush.Save();
                BellPath(brush, 0);
                cairo_clip(cr);
                cairo_rectangle(cr, 20, sy, 60, 4);
                brush.Fill(p.accent);
                cairo_new_path(cr);
            }
            // The bands have painted over the inner half of the bell's line, so it is inked once
            // more.
            BellPath(brush, 0);
            brush.Outline();
            brush.RoundedRect(41, 76, 18, 8, 2);  // a number patch
            brush.Body(kWhite, 0.05);
            break;
        case Outfit::Guard:
            brush.Star(58, 74, 4.5, 2, 5);
            brush.Body(p.accent, 0.2);
            brush.RoundedRect(28, 88, 44, 5, 2);
            brush.Body(kFurBlack, 0.2);
            break;
        case Outfit::Apron:
            brush.RoundedRect(40, 70, 20, 29, 4);
            // A chef's accent is spent on the scarf below, so the apron turns to pale grey; for
            // others the accent is the apron itself.
            brush.Body(p.hat == Hat::ChefHat ? kFurLightGray : p.accent, 0.12);
            if (p.hat == Hat::ChefHat) {  // a chef's scarf
                brush.Polygon({{44, 62}, {56, 62}, {50, 70}});
                brush.Body(p.accent, 0.2);
            }
            break;
        case Outfit::Overalls:
            // Figure has painted the whole bell in the shirt's colour. The bib, the lower part and
            // the straps lay the overalls' cloth on top of it.
            brush.RoundedRect(38, 72, 24, 27, 4);
            brush.Body(p.clothes, 0.2);
            // One wider than the bell at its foot, 25 to 75, so no shirt shows at the hem.
            brush.Polygon({{26, 90}, {74, 90}, {75, 98}, {25, 98}});
            brush.Body(p.clothes, 0.2);
            for (const double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 50 + side * 10, 73);
                cairo_line_to(cr, 50 + side * 8, 62);
                brush.InkedStroke(p.clothes, 3);
                brush.Circle(50 + side * 8, 75, 1.6);
                brush.Fill(kGold);
                cairo_new_path(cr);
            }
            brush.RoundedRect(44, 78, 12, 8, 2);
            brush.Outline(0.45, Darker(p.clothes, 0.4));
            break;
        case Outfit::Dress:
            brush.Ellipse(50, 64, 8, 3.5);
            brush.Body(kWhite, 0.05);
            cairo_new_path(cr);
            cairo_move_to(cr, 30, 84);
            cairo_line_to(cr, 70, 84);
            brush.Outline(0.5, Darker(p.clothes, 0.35));
            break;
        case Outfit::Costume:
            brush.RoundedRect(45, 64, 10, 34, 5);  // a furry front
            brush.Body(p.accent, 0.1);
            // Several costumes share this outfit, and the hat tells them apart: the belt and
            // buckle come only with the Santa hat.
            if (p.hat == Hat::Santa) {
                brush.RoundedRect(27, 84, 46, 6, 3);
                brush.Body(kFurBlack, 0.2);
                brush.RoundedRect(45, 83, 10, 8, 2);
                brush.Body(kGold, 0.2);
            }
            break;
        case Outfit::Hoodie:
            brush.RoundedRect(38, 82, 24, 10, 4);  // the front pocket
            brush.Outline(0.5, Darker(p.clothes, 0.4));
            for (const double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 50 + side * 4, 63);
                cairo_line_to(cr, 50 + side * 4, 72);
                brush.Outline(0.6, kWhite);
            }
            break;
        case Outfit::Plain:
            brush.Ellipse(50, 63.5, 8, 3);
            brush.Body(Lighter(p.clothes, 0.3), 0.05);
            break;
    }
    // Every coat and dress has a hem where it ends.
    if (p.outfit == Outfit::Costume) {
        // Painted last, from y 93 to 101, so it covers both the bell's lower line and the end of
        // the furry front at y 98.
        brush.RoundedRect(24, 93, 52, 8, 4);
        brush.Body(p.accent, 0.1);
    }
}

// --- What the hands hold ----------------------------------------------------------------------

struct Hands {
    // Centres of the two hands in the figure's space. The back arm starts at the left shoulder and
    // is painted before the head, the front arm at the right one and after it.
    double backX, backY, frontX, frontY;
};

// The pose decides first, and only a standing figure goes on to the second switch, where the prop
// sets the height of the front hand. A waving person with an umbrella has the hand at (80, 48), a
// standing one at (74, 82).
Hands HandsFor(Pose pose, Prop prop) {
    switch (pose) {
        case Pose::Wave:
            return {31, 92, 80, 48};
        case Pose::Rest:
            return {31, 92, 62, 78};
        case Pose::Work:
            return {44, 84, 58, 80};
        case Pose::Sleep:
            return {33, 94, 67, 94};
        case Pose::Stand:
            break;
    }
    switch (prop) {
        case Prop::Phone:
            return {31, 92, 66, 70};
        case Prop::Camera:
        case Prop::Crepe:
        case Prop::Donut:
        case Prop::Flask:
        case Prop::BrokenHeart:
            return {31, 92, 70, 78};
        case Prop::Umbrella:
        case Prop::Ladle:
        case Prop::Flashlight:
        case Prop::Bouquet:
        case Prop::Flower:
            return {31, 92, 74, 82};
        // Nothing is held by the hand in these cases, so the arm simply hangs down.
        case Prop::None:
        case Prop::EyePatch:
        case Prop::RedNose:
        case Prop::SwimRing:
        case Prop::BallAndChain:
            return {31, 92, 70, 92};
        default:
            // Props carried low, such as the briefcase, the cane and the bucket, share this hand.
            return {31, 92, 74, 88};
    }
}

void Arm(Brush& brush, const Person& p, double fromX, double fromY, double toX, double toY) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, fromX, fromY);
    cairo_line_to(cr, toX, toY);
    brush.InkedStroke(Sleeves(p), 10);
    // The hand is painted after the sleeve and so covers its end. The Santa hat also puts white
    // mittens on its wearer.
    brush.Circle(toX, toY, 4.5);
    brush.Body(p.hat == Hat::Santa ? kSnow : kSkin, 0.15);
}

void Flower(Brush& brush, double x, double y, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, beginning at the right; the second lies 1.1 to the right
        // and 3.3 below the centre. The heart of the flower goes on last and hides where they
        // meet.
        const double a = i * 2 * kPi / 5;
        brush.Circle(x + std::cos(a) * 3.5, y + std::sin(a) * 3.5, 3);
        brush.Body(petals, 0.1);
    }
    brush.Circle(x, y, 2.4);
    brush.Body(kHighlight, 0.1);
}

// Things behind the figure (a sack over the shoulder, an umbrella over the head).
void PropBehind(Brush& brush, const Person& p, const Hands& hands) {
    // Must run before the head and body, which cover the near parts. It does not look at the pose,
    // so a sack or an umbrella stays in the picture even when the person rests or works.
    cairo_t* cr = brush.cairo();
    if (p.prop == Prop::GiftSack) {
        brush.Ellipse(24, 62, 17, 19);
        brush.Body(kSack, 0.22);
        brush.RoundedRect(18, 42, 10, 8, 2);  // a present peeking out
        brush.Body(kGood, 0.2);
    }
    if (p.prop == Prop::Umbrella) {
        cairo_new_path(cr);
        cairo_move_to(cr, hands.frontX, hands.frontY);
        cairo_line_to(cr, hands.frontX - 4, 28);
        brush.Outline(1.2);
        cairo_new_path(cr);
        // The canopy follows the hand sideways but keeps its height. Standing, the hand is at x
        // 74, so the centre is at (66, 30) and the top at y 6. The curve then returns to the
        // centre and close_path finishes the underside.
        cairo_arc(cr, hands.frontX - 8, 30, 24, kPi * 1.05, kPi * 1.95);
        cairo_curve_to(cr, hands.frontX + 8, 26, hands.frontX, 26, hands.frontX - 8, 30);
        cairo_close_path(cr);
        brush.Body(kNavy, 0.2);
    }
}

// Draws what the front hand holds, and must follow the front arm so that it lies over the fingers.
// The pose comes before the person's own prop: rest brings a mug, work a clipboard and pen, and
// waving or sleeping leaves the hands empty.
void PropInFront(Brush& brush, const Person& p, Pose pose, const Hands& h) {
    cairo_t* cr = brush.cairo();
    const double x = h.frontX;
    const double y = h.frontY;
    if (pose == Pose::Rest) {  // a mug of tea, steaming
        brush.RoundedRect(x - 6, y - 9, 12, 12, 3);
        brush.Body(kWhite, 0.15);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 1, y - 12);
        cairo_curve_to(cr, x - 4, y - 16, x + 2, y - 18, x - 1, y - 22);
        brush.Outline(0.6, kIceStone);
        return;
    }
    if (pose == Pose::Work) {  // a clipboard in the other hand, a pen in this one
        brush.RoundedRect(h.backX - 10, h.backY - 14, 20, 24, 2);
        brush.Body(kWood, 0.2);
        brush.RoundedRect(h.backX - 7, h.backY - 10, 14, 17, 1);
        brush.Fill(kWhite);
        cairo_new_path(cr);
        // With the back hand at y 84 this writes three lines, at y 77, 81 and 85; the bound of 89
        // is not reached.
        for (double ly = h.backY - 7; ly < h.backY + 5; ly += 4) {
            cairo_move_to(cr, h.backX - 5, ly);
            cairo_line_to(cr, h.backX + 5, ly);
        }
        brush.Outline(0.35, kIceStone);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 8, y + 4);
        brush.InkedStroke(kRoyal, 2.2);
        return;
    }
    if (pose != Pose::Stand) return;
    switch (p.prop) {
        case Prop::Briefcase:
            cairo_new_path(cr);
            // The handle's ends reach y + 2, one below the case's upper edge, so the case painted
            // next covers them.
            cairo_arc(cr, x, y + 2, 5, kPi, 2 * kPi);
            brush.Outline(1.0);
            brush.RoundedRect(x - 12, y + 1, 24, 18, 3);
            brush.Body(kWoodDeep, 0.22);
            brush.RoundedRect(x - 2.5, y + 5, 5, 4, 1);
            brush.Body(kGold, 0.1);
            break;
        case Prop::Crepe:
            brush.Polygon({{x - 7, y - 10}, {x + 7, y - 10}, {x, y + 8}});
            brush.Body(kMustard, 0.2);
            brush.Circle(x, y - 12, 6.5);
            brush.Body(kFurCream, 0.08);
            brush.Circle(x + 2, y - 16, 2.8);
            brush.Body(kFeatherRed, 0.15);
            break;
        case Prop::Cane:
            cairo_new_path(cr);
            // The foot stays at the floor, y 114, however high the hand is. Going backwards from 0
            // to pi leads the arc over the top, so for a hand at (74, 88) the hook runs from (76,
            // 84) to (68, 84).
            cairo_move_to(cr, x + 2, 114);
            cairo_line_to(cr, x + 2, y - 4);
            cairo_arc_negative(cr, x - 2, y - 4, 4, 0, kPi);
            brush.InkedStroke(kWood, 3.2);
            break;
        case Prop::BallAndChain:
            cairo_new_path(cr);
            // The chain and ball lie at fixed places by the right foot and ignore the hand, like
            // the swim ring round the waist. PaintPortrait therefore has to leave both out.
            cairo_move_to(cr, 58, 110);
            cairo_curve_to(cr, 66, 116, 74, 116, 80, 110);
            brush.Outline(1.4, kIron);
            brush.Circle(84, 106, 8);
            brush.Body(kFurBlack, 0.25);
            break;
        case Prop::Flashlight:
            // The beam goes first so that the torch covers its narrow end.
            brush.Polygon({{x + 6, y - 2}, {x + 26, y - 12}, {x + 26, y + 14}, {x + 6, y + 4}});
            brush.Fill(WithAlpha(kHighlight, 0.4));
            cairo_new_path(cr);
            brush.RoundedRect(x - 6, y - 3.5, 14, 7, 2);
            brush.Body(kSuitGrey, 0.2);
            break;
        case Prop::SwimRing:
            brush.Ellipse(50, 90, 28, 8);
            brush.InkedStroke(kFeatherRed, 7);
            for (const double sx : {30.0, 50.0, 70.0}) {
                // The middle spot sits lower to follow the ring's front. The exact comparison with
                // 50.0 holds because sx takes the very values of the list.
                brush.Ellipse(sx, sx == 50.0 ? 98 : 93, 3, 3);
                brush.Fill(kWhite);
                cairo_new_path(cr);
            }
            break;
        case Prop::Donut:
            brush.Circle(x, y - 4, 9);
            brush.Body(kWood, 0.2);
            brush.Circle(x, y - 5, 7);
            brush.Body(kIcing, 0.1);
            // The hole is not cut out but painted in dark brown, so nothing behind the donut shows
            // through.
            brush.Circle(x, y - 5, 2.6);
            brush.Fill(kWoodDeep);
            brush.Outline(0.5);
            break;
        case Prop::Ladle:
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 4);
            cairo_line_to(cr, x + 4, y - 20);
            brush.InkedStroke(kSteel, 2.5);
            brush.Ellipse(x + 6, y - 24, 6, 4);
            brush.Body(kSteel, 0.25);
            break;
        case Prop::Ball:
            brush.Circle(x + 3, y + 4, 9);
            brush.Body(kSkyBlue, 0.2);
            cairo_new_path(cr);
            cairo_arc(cr, x + 3, y + 4, 9, kPi * 0.1, kPi * 0.9);
            brush.Outline(0.6, kWhite);
            break;
        case Prop::BrokenHeart:
            brush.Heart(x + 2, y - 4, 9);
            brush.Body(kBlush, 0.2);
            cairo_new_path(cr);
            cairo_move_to(cr, x + 2, y - 8);
            cairo_line_to(cr, x, y - 4);
            cairo_line_to(cr, x + 4, y - 1);
            cairo_line_to(cr, x + 2, y + 4);
            brush.Outline(0.8);
            break;
        case Prop::Phone:
            brush.RoundedRect(x - 4, y - 14, 9, 15, 2);
            brush.Body(kFurBlack, 0.1);
            brush.RoundedRect(x - 2.5, y - 12, 6, 10, 1);
            brush.Fill(kSkyBlue);
            cairo_new_path(cr);
            break;
        case Prop::Camera:
            brush.RoundedRect(x - 11, y - 12, 22, 15, 3);
            brush.Body(kFurDarkGray, 0.2);
            brush.Circle(x, y - 4.5, 5);
            brush.Body(kIceDeep, 0.3);
            brush.Highlight(x - 1.5, y - 6, 1.5, 1.5, 0.8);
            break;
        case Prop::Book:
            brush.RoundedRect(x - 9, y - 10, 18, 22, 2);
            brush.Body(kTieRed, 0.2);
            brush.RoundedRect(x - 6, y - 6, 12, 5, 1);
            brush.Fill(kWhite);
            cairo_new_path(cr);
            break;
        case Prop::Flower:
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 3);
            cairo_line_to(cr, x + 2, y - 16);
            brush.Outline(1.2, kLeaf);
            Flower(brush, x + 2, y - 19, kBlush);
            break;
        case Prop::Bouquet:
            // The flowers come first; the wrapping, painted after them, covers their lower edges.
            Flower(brush, x - 4, y - 18, kBlush);
            Flower(brush, x + 5, y - 20, kHighlight);
            Flower(brush, x + 1, y - 12, kWhite);
            brush.Polygon({{x - 9, y - 12}, {x + 11, y - 12}, {x + 1, y + 8}});
            brush.Body(kSkyBlue, 0.2);
            break;
        case Prop::ShoppingBag:
            cairo_new_path(cr);
            // The green stalk starts at y + 2, inside the bag, which then hides its foot.
            cairo_move_to(cr, x + 2, y + 2);
            cairo_line_to(cr, x + 8, y - 22);
            brush.InkedStroke(kLeaf, 4);
            brush.RoundedRect(x - 10, y - 2, 20, 20, 3);
            brush.Body(kSack, 0.2);
            break;
        case Prop::Chips:
            brush.Polygon({{x - 9, y - 12}, {x + 9, y - 12}, {x + 11, y + 12}, {x - 11, y + 12}});
            brush.Body(kTieRed, 0.2);
            brush.Circle(x, y, 5);
            brush.Body(kFurYellow, 0.15);
            break;
        case Prop::Bucket:
            cairo_new_path(cr);
            cairo_arc(cr, x, y + 4, 9, kPi, 2 * kPi);
            brush.Outline(1.0);
            // The pail's upper edge lies at the middle of this ellipse, so the pail covers the
            // front half and the hay seems to lie inside.
            brush.Ellipse(x, y + 4, 10, 3);
            brush.Body(kFurYellow, 0.1);  // hay
            brush.Polygon({{x - 10, y + 4}, {x + 10, y + 4}, {x + 8, y + 20}, {x - 8, y + 20}});
            brush.Body(kSteel, 0.25);
            break;
        case Prop::Clipboard:
            brush.RoundedRect(x - 9, y - 12, 18, 22, 2);
            brush.Body(kWood, 0.2);
            brush.RoundedRect(x - 6, y - 8, 12, 15, 1);
            brush.Fill(kWhite);
            cairo_new_path(cr);
            break;
        case Prop::Flask:
            brush.Circle(x, y - 2, 8);
            brush.Fill(WithAlpha(kGood, 0.85));
            brush.Outline();
            brush.RoundedRect(x - 2.5, y - 16, 5, 8, 1);
            brush.Body(kGlass, 0.1);
            brush.Highlight(x - 3, y - 5, 2, 2, 0.8);
            break;
        case Prop::Ring:
            brush.RoundedRect(x - 8, y - 8, 16, 12, 3);
            brush.Body(kTieRed, 0.2);
            brush.Circle(x, y - 11, 4);
            brush.Outline(1.0, kGold);
            items::PaintGlint(brush, x + 6, y - 16, 4);
            break;
        default:
            // The umbrella and the sack come from PropBehind, the eye patch and the red nose from
            // FaceProps.
            break;
    }
}

// Paints the whole figure from back to front, in coordinates that PaintPerson has already scaled
// and placed. Both arms and the props take their places from one Hands value, so a hand and the
// thing in it cannot drift apart.
void Figure(Brush& brush, const Person& p, Pose pose, Mood mood) {
    brush.Shadow(52, 114, 26, 5, 0.3);
    const Hands hands = HandsFor(pose, p.prop);
    PropBehind(brush, p, hands);
    BehindHead(brush, p, kHeadX, kHeadY);
    // Legs: trousers, or bare legs under a skirt; shoes.
    for (const double side : {-1.0, 1.0}) {
        // The legs stand at x 41 and 59. They begin at y 94, above the hem at 98, so the coat
        // painted next covers their tops. Both shoes shift by 2 the same way, to the side the face
        // looks.
        const double x = 50 + side * 9;
        if (Skirted(p)) {
            brush.RoundedRect(x - 3.5, 94, 7, 16, 3);
            brush.Body(kSkin, 0.1);
        } else {
            brush.RoundedRect(x - 6, 94, 12, 16, 4);
            brush.Body(Trousers(p), 0.2);
        }
        brush.Ellipse(x + 2, 112, 7.5, 4.5);
        brush.Body(p.age == Age::Child ? kTieRed : kBoot, 0.2);
    }
    // The same skirt test as for the legs, so a wide hem and bare legs come together.
    BellPath(brush, Skirted(p) ? 5 : 0);
    brush.Body(p.outfit == Outfit::Overalls ? p.accent : p.clothes, 0.24);
    OutfitDetails(brush, p);
    Arm(brush, p, 38, 72, hands.backX, hands.backY);
    const bool asleep = pose == Pose::Sleep;
    Head(brush, p, mood, asleep, kHeadX, kHeadY);
    // This arm waits until the head is done, so that a waving hand at (80, 48) or a held thing is
    // not hidden by hair or hat.
    Arm(brush, p, 62, 72, hands.frontX, hands.frontY);
    PropInFront(brush, p, pose, hands);
}

double AgeScale(Age age) {
    switch (age) {
        case Age::Child:
            return 0.82;
        case Age::Teen:
            return 0.94;
        default:
            return 1.0;
    }
}

}  // namespace

void PaintPerson(Brush& brush, const Person& person, Pose pose, Mood mood) {
    const Brush::Saved placed = brush.Save();
    cairo_t* cr = brush.cairo();
    // Children and teenagers stand a little shorter, on the same floor.
    const double scale = AgeScale(person.age);
    // Cairo applies the last call to a point first: the floor point (50, 118) goes to the origin,
    // is scaled there and comes back, so it stays put. For a child at 0.82 the head's centre moves
    // from y 40 to 118 - 78 * 0.82, about y 54.
    cairo_translate(cr, 50, 118);
    cairo_scale(cr, scale, scale);
    // Turning about the floor point makes an elder stoop: 0.04 radians carries the head some 3
    // units to the right while the feet hardly move.
    if (person.age == Age::Elder) cairo_rotate(cr, 0.04);
    cairo_translate(cr, -50, -118);
    // Smile is also what a name without a mood gives, so a broken heart looks sad unless joy is
    // asked for. PaintPortrait repeats this rule, and the two must stay the same.
    if (person.prop == Prop::BrokenHeart && mood == Mood::Smile) mood = Mood::Sad;
    Figure(brush, person, pose, mood);
}

void PaintPortrait(Brush& brush, const Person& person, Mood mood, bool asleep) {
    const Brush::Saved framed = brush.Save();
    cairo_t* cr = brush.cairo();
    // A point lands at 1.45 * (x - 15.5) and 1.45 * (y - 4), so the head's centre goes to about
    // (50, 52). In a box 100 high, what lies below about y 73 falls outside. Age does not change
    // the size here.
    cairo_scale(cr, 1.45, 1.45);
    cairo_translate(cr, -15.5, -4);
    if (person.prop == Prop::BrokenHeart && mood == Mood::Smile) mood = Mood::Sad;
    const Rgb shoulders = person.outfit == Outfit::Overalls ? person.accent : person.clothes;
    BehindHead(brush, person, kHeadX, kHeadY);
    // A simple block stands in for the bell and the arms, as the frame cuts the body off below the
    // chest.
    brush.RoundedRect(25, 62, 50, 40, 16);
    brush.Body(shoulders, 0.24);
    OutfitDetails(brush, person);
    // PropBehind is not called for a portrait, so the sack gets this smaller shape, painted over
    // the shoulder and before the head.
    if (person.prop == Prop::GiftSack) {
        brush.Ellipse(24, 62, 12, 12);
        brush.Body(kSack, 0.22);
    }
    Head(brush, person, mood, asleep, kHeadX, kHeadY);
    // What they hold, raised into the picture's lower corner, so that a row of portraits reads as a
    // cast. Things held low or over the head stay with the standing figure.
    switch (person.prop) {
        case Prop::Umbrella:
        case Prop::Cane:
        case Prop::BallAndChain:
        case Prop::SwimRing:
        case Prop::GiftSack:
            break;
        default:
            // The front hand is placed at (72, 64), which lands near (82, 87) in the picture. The
            // back hand can be zero because only the Work pose reads it. Passing Stand whatever
            // the sleeper's state means that a sleeping portrait still shows its prop, unlike the
            // sleeping figure.
            PropInFront(brush, person, Pose::Stand, {0, 0, 72, 64});
            break;
    }
}

void PaintSleepingRescued(Brush& brush, int number) {
    // Eyes and Mouth test for sleep before mood, so Smile here has no effect on the face.
    PaintPortrait(brush, Rescued(number), Mood::Smile, true);
}

}  // namespace art::people
