#pragma once

namespace engine {
class PicturePainters;
}

namespace art::stage {

// The exploration stage's people and places: the player in every pose ("Player/<pose>[/<frame>]"),
// the two sellers, the result screen's player and trucks, the girl's portrait, the areas'
// backgrounds and the rope.
void Register(engine::PicturePainters& painters);

}  // namespace art::stage
