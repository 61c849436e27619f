#pragma once

#include <string>

#include "art/Palette.h"
#include "engine/core/Math.h"
#include "engine/render/PicturePainters.h"

// The interface's kit: buttons as rounded pills with a darker lip, cards with a shadow and the
// counters' plates, each by a name that carries its colour, so that every screen draws the same
// widgets from the one palette. Painted once a name and size, like every picture.
namespace art::ui {

enum class ButtonState { Normal, Pressed, Unavailable };

// "Ui/Button/Normal/#ff9f3cff": a pill of `face` in one of its states.
std::string ButtonPicture(engine::Color face, ButtonState state = ButtonState::Normal);
// "Ui/Card/#fff8eaff": a rounded card with a shadow.
std::string CardPicture(engine::Color face);
// "Ui/Plate/#1f2a44c7": the dark rounded plate a counter's figures stand on.
std::string PlatePicture(engine::Color face);

// A wide, low button is a pill with round ends; a squarer one a rounded tile.
bool IsPill(double width, double height);
// Where a button picture of this size ends its gloss and where its caption's middle stands, in
// pixels from its top: the caption stands below the gloss, on the clean face.
double GlossBottom(double width, double height);
double CaptionMiddle(double width, double height);
// Where its face meets its lip, in pixels from its top.
double FaceBottom(double width, double height);

// The palette's colour as the engine's.
constexpr engine::Color ToColor(Rgb colour) {
    return {static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b),
            static_cast<float>(colour.a)};
}

// A button face's lightness (0 dark to 1 light), for choosing the ink of its caption.
double Lightness(engine::Color colour);
// Dark ink on a light face, white on a dark one.
engine::Color InkOn(engine::Color face);

void Register(engine::PicturePainters& painters);

}  // namespace art::ui
