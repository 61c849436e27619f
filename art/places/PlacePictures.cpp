/*
 * Passes one registry to each family in turn, so its painters are added.
 */
#include "art/places/PlacePictures.h"

namespace art::places {

void Register(engine::PicturePainters& painters) {
    RegisterPens(painters);
    RegisterTrophies(painters);
    RegisterBuildings(painters);
    RegisterLaboratory(painters);
}

}  // namespace art::places
