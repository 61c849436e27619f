#pragma once

#include "art/Brush.h"

namespace art::ice {

// How one kind of ice looks: its colour from top to bottom, how much frost grows in it (0 to 3)
// and whether it is the unbreakable stone-like kind.
struct IceLook {
    Rgb top;
    Rgb bottom;
    int frost = 0;
    bool stone = false;
};

// By block kind 1 to 9; the kinds that hold an item (5 to 8) and any other number are plain ice.
const IceLook& LookOfKind(int kind);

// A block of ice filling the square at (x, y) of `size` design units: a translucent body that
// deepens downwards, a darker lower edge, a faint inner bevel, its frost or stone marks, the
// outline and, unless left for later (an item inside goes under it), the gloss streak.
void PaintBlock(Brush& brush, const IceLook& look, double x, double y, double size, bool gloss = true);
// The white diagonal gloss streak of a block, on top of whatever the block holds.
void PaintGloss(Brush& brush, double x, double y, double size);
// What lies behind a block and shows through it: its deep colour.
void PaintBack(Brush& brush, const IceLook& look, double x, double y, double size);
// One of the five shards a block bursts into (`piece` 0 to 4), in the square at (x, y).
void PaintShard(Brush& brush, const IceLook& look, int piece, double x, double y, double size);
// One, two or three branching cracks (`cracks`) running in from the top edge of the square.
void PaintCracks(Brush& brush, int cracks, double x, double y, double size);

}  // namespace art::ice
