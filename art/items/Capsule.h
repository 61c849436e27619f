#pragma once

#include "art/Brush.h"

namespace art::items {

// The rescue capsule, in a design box of 200 x 100 at the current origin: a warm rounded pod with a
// window in which a person lies asleep, seamed in the middle where it splits in two.
void PaintPod(Brush& brush);
// The spent capsule, in a design box of 200 x 150: the empty lower half and its lid swung open.
void PaintOpenPod(Brush& brush);

}  // namespace art::items
