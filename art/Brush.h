#pragma once

#include <cairo.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "art/Palette.h"
#include "engine/render/PicturePainters.h"

namespace art {

// The house style over a Cairo context (a picture's own, or a box inside another picture, as
// the context's transformation places it when the brush is made): one outline weight, light from the top left
// (a lighter top, a darker bottom, one soft highlight on the upper left) and a soft shadow down and to the
// right. A painter lays a design box over its picture (Design), builds a path in design units and finishes it
// with Body, or with Shade / Fill and Outline for finer control.
class Brush {
  public:
    explicit Brush(const engine::PaintRequest& request);

    // Design units: a box of this size, scaled uniformly to fit the picture and centred in it.
    void Design(double width, double height);
    // The same, stretched to fill the picture exactly (backgrounds, panels, bars).
    void DesignStretched(double width, double height);

    cairo_t* cairo() const { return cairo_; }
    std::string_view name() const { return name_; }
    // The picture's size in pixels.
    double pixelWidth() const { return pixelWidth_; }
    double pixelHeight() const { return pixelHeight_; }
    // The outline's weight in design units.
    double line() const;

    // Paths: each starts a new path.
    void RoundedRect(double x, double y, double width, double height, double radius);
    void Ellipse(double centreX, double centreY, double radiusX, double radiusY);
    void Circle(double centreX, double centreY, double radius) { Ellipse(centreX, centreY, radius, radius); }
    void Polygon(std::initializer_list<std::pair<double, double>> points);
    void Polygon(std::span<const std::pair<double, double>> points);
    // A star of `points` tips, the first pointing up.
    void Star(double centreX, double centreY, double outerRadius, double innerRadius, int points = 5);
    // A heart whose point lies `radius` below the centre.
    void Heart(double centreX, double centreY, double radius);
    // Adds to the current path (a shape made of several parts).
    void AddEllipse(double centreX, double centreY, double radiusX, double radiusY);

    // Fills of the current path, which is kept.
    void Fill(Rgb colour);
    // From `top` at the top of the path to `bottom` at its bottom.
    void Gradient(Rgb top, Rgb bottom);
    // Lighter at the top of the path, darker at its bottom.
    void Shade(Rgb colour, double depth = 0.22);
    // The ink along the current path at the game's weight (times `weight`), which is then cleared.
    void Outline(double weight = 1.0, Rgb ink = palette::kInk);
    // A thick line along the current path (an arm, a rope) in `colour`, inked at its edges; cleared.
    void InkedStroke(Rgb colour, double width);
    // Shade, a highlight on the path's upper left, then the outline: a solid thing of the world.
    void Body(Rgb colour, double depth = 0.22);
    // The same for a shape made of overlapping parts (a head with its muzzle): one outline around
    // the whole, none where the parts overlap.
    void Blob(Rgb colour, double depth = 0.22);
    // The current path stroked as a round tube of `width` with the outline along both sides (a
    // neck, a leg, a tail), which is then cleared.
    void Tube(double width, Rgb colour);

    // Soft shapes on top of what is painted.
    void Shadow(double centreX, double centreY, double radiusX, double radiusY, double alpha = 0.28);
    void Highlight(double centreX, double centreY, double radiusX, double radiusY, double alpha = 0.5);
    // A soft spot of light of any colour (an aura, a lamp's glow).
    void Glow(double centreX, double centreY, double radiusX, double radiusY, Rgb colour, double alpha = 0.5);
    // A large dark eye with one white catch-light.
    void Eye(double centreX, double centreY, double radius);
    // A small curved mouth (a smile when `smile` is positive).
    void Mouth(double centreX, double centreY, double halfWidth, double smile);

    // cairo_save / cairo_restore as a scope.
    class Saved {
      public:
        explicit Saved(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
        // Saved, then a design box of `units` laid over the square at (x, y) of `size` current units.
        Saved(cairo_t* cairo, double x, double y, double size, double units) : Saved(cairo) {
            cairo_translate(cairo_, x, y);
            cairo_scale(cairo_, size / units, size / units);
        }
        ~Saved() { cairo_restore(cairo_); }
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;

      private:
        cairo_t* cairo_;
    };
    Saved Save() const { return Saved(cairo_); }
    // A 100-unit design box over the square at (x, y) of `size`, for a part drawn at any place.
    Saved Within(double x, double y, double size) const { return Saved(cairo_, x, y, size, 100.0); }

  private:
    void SetColour(Rgb colour) const;
    // A radial spot of colour that fades out towards its edge from `fadeFrom` of its radius.
    void SoftSpot(double centreX, double centreY, double radiusX, double radiusY, Rgb colour, double alpha,
                  double fadeFrom);
    double scale() const;

    cairo_t* cairo_;
    cairo_matrix_t base_;  // where the picture's box lies in the context
    std::string_view name_;
    double pixelWidth_;
    double pixelHeight_;
};

constexpr Rgb Lighter(Rgb colour, double amount) {
    return Mix(colour, WithAlpha(palette::kWhite, colour.a), amount);
}
constexpr Rgb Darker(Rgb colour, double amount) {
    return Mix(colour, WithAlpha(palette::kNight, colour.a), amount);
}

// The colour a picture name carries in one of its parts ("Zoo/#f0aa6eff/Lion"), as scenes wrote
// names while the pictures were placeholders.
std::optional<Rgb> ColourInName(std::string_view name);
// The name's parts between slashes, from the first: Part("Zoo/150-0/x", 1) is "150-0".
std::string_view NamePart(std::string_view name, int index);
// The same part read as a whole number, or -1 where it is none ("Animal/2/14", 2 is 14).
int NumberPart(std::string_view name, int index);
// The whole number a name part starts with ("12-3" gives 12), or `fallback` where none does.
int LeadingNumber(std::string_view text, int fallback);

}  // namespace art
