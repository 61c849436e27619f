/*
 * Supplies Kenkyu_Base with a table of two states whose entries name each other, and binds both
 * methods under those same names.
 */
#include "zoo/lab/Kenkyu_1.h"

#include <array>

namespace {

constexpr std::array<Kenkyu_Base::State, 2> kStates{{
    {"anime_hura", 1, 3.0f, "anime_stop", "anime_hura"},
    {"anime_stop", 0, 3.0f, "anime_hura", "anime_stop"},
}};

}  // namespace

void Kenkyu_1::Methods(engine::MethodTable<Kenkyu_1>& table) {
    table.Bind("anime_hura", &Kenkyu_1::anime_hura);
    table.Bind("anime_stop", &Kenkyu_1::anime_stop);
}

Kenkyu_1::Kenkyu_1() : Kenkyu_Base(kStates, 3.0f, 2) {}
