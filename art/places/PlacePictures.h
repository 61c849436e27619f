#pragma once

#include "engine/render/PicturePainters.h"

// The zoo's places: pens with their fence, snow, feed boxes and signs, the pages' grounds, the
// menu's buildings, trophies and stars, and the laboratory's capsules, ice and equipment.
namespace art::places {

void Register(engine::PicturePainters& painters);

// The families, each registering its own names.
void RegisterPens(engine::PicturePainters& painters);
void RegisterTrophies(engine::PicturePainters& painters);
void RegisterBuildings(engine::PicturePainters& painters);
void RegisterLaboratory(engine::PicturePainters& painters);

}  // namespace art::places
