#pragma once

#include "art/Brush.h"

namespace art::stage {

// What a figure wears: the coat (a hooded parka with a fur rim, or a coat and cap) and the hair.
struct ChibiLook {
    Rgb coat;
    bool hood = true;
    bool cap = false;
    bool longHair = false;
};

enum class Arms { Down, Drill, DrillDown, Throw, Pull, Eat, Cheer, Wave, Shrug, Slump, Offer };
enum class Face { Smile, Strain, Shock, Sad, Dizzy, Joy, Worry };
enum class Prop { None, Lasso, Rope, RiceBall, Sparkles, Question, Sweat, Sparks, RopeCoil, Chest };

// One pose of a figure: what the arms and face do, which way the legs step (-1, 0, 1), how far
// the body leans (radians, forward positive) and what is held or shown beside it.
struct ChibiPose {
    Arms arms = Arms::Down;
    Face face = Face::Smile;
    int step = 0;
    double lean = 0.0;
    Prop prop = Prop::None;
    bool drill = false;  // the player's drill, held as the arms say
};

// A chibi figure in a design box of 100 x 120 at the current origin, big head (about 40 % of the
// height), short body, facing right unless `facingLeft`.
void PaintChibi(Brush& brush, const ChibiLook& look, const ChibiPose& pose, bool facingLeft = false);
// Only the head and shoulders, filling a design box of 100 x 100: a portrait.
void PaintChibiPortrait(Brush& brush, const ChibiLook& look, Face face);
// A bow in the hair, its knot at (x + 10, y - 16) on a head whose crown is at (x, y - 24).
void PaintHairRibbon(Brush& brush, double x, double y);

}  // namespace art::stage
