#pragma once

#include "art/Brush.h"

// The things the player picks up, each drawn into the square at (x, y) of `size` design units, so
// that the field's blocks, the seller and the screens can hold them.
namespace art::items {

// A thick gold disc seen a little from above, with a star.
void PaintCoin(Brush& brush, double x, double y, double size);
// A tied sack of coins, one peeking out of its neck.
void PaintCoinBag(Brush& brush, double x, double y, double size);
// A white rice ball with a dark seaweed band.
void PaintRiceBall(Brush& brush, double x, double y, double size);
// A wooden chest with gold trim, a lock and a glint.
void PaintChest(Brush& brush, double x, double y, double size);
// A four-pointed sparkle.
void PaintGlint(Brush& brush, double centreX, double centreY, double radius);

}  // namespace art::items
