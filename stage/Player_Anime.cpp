/*
 * Starts the same particle effect from three animation hooks; the names bound here must match
 * those the animations call.
 */
#include "stage/Player_Anime.h"

void Player_Anime::Methods(engine::MethodTable<Player_Anime>& table) {
    table.Bind("Partcle_Start_Mae", &Player_Anime::Partcle_Start_Mae);
    table.Bind("Partcle_Start_R", &Player_Anime::Partcle_Start_R);
    table.Bind("Partcle_Start_L", &Player_Anime::Partcle_Start_L);
    table.Require("_particle", &Player_Anime::_particle);
}

void Player_Anime::Play() {
    _particle->Play();
}
