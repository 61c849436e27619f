#pragma once

namespace engine {
class PicturePainters;
}

namespace art::items {

// The things the player picks up: coins, coin bags, rice balls, the treasure chest.
void Register(engine::PicturePainters& painters);

}  // namespace art::items
