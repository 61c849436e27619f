#pragma once

#include <cairo.h>

#include <string>

#include "art/Palette.h"
#include "engine/render/PicturePainters.h"

// The zoo's animals by area and number: each named "Animal/<area>/<number>" ("Animal/0/4" is the
// first area's unicorn), drawn from the species table in the colour its name says.
namespace art::animals {

std::string PictureName(int stg, int nam);
// The same animal hungry: eyes shut, a drop of sweat and a rumbling belly ("Animal/0/4/Hungry").
std::string HungryPictureName(int stg, int nam);

// Paints the animal into the box (x, y, width, height) of any context, as its picture shows it.
// False, painting nothing, for an area or number outside the zoo.
bool Paint(cairo_t* cairo, int stg, int nam, double x, double y, double width, double height,
           bool hungry = false);
// Its silhouette in one colour (frozen in ice, behind glass), softened at its edge when `soft`.
bool PaintSilhouette(cairo_t* cairo, int stg, int nam, double x, double y, double width, double height,
                     Rgb colour, bool soft = true);

void Register(engine::PicturePainters& painters);

}  // namespace art::animals
