#include "stage/Player_Anime.h"

void Player_Anime::Awake() {
    Bind("Partcle_Start_Mae", &Player_Anime::Partcle_Start_Mae);
    Bind("Partcle_Start_R", &Player_Anime::Partcle_Start_R);
    Bind("Partcle_Start_L", &Player_Anime::Partcle_Start_L);
}

void Player_Anime::Play() {
    if (engine::ParticleSystem* particle = _particle.get()) particle->Play();
}
