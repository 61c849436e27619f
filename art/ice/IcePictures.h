#pragma once

namespace engine {
class PicturePainters;
}

namespace art::ice {

// The ice field's blocks by kind ("Ice/1" to "Ice/9"), what lies behind them ("Ice/Back0" to
// "Ice/Back4"), their crack frames ("Crack/..." by the mark ╱ ╳ ✱: one, two, three cracks), the
// five burst shards of each hardness ("Piece/<set>-<piece>") and the frozen animals ("Zoo/<kind>...").
void Register(engine::PicturePainters& painters);

}  // namespace art::ice
