#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

struct Pcg32 {
    std::uint64_t state = 0;

    void Seed(std::uint32_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * kMultiplier + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    // A new game differs from the last one; tests and scripted runs call InitState (Engine::Reset does).
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return g;
    }();
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().Seed(seed);
}

std::uint32_t Random::NextUInt() {
    return Generator().Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the top sliver so every value is equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = NextUInt();
    while (draw >= limit)
        draw = NextUInt();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    constexpr float kScale = 1.0f / 16777215.0f;  // 24 bits, so 1 itself is reachable
    return static_cast<float>(NextUInt() >> 8) * kScale;
}

float Random::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding must not step outside the closed range.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return result < lo ? lo : (result > hi ? hi : result);
}

}  // namespace engine
