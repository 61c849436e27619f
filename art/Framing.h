#pragma once

#include <cairo.h>

#include <functional>

#include "engine/render/PicturePainters.h"

namespace art {

// The share of a picture's width and height that stays clear along its edges: a figure with a
// long tail, a trunk or tall ears keeps a margin like every centred one.
inline constexpr double kFrameMargin = 0.03;

// Paints `paint` (drawing into a box of width x height whose top-left is the origin) into the
// box at (x, y) of `cairo`; where the ink runs into the outer `margin` of the box it is shrunk and
// moved in, keeping its centre and its feet where they can stay. Ink already inside is untouched.
void PaintFramed(cairo_t* cairo, double x, double y, double width, double height,
                 const std::function<void(cairo_t*)>& paint, double margin = kFrameMargin);

// A painter whose pictures are framed so.
engine::Painter Framed(engine::Painter painter, double margin = kFrameMargin);

}  // namespace art
