#pragma once

#include "art/Brush.h"
#include "art/animals/AnimalTable.h"

namespace art::animals {

// Paints one animal into a design box of 100 x 100 that the brush has laid (Design(100, 100)):
// standing on the box's bottom edge, facing left; a hungry one with its eyes shut, a drop of
// sweat and a rumbling belly.
void PaintAnimal(Brush& brush, const Animal& animal, bool hungry = false);

}  // namespace art::animals
