/*
 * Plays a three-pose chain from a table whose row order must match the indexes the bound methods
 * pass to Enter.
 */
#include "zoo/lab/Kenkyu_2.h"

#include <array>

namespace {

// Pose 2 names itself first, so it repeats on two draws in three; the others repeat on one.
constexpr std::array<Kenkyu_Base::State, 3> kStates{{
    {"anime_1", 0, 3.0f, "anime_3", "anime_1"},
    {"anime_2", 1, 3.0f, "anime_1", "anime_2"},
    {"anime_3", 2, 3.0f, "anime_3", "anime_2"},
}};

}  // namespace

void Kenkyu_2::Methods(engine::MethodTable<Kenkyu_2>& table) {
    table.Bind("anime_1", &Kenkyu_2::anime_1);
    table.Bind("anime_2", &Kenkyu_2::anime_2);
    table.Bind("anime_3", &Kenkyu_2::anime_3);
}

Kenkyu_2::Kenkyu_2() : Kenkyu_2(kStates, 3.0f, 2) {}

Kenkyu_2::Kenkyu_2(std::span<const State> states, float firstDelay, std::size_t animators)
    : Kenkyu_Base(states, firstDelay, animators) {}
