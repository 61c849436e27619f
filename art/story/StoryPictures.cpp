/*
 * Paints the story's chapters, the opening's room, the ending's photos, the message marks and the
 * window's icon from simple shapes and ready-made figures. Register ties names to painters, and
 * PaintChapter picks one of twelve scene functions by the number in the name. Scenes lay things
 * down from back to front, so the order of calls is the depth of the picture. The helpers draw
 * through one cairo context and share its path, clip and scale; a Saved guard holds a placement or
 * a clip until its scope ends.
 */
#include "art/story/StoryPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/Brush.h"
#include "art/animals/AnimalPictures.h"
#include "art/items/Capsule.h"
#include "art/items/ItemShapes.h"
#include "art/people/PersonPainter.h"
#include "art/stage/Chibi.h"
#include "engine/render/PicturePainters.h"

namespace art::story {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
// Has to match the stage's own constant for the player, or the story would show a differently
// dressed figure.
constexpr stage::ChibiLook kPlayer{kParka, true, false, false};

// A 100 x 120 figure standing with its feet at (x, feet), `height` design units tall.
Brush::Saved Standing(const Brush& brush, double x, double feet, double height) {
    // Keeps the proportion of 100 to 120: a height of 60 gives a width of 50, so the figure is
    // drawn at half size and its 120 units of height end exactly at feet.
    const double width = height * 100.0 / 120.0;
    return Brush::Saved(brush.cairo(), x - width / 2, feet - height, width, 100.0);
}

void Player(Brush& brush, double x, double feet, double height, stage::ChibiPose pose, bool left = false) {
    // The guard needs a name: it holds the placement until the function returns, while an unnamed
    // temporary would be gone before the figure is drawn.
    const Brush::Saved placed = Standing(brush, x, feet, height);
    stage::PaintChibi(brush, kPlayer, pose, left);
}

void Girl(Brush& brush, double x, double feet, double height, people::Mood mood = people::Mood::Smile,
          people::Pose pose = people::Pose::Stand) {
    const Brush::Saved placed = Standing(brush, x, feet, height);
    people::PaintPerson(brush, people::Find("Kanojyo"), pose, mood);
}

void Sky(Brush& brush, Rgb top, Rgb bottom) {
    // The rectangle is added to whatever path is pending, so callers come here with an empty one.
    // It covers the whole square and relies on the caller's clip to cut it to a frame or a screen.
    cairo_rectangle(brush.cairo(), 0, 0, 100, 100);
    brush.Gradient(top, bottom);
    cairo_new_path(brush.cairo());
}

void Ground(Brush& brush, double y, Rgb colour) {
    cairo_t* cr = brush.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    // The line rolls from y at the left edge to y - 2 at the right, and what lies below is filled
    // down to 100. Drawn after houses, it hides their lower ends.
    cairo_curve_to(cr, 30, y - 4, 60, y + 3, 100, y - 2);
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    brush.Shade(colour, 0.12);
    cairo_new_path(cr);
}

// Flakes at fixed places, so that the picture is the same every time.
void Snowfall(Brush& brush, double alpha = 0.9) {
    for (int i = 0; i < 22; ++i) {
        // The remainders scatter the flakes without random numbers: flake 0 falls at (11, 7) and
        // flake 3 at (22.9, 78.1).
        const double x = std::fmod(i * 37.3 + 11, 100.0);
        const double y = std::fmod(i * 53.7 + 7, 90.0);
        brush.Circle(x, y, 0.8 + (i % 3) * 0.5);
        brush.Fill(WithAlpha(kSnow, alpha));
        cairo_new_path(brush.cairo());
    }
}

void Stars(Brush& brush) {
    for (int i = 0; i < 16; ++i) {
        const double x = std::fmod(i * 41.9 + 5, 100.0);
        // Kept in the upper half, above the ground lines at 70 and 78 in the night scenes.
        const double y = std::fmod(i * 29.3 + 3, 50.0);
        brush.Star(x, y, 1.6 + (i % 3) * 0.5, 0.7, 4);
        brush.Fill(WithAlpha(kStar, 0.9));
        cairo_new_path(brush.cairo());
    }
}

void Aurora(Brush& brush) {
    cairo_t* cr = brush.cairo();
    for (int band = 0; band < 3; ++band) {
        cairo_new_path(cr);
        // Starts and ends 5 units outside the square, so that the clip hides the stroke's cut
        // ends.
        cairo_move_to(cr, -5, 30 + band * 6);
        cairo_curve_to(cr, 25, 10 + band * 6, 60, 40 + band * 6, 105, 18 + band * 6);
        cairo_set_line_width(cr, 5);
        // Each band is fainter than the one above: 0.35, 0.27, then 0.19. Cairo limits colour
        // channels to 1, so the added green and blue cannot overshoot.
        cairo_set_source_rgba(cr, kGood.r, kGood.g + 0.1, kGood.b + 0.2, 0.35 - band * 0.08);
        cairo_stroke(cr);
    }
}

// A wooden fence of posts and a rail from `top`, across `width`.
void Fence(Brush& brush, double top, double width) {
    // Posts stand every 12 units while their left edge is inside the width: a width of 100 gives
    // eight, from 4 to 88. The rail comes last so that it crosses in front of them.
    for (double fx = 4; fx < width; fx += 12) {
        brush.RoundedRect(fx, top, 5, 20, 2);
        brush.Body(kWood, 0.2);
    }
    brush.RoundedRect(0, top + 5, width, 4, 2);
    brush.Body(kWood, 0.2);
}

void Heart(Brush& brush, double x, double y, double r, Rgb colour = kAlert) {
    brush.Heart(x, y, r);
    brush.Body(colour, 0.2);
}

// An old television on a table, its screen lit by what `screen` paints into (22, 22, 56, 40).
template <typename Screen>
void Television(Brush& brush, Rgb glow, Screen screen) {
    cairo_t* cr = brush.cairo();
    brush.Glow(50, 44, 46, 36, glow, 0.35);
    brush.RoundedRect(28, 84, 44, 8, 3);
    brush.Body(kWoodDeep, 0.2);
    for (const double side : {-1.0, 1.0}) {  // the antennae
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 16);
        cairo_line_to(cr, 50 + side * 14, 4);
        brush.Outline(0.8);
    }
    brush.RoundedRect(14, 16, 72, 66, 10);
    brush.Body(kWood, 0.22);
    brush.RoundedRect(20, 22, 60, 46, 8);
    brush.Fill(kNight);
    {
        // Further clipping in cairo can only narrow a clip, so it takes the end of this guard's
        // scope to lift it and let the frame and knobs be drawn.
        const Brush::Saved clip = brush.Save();
        // Takes the rounded rectangle still set from the fill and clears it, which is why the same
        // shape is built again for the outline, drawn last to cover the picture's edge.
        cairo_clip(cr);
        screen();
    }
    brush.RoundedRect(20, 22, 60, 46, 8);
    brush.Outline();
    for (const double knob : {36.0, 50.0}) {
        brush.Circle(knob, 75, 2.6);
        brush.Body(kSteel, 0.2);
    }
}

void Capsule(Brush& brush, double x, double y, double width) {
    const Brush::Saved placed(brush.cairo(), x, y, width, 200.0);
    items::PaintPod(brush);
}

// --- The chapters ----------------------------------------------------------------------------

void Waking(Brush& brush) {
    Sky(brush, kRoomWall, Darker(kRoomWall, 0.3));
    brush.Glow(40, 40, 40, 30, kIceLight, 0.25);
    Ground(brush, 80, kRoomFloor);
    {
        // The inner scope ends the pod's scale of 52 to 200 before the player is placed; otherwise
        // the player's place and size would be taken in the pod's units.
        const Brush::Saved pod(brush.cairo(), 4, 58, 52, 200.0);
        items::PaintOpenPod(brush);
    }
    Player(brush, 70, 94, 56, {stage::Arms::Shrug, stage::Face::Worry, 0, 0.0, stage::Prop::Question, false});
}

void FrozenWorld(Brush& brush) {
    Sky(brush, kIceLight, kSnow);
    for (int i = 0; i < 5; ++i) {  // a town under snow
        const double x = 6 + i * 19;
        // Gives heights of 22, 29, 36, 27 and 34. The walls run down to 82, so the snow drawn over
        // them at 74 buries their feet.
        const double h = 22 + (i * 7) % 16;
        brush.RoundedRect(x, 76 - h, 14, h + 6, 2);
        brush.Body(Mix(kIceStone, kSnow, 0.35), 0.2);
        for (double wy = 80 - h; wy < 70; wy += 8) {
            brush.RoundedRect(x + 4, wy, 6, 4, 1);
            brush.Fill(kIceDeep);
            cairo_new_path(brush.cairo());
        }
        brush.RoundedRect(x - 1.5, 73 - h, 17, 6, 3);
        brush.Body(kSnow, 0.08);
    }
    Ground(brush, 74, kSnow);
    Snowfall(brush);
}

void IceBlock(Brush& brush, double x, double y, double size, int stg, int nam) {
    brush.RoundedRect(x, y, size, size, size / 5);
    brush.Gradient(kIceLight, kIce);
    brush.Outline();
    // The parts are shares of the block's size: for 30, the animal's box starts 3.6 in from the
    // left and is 22.8 wide, which centres it. The pale streak follows, so that it lies over the
    // animal.
    animals::PaintSilhouette(brush.cairo(), stg, nam, x + size * 0.12, y + size * 0.14, size * 0.76,
                             size * 0.76, WithAlpha(kIceDeep, 0.75));
    brush.Polygon({{x + size * 0.15, y + size * 0.6},
                   {x + size * 0.55, y + size * 0.12},
                   {x + size * 0.68, y + size * 0.12},
                   {x + size * 0.25, y + size * 0.68}});
    brush.Fill(WithAlpha(kWhite, 0.45));
    cairo_new_path(brush.cairo());
}

void FrozenAnimals(Brush& brush) {
    Sky(brush, kSkyBlue, kIceLight);
    Ground(brush, 70, kSnow);
    IceBlock(brush, 6, 46, 30, 0, 1);
    IceBlock(brush, 38, 36, 36, 1, 0);
    IceBlock(brush, 70, 50, 26, 3, 6);
    Snowfall(brush, 0.7);
}

void Warming(Brush& brush) {
    Sky(brush, kDusk, Darker(kDusk, 0.2));
    Television(brush, kFlame, [&] {
        Sky(brush, kSkyBlue, kIceLight);
        brush.Circle(44, 70, 18);  // the globe
        brush.Body(kWater, 0.2);
        brush.Ellipse(40, 62, 7, 5);
        brush.Body(kLeaf, 0.15);
        brush.Circle(66, 34, 8);  // the sun
        brush.Body(kGold, 0.2);
        brush.RoundedRect(28, 28, 5, 22, 2.5);  // a thermometer, rising
        brush.Body(kWhite, 0.1);
        brush.RoundedRect(29.2, 36, 2.6, 14, 1.3);
        brush.Fill(kAlert);
        cairo_new_path(brush.cairo());
    });
}

void ZooGirl(Brush& brush) {
    Sky(brush, kFeatherPalePink, kSnow);
    Ground(brush, 80, kSnow);
    // The animal comes before the fence and the girl after it, which puts one behind the rail and
    // the other in front.
    animals::Paint(brush.cairo(), 0, 1, 50, 42, 44, 40);
    Fence(brush, 66, 100);
    Girl(brush, 28, 96, 54, people::Mood::Joy);
    Heart(brush, 56, 22, 5);
    Heart(brush, 70, 14, 3.5, kBlush);
}

void Pocket(Brush& brush) {
    Sky(brush, Darker(kParka, 0.25), Darker(kParka, 0.45));
    brush.RoundedRect(16, 40, 68, 54, 12);  // the parka's pocket
    brush.Body(kParka, 0.22);
    brush.RoundedRect(12, 34, 76, 14, 6);
    brush.Body(Darker(kParka, 0.15), 0.2);
    brush.RoundedRect(38, 24, 26, 20, 5);  // a small box peeking out
    brush.Body(kTieRed, 0.25);
    brush.RoundedRect(38, 24, 26, 7, 3);
    brush.Body(Darker(kTieRed, 0.2), 0.2);
    items::PaintGlint(brush, 70, 18, 6);
    items::PaintGlint(brush, 30, 22, 4);
}

void Asteroid(Brush& brush) {
    Sky(brush, kNight, Darker(kNight, 0.4));
    Stars(brush);
    Television(brush, kIceDeep, [&] {
        Sky(brush, kNight, Darker(kNight, 0.3));
        Stars(brush);
        brush.Circle(36, 72, 18);
        brush.Body(kWater, 0.2);
        cairo_t* cr = brush.cairo();
        cairo_new_path(cr);
        // The trail starts at the screen's right edge and ends at the rock's centre, so the rock
        // has to be drawn after it to sit on the tip.
        cairo_move_to(cr, 80, 26);
        cairo_line_to(cr, 58, 46);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgba(cr, kFlame.r, kFlame.g, kFlame.b, 0.6);
        cairo_stroke(cr);
        brush.Circle(58, 46, 5);
        brush.Body(kStone, 0.25);
    });
}

void Promise(Brush& brush) {
    Sky(brush, kDuskDeep, kDusk);
    brush.Circle(50, 70, 22);
    brush.Fill(WithAlpha(kFlameCore, 0.6));
    cairo_new_path(brush.cairo());
    Ground(brush, 80, Mix(kSnow, kDusk, 0.3));
    Player(brush, 34, 96, 58, {stage::Arms::Down, stage::Face::Smile, 0, 0.0, stage::Prop::None, false});
    Girl(brush, 66, 96, 54, people::Mood::Sad);
    Heart(brush, 50, 26, 6);
}

void Ring(Brush& brush) {
    Sky(brush, kMustard, kDusk);
    brush.Glow(50, 50, 40, 40, kFlameCore, 0.6);
    brush.RoundedRect(24, 56, 52, 30, 6);  // the box, opened
    brush.Body(kTieRed, 0.25);
    brush.Polygon({{26, 56}, {74, 56}, {68, 30}, {32, 30}});
    brush.Body(Darker(kTieRed, 0.2), 0.2);
    brush.RoundedRect(34, 56, 32, 12, 4);
    brush.Body(kNavy, 0.2);
    // The band's top is at 41, so the stone drawn around (50, 40) sits on it. Moving the ring
    // means moving the stone and both circles.
    brush.Circle(50, 50, 9);
    brush.Outline(2.6, kGold);
    brush.Circle(50, 50, 9);
    brush.Outline(1.0);
    brush.Star(50, 40, 5, 2.5, 4);
    brush.Body(kIceLight, 0.2);
    items::PaintGlint(brush, 66, 28, 6);
    items::PaintGlint(brush, 30, 36, 4);
}

void ColdSleep(Brush& brush) {
    Sky(brush, kNight, kIceDeep);
    Stars(brush);
    brush.Circle(80, 16, 7);
    brush.Body(kStar, 0.1);
    Ground(brush, 70, kIceLight);
    Capsule(brush, 4, 46, 44);
    Capsule(brush, 52, 46, 44);
    Player(brush, 34, 96, 46, {stage::Arms::Down, stage::Face::Smile, 0, 0.0, stage::Prop::None, false});
    Girl(brush, 64, 96, 42);
}

void Wish(Brush& brush) {
    Sky(brush, Darker(kPlum, 0.3), kLavender);
    Stars(brush);
    brush.Ellipse(50, 56, 34, 38);  // her capsule's window
    brush.Gradient(kIceLight, kIce);
    brush.Outline(2.0, kSteel);
    {
        const Brush::Saved face(brush.cairo(), 24, 28, 52, 100.0);
        people::PaintPortrait(brush, people::Find("Kanojyo"), people::Mood::Smile, true);
    }
    // Painted over the portrait, the pale layer puts her behind glass. It waits until the
    // portrait's scope has ended, as these numbers are in the picture's own units.
    brush.Ellipse(50, 56, 34, 38);
    brush.Fill(WithAlpha(kFrost, 0.3));
    brush.Outline();
    items::PaintGlint(brush, 30, 34, 5);
}

void Resolve(Brush& brush) {
    Sky(brush, kNight, kIceDeep);
    Stars(brush);
    Aurora(brush);
    brush.Star(76, 20, 9, 4, 5);
    brush.Body(kStar, 0.15);
    Ground(brush, 78, kSnow);
    Player(brush, 40, 96, 60, {stage::Arms::Drill, stage::Face::Smile, 0, 0.0, stage::Prop::None, true});
}

using Chapter = void (*)(Brush&);
// A chapter's number is its place here. A new one needs kChapters raised as well: too many entries
// don't compile, while too few would leave null pointers at the end for PaintChapter to call.
constexpr std::array<Chapter, kChapters> kChapterPainters{Waking,  FrozenWorld, FrozenAnimals, Warming,
                                                          ZooGirl, Pocket,      Asteroid,      Promise,
                                                          Ring,    ColdSleep,   Wish,          Resolve};

// "Story/<chapter>": a square memory, framed by the scene.
void PaintChapter(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    const int chapter = LeadingNumber(NamePart(request.name, 1), 0);
    // Held to the end of the function, so that the whole scene is painted under the rounded clip.
    const Brush::Saved clip = brush.Save();
    brush.RoundedRect(0, 0, 100, 100, 4);
    cairo_clip(brush.cairo());
    // The clamp keeps the index inside the table: 12 shows the last chapter and -1 the first.
    kChapterPainters[static_cast<std::size_t>(std::clamp(chapter, 0, kChapters - 1))](brush);
}

// --- The opening ------------------------------------------------------------------------------

// The laboratory's back wall: shelves of jars, a pipe, a control panel with lamps.
void PaintWall(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(160, 100);
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 0, 0, 160, 100);
    brush.Gradient(Lighter(kRoomWall, 0.08), kRoomWall);
    cairo_new_path(cr);
    for (double px = 0; px < 160; px += 32) {  // wall panels
        cairo_new_path(cr);
        cairo_move_to(cr, px, 0);
        cairo_line_to(cr, px, 100);
        brush.Outline(0.4, Darker(kRoomWall, 0.3));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 160, 14);
    brush.InkedStroke(kIceStone, 4);
    brush.RoundedRect(10, 40, 40, 4, 2);
    brush.Body(kWood, 0.2);
    for (int i = 0; i < 4; ++i) {
        // The jars' bottoms at 40 meet the shelf's top, and the last jar ends at 46 on a shelf
        // that runs to 50. The loop's count has to match the four colours.
        brush.RoundedRect(13 + i * 9, 30, 6, 10, 2);
        brush.Body(std::array{kGood, kSkyBlue, kMustard, kRose}[static_cast<std::size_t>(i)], 0.2);
    }
    brush.RoundedRect(110, 30, 40, 30, 4);
    brush.Body(kSteel, 0.22);
    for (int i = 0; i < 3; ++i) {
        brush.Circle(118 + i * 12, 40, 3);
        brush.Body(std::array{kLifeLight, kHighlight, kAlert}[static_cast<std::size_t>(i)], 0.2);
    }
    brush.RoundedRect(116, 48, 28, 6, 2);
    brush.Fill(kNight);
    cairo_new_path(cr);
}

void PaintCapsuleFrame(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(160, 260);
    brush.RoundedRect(6, 6, 148, 248, 60);
    brush.Body(kSteel, 0.25);
    brush.RoundedRect(22, 22, 116, 206, 48);
    // Not quite opaque, so a little of the steel painted beneath comes through.
    brush.Gradient(WithAlpha(kIceLight, 0.85), WithAlpha(kIceDeep, 0.85));
    brush.Outline(0.8);
    brush.RoundedRect(45, 236, 70, 10, 5);
    brush.Body(kLifeLight, 0.2);
}

void PaintLid(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.DesignStretched(134, 224);
    brush.RoundedRect(2, 2, 130, 220, 50);
    brush.Fill(WithAlpha(kFrost, 0.7));
    brush.Outline(0.8);
    brush.Polygon({{30, 150}, {80, 30}, {96, 30}, {46, 150}});
    brush.Fill(WithAlpha(kWhite, 0.5));
    cairo_new_path(brush.cairo());
}

void PaintTorch(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(50, 120);
    cairo_t* cr = brush.cairo();
    brush.Glow(25, 40, 24, 30, kFlame, 0.5);
    brush.Polygon({{20, 52}, {30, 52}, {27, 116}, {23, 116}});
    brush.Body(kWood, 0.25);
    brush.RoundedRect(16, 48, 18, 8, 3);
    brush.Body(kIron, 0.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 25, 14);
    cairo_curve_to(cr, 38, 30, 36, 46, 25, 48);
    // Mirrors the curve above about x = 25 (38 becomes 12, 36 becomes 14), so both have to change
    // together to keep the flame even.
    cairo_curve_to(cr, 14, 46, 12, 30, 25, 14);
    cairo_close_path(cr);
    brush.Gradient(kFlameCore, kFlame);
    brush.Outline(0.8);
    brush.Ellipse(25, 38, 5, 8);
    brush.Fill(WithAlpha(kWhite, 0.7));
    cairo_new_path(cr);
}

// --- The ending's photos -----------------------------------------------------------------------

// "Syashin/<mark>": a photo on white card, the zoo in snow ("❄") or the two of them before it.
void PaintPhoto(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(60, 100);
    cairo_t* cr = brush.cairo();
    // Any mark but the snowflake, even an empty one, gives the picture of the two.
    const bool together = NamePart(request.name, 1) != "❄";
    brush.Shadow(32, 92, 28, 5);
    brush.RoundedRect(2, 10, 56, 80, 2);
    brush.Body(kPhoto, 0.06);
    const Brush::Saved inside = brush.Save();
    cairo_rectangle(cr, 6, 14, 48, 56);
    cairo_clip(cr);
    {
        // Scales a scene of 100 units to 56, the height of the window. The window is 48 wide, so
        // it shows about 86 units across and the clip drops the rest at the right.
        const Brush::Saved square(cr, 6, 14, 56, 100.0);
        if (together) {
            Sky(brush, kSkyBlue, kSnow);
            Ground(brush, 66, kSnow);
            animals::Paint(cr, 3, 6, 2, 36, 30, 30);
            Player(brush, 28, 96, 54,
                   {stage::Arms::Wave, stage::Face::Joy, 0, 0.0, stage::Prop::None, false});
            Girl(brush, 60, 96, 50, people::Mood::Joy, people::Pose::Wave);
            Heart(brush, 44, 20, 5);
        } else {
            Sky(brush, kIceLight, kSnow);
            Ground(brush, 64, kSnow);
            Fence(brush, 48, 56);
            animals::Paint(cr, 0, 1, 2, 34, 40, 36);
            animals::Paint(cr, 1, 0, 44, 38, 36, 32);
            Snowfall(brush, 0.8);
        }
    }
    cairo_rectangle(cr, 6, 14, 48, 56);
    // The clip is still on, since the guard lives to the end of the function, so the outer half of
    // this line is cut away.
    brush.Outline(0.5);
}

// --- Marks of the message boxes ---------------------------------------------------------------

// A notice: a round yellow sign with an exclamation mark.
void PaintNotice(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    brush.Circle(50, 50, 40);
    brush.Body(kHighlight, 0.22);
    brush.RoundedRect(44, 24, 12, 36, 6);
    brush.Body(kAlert, 0.2);
    brush.Circle(50, 72, 6.5);
    brush.Body(kAlert, 0.2);
}

// Congratulations: a gold star with confetti.
void PaintCongrats(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Eight squares, 45 degrees apart, on a circle of radius 40; taking off 3 centres each
        // 6-unit square on its point. The first has its corner at (87, 47), and opposite squares
        // share a colour.
        brush.RoundedRect(50 + std::cos(a) * 40 - 3, 50 + std::sin(a) * 40 - 3, 6, 6, 2);
        brush.Body(std::array{kAlert, kSkyBlue, kGood, kBlush}[static_cast<std::size_t>(i % 4)], 0.1);
    }
    brush.Star(50, 52, 32, 15, 5);
    brush.Body(kGold, 0.25);
    brush.Eye(43, 52, 3);
    brush.Eye(57, 52, 3);
    brush.Mouth(50, 60, 4, 3);
}

// The window's icon: a block of ice with an animal asleep inside.
void PaintIcon(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(64, 64);
    brush.RoundedRect(4, 4, 56, 56, 13);
    brush.Gradient(kIceLight, kIceDeep);
    brush.Outline(1.4);
    animals::Paint(brush.cairo(), 3, 6, 10, 12, 44, 40);
    brush.Polygon({{10, 40}, {34, 8}, {42, 8}, {16, 44}});
    brush.Fill(WithAlpha(kWhite, 0.4));
    cairo_new_path(brush.cairo());
}

}  // namespace

void Register(engine::PicturePainters& painters) {
    painters.Register("Story/", PaintChapter);
    painters.Register("Opning/Wall", PaintWall);
    painters.Register("Opning/Capsule", PaintCapsuleFrame);
    painters.Register("Opning/Lid", PaintLid);
    painters.Register("Opning/Taimatu", PaintTorch);
    painters.Register("Syashin/", PaintPhoto);
    for (const char* notice : {"Chara_Osirase", "Chara/Notice"}) {
        // Both forms draw the same sign, as the painter doesn't read the name.
        painters.Register(notice, PaintNotice);
        painters.Register(std::string(notice) + "/", PaintNotice);
    }
    painters.Register("Chara/Congrats/", PaintCongrats);
    painters.Register("Icon", PaintIcon);
}

}  // namespace art::story
