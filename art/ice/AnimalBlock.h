#pragma once

#include <string>
#include <string_view>

#include "engine/render/PicturePainters.h"

namespace art::ice {

// Which of the zoo's animals (area and number) shows its shape inside the ice; none (-1) for a
// generic four-legged one.
struct Species {
    int stg = -1;
    int nam = -1;
};

// The picture names of a frozen animal. `shape` is the animal's cells row by row from the top,
// rows separated by '.', '1' where the animal lies and '0' where the box holds plain ice
// ("10.11": two rows, the top right empty). A cell's picture is its window onto the whole block.
std::string AnimalCellName(int kind, int part, std::string_view shape, int column, int row, Species species);
std::string AnimalBlockName(int kind, std::string_view shape, Species species);

// Paints either name: the occupied cells as ice with the animal's silhouette, blurred and tinted by
// kind, frozen across them: the zoo's picture of the species, or else a generic four-legged animal.
void PaintAnimal(const engine::PaintRequest& request);

}  // namespace art::ice
