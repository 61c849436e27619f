#pragma once

#include "art/Brush.h"
#include "art/animals/AnimalTable.h"

namespace art::animals {

// Paints one animal into a design box of 100 x 100 that the brush has laid (Design(100, 100)):
// standing on the box's bottom edge, facing left.
void PaintAnimal(Brush& brush, const Animal& animal);

}  // namespace art::animals
