#pragma once

namespace art {

// Registers every painter of the game's pictures with the engine's drawing layer. Called once
// after an engine reset, with the scenes; calling it again changes nothing.
void RegisterPictures();

}  // namespace art
