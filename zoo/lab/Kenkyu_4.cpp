/*
 * Gives the inherited pose methods another table, so its rows must keep the order of their Enter
 * indexes.
 */
#include "zoo/lab/Kenkyu_4.h"

#include <array>

namespace {

constexpr std::array<Kenkyu_Base::State, 3> kStates{{
    {"anime_1", 0, 1.0f, "anime_3", "anime_1"},
    {"anime_2", 1, 3.0f, "anime_1", "anime_2"},
    {"anime_3", 2, 3.0f, "anime_3", "anime_2"},
}};

}  // namespace

Kenkyu_4::Kenkyu_4() : Kenkyu_2(kStates, 1.0f, 1) {}
