#include "zoo/lab/Kenkyu_1.h"

#include <array>

namespace {

constexpr std::array<Kenkyu_Base::State, 2> kStates{{
    {"anime_hura", 1, 3.0f, "anime_stop", "anime_hura"},
    {"anime_stop", 0, 3.0f, "anime_hura", "anime_stop"},
}};

}  // namespace

Kenkyu_1::Kenkyu_1() : Kenkyu_Base(kStates, 3.0f, 2) {
    Bind("anime_hura", &Kenkyu_1::anime_hura);
    Bind("anime_stop", &Kenkyu_1::anime_stop);
}
