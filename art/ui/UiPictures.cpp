#include "art/ui/UiPictures.h"

#include <algorithm>

#include <fmt/format.h>

#include "art/Brush.h"

namespace art::ui {

namespace {

constexpr std::string_view kButtonFolder = "Ui/Button/";

std::string ColourCode(engine::Color colour) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b),
                       byte(colour.a));
}

std::string_view StateName(ButtonState state) {
    switch (state) {
        case ButtonState::Pressed:
            return "Pressed";
        case ButtonState::Unavailable:
            return "Unavailable";
        case ButtonState::Normal:
            break;
    }
    return "Normal";
}

Rgb FaceOf(std::string_view name, Rgb fallback) {
    return ColourInName(name).value_or(fallback);
}

// A soft shadow under a rounded shape: a few widening, fading layers down and to the right.
void SoftShadow(Brush& brush, double x, double y, double width, double height, double radius, double reach) {
    for (int layer = 3; layer >= 1; --layer) {
        const double spread = reach * layer / 3.0;
        brush.RoundedRect(x + reach * 0.5 - spread * 0.3, y + reach - spread * 0.3, width + spread * 0.6,
                          height + spread * 0.6, radius + spread * 0.3);
        brush.Fill(WithAlpha(palette::kShadow, palette::kShadow.a * 0.45));
        cairo_new_path(brush.cairo());
    }
}

// Where a widget's body lies in its picture, in pixels: inside the outline, leaving room for its
// shadow down and to the right.
struct Body {
    double ink;
    double reach;
    double x;
    double top;
    double width;
    double height;
};

Body BodyOf(Brush& brush, const engine::PaintRequest& request, double reach) {
    brush.Design(request.width, request.height);
    const double ink = brush.line();
    return {ink, reach, ink, ink, request.width - 2.0 * ink - reach, request.height - 2.0 * ink - reach};
}

// A thin light line along the current path, which is then cleared.
void Rim(Brush& brush, double width, double alpha) {
    cairo_set_line_width(brush.cairo(), width);
    cairo_set_source_rgba(brush.cairo(), 1.0, 1.0, 1.0, alpha);
    cairo_stroke(brush.cairo());
}

// The corner of a control: a pill for a wide, low one, a rounded tile for a squarer one.
double CornerOf(double width, double height) {
    const double shorter = std::min(width, height);
    return IsPill(width, height) ? shorter * 0.5 : shorter * 0.24;
}

constexpr double kGlossTop = 0.04;     // of the face's height, from its top
constexpr double kGlossBottom = 0.14;  // likewise
// A little below the face's middle: a line's box holds room above its letters for marks.
constexpr double kCaptionMiddle = 0.57;

double ReachOf(double height) {
    return std::clamp(height * 0.06, 2.0, 6.0);
}

double LipOf(double height) {
    return std::clamp(height * 0.1, 3.0, 9.0);
}

// The outline's weight on a picture of this size, as the brush draws it.
double InkOf(double width, double height) {
    return std::clamp(std::min(width, height) * 0.035, 1.3, 3.5);
}

// The face's height, above its lip, inside the outline and the shadow.
double FaceHeight(double width, double height) {
    return height - 2.0 * InkOf(width, height) - ReachOf(height) - LipOf(height);
}

// Design units are pixels here, so that the corners, lip and outline keep their size on any
// button instead of stretching with it.
void PaintButton(const engine::PaintRequest& request) {
    Brush brush(request);
    const double h = request.height;
    const std::string_view state = NamePart(request.name, 2);
    const bool pressed = state == "Pressed";
    const bool unavailable = state == "Unavailable";
    Rgb face = FaceOf(request.name, palette::kButtonGo);
    if (unavailable) face = Mix(face, palette::kUnavailable, 0.82);
    face.a = 1.0;

    const auto [ink, reach, x, top, width, height] = BodyOf(brush, request, ReachOf(h));
    const double lip = LipOf(h);
    const double radius = CornerOf(width, height);

    if (!pressed) SoftShadow(brush, x, top, width, height, radius, reach);
    // The lip: the button's darker underside, which a press pushes the face down onto.
    brush.RoundedRect(x, top + lip, width, height - lip, radius);
    brush.Fill(Darker(face, unavailable ? 0.18 : 0.38));
    brush.Outline();
    const double faceTop = pressed ? top + lip * 0.8 : top;
    brush.RoundedRect(x, faceTop, width, height - lip, radius);
    if (pressed) {
        brush.Shade(Darker(face, 0.12), 0.12);
    } else {
        brush.Shade(face, unavailable ? 0.08 : 0.2);
    }
    brush.Outline();
    if (unavailable) return;
    // A thin gloss along the top edge of the face, above where the caption stands.
    const double inset = std::min(radius * 0.5, width * 0.2);
    const double glossTop = faceTop + (height - lip) * kGlossTop;
    const double glossHeight = (height - lip) * (kGlossBottom - kGlossTop);
    brush.RoundedRect(x + inset, glossTop, width - 2.0 * inset, glossHeight,
                      std::min(radius * 0.6, glossHeight * 0.5));
    brush.Fill(WithAlpha(palette::kWhite, pressed ? 0.16 : 0.32));
}

void PaintCard(const engine::PaintRequest& request) {
    Brush brush(request);
    const Rgb face = FaceOf(request.name, palette::kCard);
    const auto [ink, reach, x, top, width, height] =
        BodyOf(brush, request, std::clamp(std::min(request.width, request.height) * 0.03, 3.0, 10.0));
    const double radius = std::clamp(std::min(width, height) * 0.1, 8.0, 32.0);
    SoftShadow(brush, x, top, width, height, radius, reach);
    brush.RoundedRect(x, top, width, height, radius);
    brush.Gradient(Lighter(face, 0.35), face);
    brush.Outline();
    // A soft light rim inside the top edge.
    brush.RoundedRect(x + ink * 1.5, top + ink * 1.5, width - ink * 3.0, height - ink * 3.0,
                      std::max(radius - ink * 1.5, 1.0));
    Rim(brush, ink * 0.8, 0.45);
}

void PaintPlate(const engine::PaintRequest& request) {
    Brush brush(request);
    const double w = request.width;
    const double h = request.height;
    brush.Design(w, h);
    const Rgb face = FaceOf(request.name, palette::kPlate);
    const double ink = std::max(brush.line() * 0.7, 1.2);
    brush.RoundedRect(ink, ink, w - 2.0 * ink, h - 2.0 * ink, (h - 2.0 * ink) * 0.5);
    brush.Gradient(Lighter(face, 0.12), Darker(face, 0.2));
    Rim(brush, ink, 0.35);
}

}  // namespace

bool IsPill(double width, double height) {
    return width > height * 1.8;
}

double GlossBottom(double width, double height) {
    return InkOf(width, height) + FaceHeight(width, height) * kGlossBottom;
}

double FaceBottom(double width, double height) {
    return InkOf(width, height) + FaceHeight(width, height);
}

double CaptionMiddle(double width, double height) {
    return InkOf(width, height) + FaceHeight(width, height) * kCaptionMiddle;
}

std::string ButtonPicture(engine::Color face, ButtonState state) {
    return fmt::format("{}{}/{}", kButtonFolder, StateName(state), ColourCode(face));
}

std::string CardPicture(engine::Color face) {
    return "Ui/Card/" + ColourCode(face);
}

std::string PlatePicture(engine::Color face) {
    return "Ui/Plate/" + ColourCode(face);
}

double Lightness(engine::Color colour) {
    return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
}

engine::Color InkOn(engine::Color face) {
    return Lightness(face) > 0.72 ? ToColor(palette::kCardInk) : engine::Color::white();
}

void Register(engine::PicturePainters& painters) {
    painters.Register(std::string(kButtonFolder), PaintButton);
    painters.Register("Ui/Card/", PaintCard);
    painters.Register("Ui/Plate/", PaintPlate);
}

}  // namespace art::ui
