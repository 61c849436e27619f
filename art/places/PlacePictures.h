#pragma once

#include "engine/render/PicturePainters.h"

// The zoo's places: pens with their fence, snow, feed boxes and signs, trophies and stars.
namespace art::places {

void Register(engine::PicturePainters& painters);

// The families, each registering its own names.
void RegisterPens(engine::PicturePainters& painters);
void RegisterTrophies(engine::PicturePainters& painters);

}  // namespace art::places
