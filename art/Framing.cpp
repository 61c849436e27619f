/*
 * Records a drawing without placing it, measures the ink it left, and replays the recording shrunk
 * and shifted just enough to clear the box's margins. PaintFramed does the measuring and asks
 * PlacedStart, once per axis, where the scaled ink should begin. Framed wraps a painter so that
 * its requests take this route.
 */
#include "art/Framing.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Where a span [start, start + length) scaled by `scale` goes: about its old centre, or with its
// end kept (`keepEnd`, the feet on the ground), moved inside [low, high] if it must.
double PlacedStart(double start, double length, double scale, double low, double high, bool keepEnd) {
    const double scaled = length * scale;
    const double wanted = keepEnd ? start + length - scaled : start + (length - scaled) / 2.0;
    // The inner max keeps the clamp's range valid when rounding leaves the scaled length a hair
    // over the room. With low 3 and high 97, unscaled ink of length 60 starting at -10 is moved to
    // 3.
    return std::clamp(wanted, low, std::max(low, high - scaled));
}

}  // namespace

void PaintFramed(cairo_t* cairo, double x, double y, double width, double height,
                 const std::function<void(cairo_t*)>& paint, double margin) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* record = cairo_create(recording);
    paint(record);
    cairo_destroy(record);
    double inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    cairo_recording_surface_ink_extents(recording, &inkX, &inkY, &inkW, &inkH);

    const double left = width * margin, top = height * margin;
    const double right = width - left, bottom = height - top;
    double scale = 1.0, moveX = 0.0, moveY = 0.0;
    const bool inked = inkW > 0 && inkH > 0 && std::isfinite(inkW) && std::isfinite(inkH);
    if (inked && (inkX < left || inkY < top || inkX + inkW > right || inkY + inkH > bottom)) {
        scale = std::min({1.0, (right - left) / inkW, (bottom - top) / inkH});
        // Scaling about the origin already carries the ink's start to inkX * scale, so only the
        // remaining distance is a move.
        moveX = PlacedStart(inkX, inkW, scale, left, right, false) - inkX * scale;
        moveY = PlacedStart(inkY, inkH, scale, top, bottom, true) - inkY * scale;
    }
    cairo_save(cairo);
    cairo_translate(cairo, x + moveX, y + moveY);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, recording, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(recording);
}

engine::Painter Framed(engine::Painter painter, double margin) {
    return [painter = std::move(painter), margin](const engine::PaintRequest& request) {
        PaintFramed(
            request.cairo, 0, 0, request.width, request.height,
            [&](cairo_t* inner) {
                painter({inner, request.name, request.width, request.height});
            },
            margin);
    };
}

}  // namespace art
