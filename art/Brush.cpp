/*
 * Draws outlined, softly shaded shapes through the cairo context of a paint request, and reads
 * values out of slash-separated picture names. The methods share the context's current path: a
 * shape method such as RoundedRect or Star replaces it, AddEllipse adds to it, Fill, Gradient and
 * Shade paint it and keep it, and Outline, InkedStroke, Tube and Blob use it up. Design or
 * DesignStretched should come before drawing, because line() derives pen widths from the matrix in
 * force. Glow, Shadow, Highlight, Eye and Mouth build and paint their own paths, dropping whatever
 * path was there.
 */
#include "art/Brush.h"

#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace art {

Brush::Brush(const engine::PaintRequest& request)
    : cairo_(request.cairo), name_(request.name), pixelWidth_(request.width), pixelHeight_(request.height) {
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    // The matrix found on arrival is the picture's own frame. Design goes back to it, and scale()
    // measures against it.
    cairo_get_matrix(cairo_, &base_);
}

// Fits a width x height drawing into the picture without distorting it and centres the spare room.
// A 100 x 200 design on 64 x 64 pixels gets fit 0.32 and starts at x = (64 - 32) / 2 = 16. The
// matrix restarts from base_, so a second call replaces the first instead of adding to it.
void Brush::Design(double width, double height) {
    const double fit = std::min(pixelWidth_ / width, pixelHeight_ / height);
    cairo_set_matrix(cairo_, &base_);
    cairo_translate(cairo_, (pixelWidth_ - width * fit) / 2.0, (pixelHeight_ - height * fit) / 2.0);
    cairo_scale(cairo_, fit, fit);
}

// Fills the picture on both axes, so shapes distort when the proportions differ.
void Brush::DesignStretched(double width, double height) {
    cairo_set_matrix(cairo_, &base_);
    cairo_scale(cairo_, pixelWidth_ / width, pixelHeight_ / height);
}

// Pixels per design unit, measured along the x axis; a different vertical stretch does not count.
// The length of the transformed vector is used, so rotation leaves it unchanged, and the 1e-6
// floors keep both this division and the one in line() away from zero.
double Brush::scale() const {
    // Relative to the picture's box, so that a picture painted inside another keeps its weight.
    double x = 1.0;
    double y = 0.0;
    cairo_user_to_device_distance(cairo_, &x, &y);
    double baseX = 1.0;
    double baseY = 0.0;
    cairo_matrix_transform_distance(&base_, &baseX, &baseY);
    return std::max(std::hypot(x, y) / std::max(std::hypot(baseX, baseY), 1e-6), 1e-6);
}

double Brush::line() const {
    // About 3 px on a picture of a pen's size, thinner on small icons, never a hairline.
    const double pixels = std::clamp(std::min(pixelWidth_, pixelHeight_) * 0.035, 1.3, 3.5);
    return pixels / scale();
}

void Brush::SetColour(Rgb colour) const {
    cairo_set_source_rgba(cairo_, colour.r, colour.g, colour.b, colour.a);
}

void Brush::RoundedRect(double x, double y, double width, double height, double radius) {
    // A radius past half the shorter side gives a pill shape. Width and height must not be
    // negative, or the clamp's bounds would be out of order.
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    cairo_new_path(cairo_);
    constexpr double kQuarter = std::numbers::pi / 2.0;
    // The corners run top right, bottom right, bottom left, top left, with y downwards; cairo_arc
    // adds the straight side from the previous corner itself.
    cairo_arc(cairo_, x + width - r, y + r, r, -kQuarter, 0.0);
    cairo_arc(cairo_, x + width - r, y + height - r, r, 0.0, kQuarter);
    cairo_arc(cairo_, x + r, y + height - r, r, kQuarter, 2.0 * kQuarter);
    cairo_arc(cairo_, x + r, y + r, r, 2.0 * kQuarter, 3.0 * kQuarter);
    cairo_close_path(cairo_);
}

void Brush::AddEllipse(double centreX, double centreY, double radiusX, double radiusY) {
    // Scaling by zero would leave a matrix cairo cannot invert and put the whole context into an
    // error state.
    if (radiusX <= 0.0 || radiusY <= 0.0) return;
    cairo_save(cairo_);
    cairo_translate(cairo_, centreX, centreY);
    cairo_scale(cairo_, radiusX, radiusY);
    // Without a new sub-path the arc would be joined by a line to the last point of the path
    // already there.
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(cairo_);
    // The path is not part of cairo's saved state, so the ellipse stays while the scale goes. A
    // later stroke then has an even width all round.
    cairo_restore(cairo_);
}

void Brush::Ellipse(double centreX, double centreY, double radiusX, double radiusY) {
    cairo_new_path(cairo_);
    AddEllipse(centreX, centreY, radiusX, radiusY);
}

void Brush::Polygon(std::initializer_list<std::pair<double, double>> points) {
    Polygon(std::span<const std::pair<double, double>>(points.begin(), points.size()));
}

void Brush::Polygon(std::span<const std::pair<double, double>> points) {
    cairo_new_path(cairo_);
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_move_to(cairo_, x, y);
            first = false;
        } else {
            cairo_line_to(cairo_, x, y);
        }
    }
    cairo_close_path(cairo_);
}

// r sets the height: the tip lies r below y and the notch half of r above it. The two curves
// mirror each other about x.
void Brush::Heart(double x, double y, double r) {
    cairo_new_path(cairo_);
    cairo_move_to(cairo_, x, y + r);
    cairo_curve_to(cairo_, x - r * 1.6, y - r * 0.2, x - r * 0.8, y - r * 1.4, x, y - r * 0.5);
    cairo_curve_to(cairo_, x + r * 0.8, y - r * 1.4, x + r * 1.6, y - r * 0.2, x, y + r);
    cairo_close_path(cairo_);
}

void Brush::Star(double centreX, double centreY, double outerRadius, double innerRadius, int points) {
    cairo_new_path(cairo_);
    // Outer and inner corners alternate, starting with an outer one straight up. Five points give
    // ten corners, 36 degrees apart.
    const int corners = std::max(points, 2) * 2;
    for (int i = 0; i < corners; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi * 2.0 / corners;
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        cairo_line_to(cairo_, centreX + std::cos(angle) * radius, centreY + std::sin(angle) * radius);
    }
    cairo_close_path(cairo_);
}

void Brush::Fill(Rgb colour) {
    SetColour(colour);
    cairo_fill_preserve(cairo_);
}

// The blend spans the path's own top and bottom, so the path must be set before the call.
void Brush::Gradient(Rgb top, Rgb bottom) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cairo_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cairo_, gradient);
    cairo_fill_preserve(cairo_);
    cairo_pattern_destroy(gradient);
}

// Runs from a lighter top through the plain colour, at 55% of the height, to a darker bottom. The
// path stays for an outline.
void Brush::Shade(Rgb colour, double depth) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cairo_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    const Rgb top = Lighter(colour, depth * 0.8);
    const Rgb bottom = Darker(colour, depth);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cairo_, gradient);
    cairo_fill_preserve(cairo_);
    cairo_pattern_destroy(gradient);
}

void Brush::Outline(double weight, Rgb ink) {
    SetColour(ink);
    cairo_set_line_width(cairo_, line() * weight);
    cairo_stroke(cairo_);
}

// The ink lies within the given width: with line() at 2, a width of 10 leaves a core of 6. The
// core never falls below 30% of the width, so thin strokes keep their colour.
void Brush::InkedStroke(Rgb colour, double width) {
    SetColour(palette::kInk);
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    SetColour(colour);
    cairo_set_line_width(cairo_, std::max(width - line() * 2.0, width * 0.3));
    cairo_stroke(cairo_);
}

void Brush::Body(Rgb colour, double depth) {
    Shade(colour, depth);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cairo_, &x0, &y0, &x1, &y1);
    {
        // The clip holds the highlight inside the shape and must end before Outline, half of whose
        // stroke falls outside the path.
        Saved saved(cairo_);
        cairo_clip_preserve(cairo_);
        const double w = x1 - x0;
        const double h = y1 - y0;
        // Highlight replaces the current path, and restoring the cairo state would not bring it
        // back, so a copy is put in its place for Outline.
        cairo_path_t* path = cairo_copy_path(cairo_);
        Highlight(x0 + w * 0.32, y0 + h * 0.26, w * 0.24, h * 0.16, 0.42);
        cairo_new_path(cairo_);
        cairo_append_path(cairo_, path);
        cairo_path_destroy(path);
    }
    Outline();
}

// Inks first and fills on top. The fill covers the inner half of the double-width stroke, so with
// an opaque colour a rim of line() is left outside the shape, where Body's outline straddles the
// edge. No path is left afterwards.
void Brush::Blob(Rgb colour, double depth) {
    cairo_path_t* path = cairo_copy_path(cairo_);
    SetColour(palette::kInk);
    cairo_set_line_width(cairo_, line() * 2.0);
    cairo_stroke(cairo_);
    cairo_new_path(cairo_);
    cairo_append_path(cairo_, path);
    cairo_path_destroy(path);
    Shade(colour, depth);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cairo_, &x0, &y0, &x1, &y1);
    Saved saved(cairo_);
    cairo_clip(cairo_);
    Highlight(x0 + (x1 - x0) * 0.32, y0 + (y1 - y0) * 0.26, (x1 - x0) * 0.24, (y1 - y0) * 0.16, 0.42);
}

// Unlike InkedStroke, the colour keeps the full width and the ink is added outside it: width 10
// with line() at 2 strokes 14, then 10.
void Brush::Tube(double width, Rgb colour) {
    cairo_path_t* path = cairo_copy_path(cairo_);
    SetColour(palette::kInk);
    cairo_set_line_width(cairo_, width + line() * 2.0);
    cairo_stroke(cairo_);
    cairo_append_path(cairo_, path);
    cairo_path_destroy(path);
    SetColour(colour);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Brush::Glow(double centreX, double centreY, double radiusX, double radiusY, Rgb colour, double alpha) {
    SoftSpot(centreX, centreY, radiusX, radiusY, colour, alpha, 0.35);
}

// Paints a unit circle scaled to the radii, so one radial gradient serves any ellipse. Opacity
// goes from alpha at the centre to 0.6 of it at fadeFrom, a fraction of the radius, and to zero at
// the rim; alpha stands in for the colour's own opacity. Glow with alpha 0.5 has 0.3 left at 35%
// of the radius.
void Brush::SoftSpot(double centreX, double centreY, double radiusX, double radiusY, Rgb colour, double alpha,
                     double fadeFrom) {
    if (radiusX <= 0.0 || radiusY <= 0.0) return;
    Saved saved(cairo_);
    cairo_new_path(cairo_);
    cairo_translate(cairo_, centreX, centreY);
    cairo_scale(cairo_, radiusX, radiusY);
    cairo_pattern_t* soft = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    cairo_pattern_add_color_stop_rgba(soft, 0.0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(soft, fadeFrom, colour.r, colour.g, colour.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(soft, 1.0, colour.r, colour.g, colour.b, 0.0);
    cairo_set_source(cairo_, soft);
    cairo_arc(cairo_, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_fill(cairo_);
    cairo_pattern_destroy(soft);
}

// The late fade, at 0.7, keeps the spot dense further out than Glow does.
void Brush::Shadow(double centreX, double centreY, double radiusX, double radiusY, double alpha) {
    SoftSpot(centreX, centreY, radiusX, radiusY, palette::kNight, alpha, 0.7);
}

void Brush::Highlight(double centreX, double centreY, double radiusX, double radiusY, double alpha) {
    SoftSpot(centreX, centreY, radiusX, radiusY, palette::kWhite, alpha, 0.5);
}

void Brush::Eye(double centreX, double centreY, double radius) {
    Ellipse(centreX, centreY, radius, radius * 1.12);
    SetColour(palette::kInk);
    cairo_fill(cairo_);
    // The glint sits up and to the left, in proportion to the radius, so it stays within the dark
    // ellipse at any size.
    Circle(centreX - radius * 0.32, centreY - radius * 0.38, radius * 0.34);
    SetColour(palette::kWhite);
    cairo_fill(cairo_);
}

// A positive smile pulls the middle down and a negative one pushes it up. The curve reaches three
// quarters of the value: a smile of 8 dips by 6.
void Brush::Mouth(double centreX, double centreY, double halfWidth, double smile) {
    cairo_new_path(cairo_);
    cairo_move_to(cairo_, centreX - halfWidth, centreY);
    cairo_curve_to(cairo_, centreX - halfWidth * 0.5, centreY + smile, centreX + halfWidth * 0.5,
                   centreY + smile, centreX + halfWidth, centreY);
    Outline(0.8);
}

std::optional<Rgb> ColourInName(std::string_view name) {
    const std::optional<engine::Color> chosen = engine::SpriteLibrary::ChosenColour(name);
    if (!chosen) return std::nullopt;
    return Rgb{chosen->r, chosen->g, chosen->b, chosen->a};
}

// Parts count from 0: in "pen/12/red" index 1 is "12". An index past the end gives an empty view,
// just as an empty part does. The result points into name.
std::string_view NamePart(std::string_view name, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t slash = name.find('/', at);
        if (slash == std::string_view::npos) return {};
        at = slash + 1;
    }
    return name.substr(at, std::min(name.find('/', at), name.size()) - at);
}

// Trailing text is allowed, so "12abc" gives 12. Text that does not start with a number, or one
// too large for int, gives the fallback.
int LeadingNumber(std::string_view text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : fallback;
}

// Stricter than LeadingNumber: the entire part must be a number, so "12b" gives -1, as does a
// missing part.
int NumberPart(std::string_view name, int index) {
    const std::string_view part = NamePart(name, index);
    int value = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && !part.empty() ? value : -1;
}

}  // namespace art
