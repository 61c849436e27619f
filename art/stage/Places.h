#pragma once

#include "engine/render/PicturePainters.h"

// The stage's places and things: the areas' background strips, the rope, the result screen's truck
// and road.
namespace art::stage {

// "Haikei/<area>/top": the sky with the far snow hills above the shaft; "Haikei/<area>/a" and "b":
// the cave wall down the shaft, which repeats a, b, a... and meets itself at every edge.
void PaintBackground(const engine::PaintRequest& request);
// A piece of rope (stretched to its strip), the rope's top, and the rope panel's coiled icon.
void PaintRope(const engine::PaintRequest& request);
void PaintRopeIcon(const engine::PaintRequest& request);
// A little truck driving to the left, its flat bed free for what it carries; the snowy road.
void PaintTruck(const engine::PaintRequest& request);
void PaintRoad(const engine::PaintRequest& request);

}  // namespace art::stage
