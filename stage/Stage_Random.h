#pragma once

#include <span>

// The random numbers the stage generator draws, behind one seam so that a run can be replayed
// exactly in tests. The game's own source is the engine generator with the shared pair-swap
// shuffle.
class Stage_Random {
  public:
    virtual ~Stage_Random() = default;
    // Half-open [min, max).
    virtual int Range(int min, int max) = 0;
    // In place, as the tables and filler bags are shuffled.
    virtual void Shuffle(std::span<int> ary) = 0;

    static Stage_Random& Engine();
};
