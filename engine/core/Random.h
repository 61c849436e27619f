#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: our own PCG32 generator, so a seed gives the same sequence on every
// machine and compiler (the standard distributions do not promise that). The process starts
// from a clock seed; Engine::Reset returns to kDefaultSeed.
class Random {
  public:
    static constexpr std::uint32_t kDefaultSeed = 0x5EEDu;

    static void InitState(std::uint32_t seed);
    // Half-open [min, max); max <= min yields min.
    static int Range(int min, int max);
    // Closed [min, max]; the bounds may come in either order.
    static float Range(float min, float max);
    // Closed [0, 1].
    static float value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
