#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Hooks that the character's animations call by name to puff the drill dust.
class Player_Anime : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::ParticleSystem> _particle;

    static void Methods(engine::MethodTable<Player_Anime>& table);
    void Partcle_Start_Mae() { Play(); }
    void Partcle_Start_R() { Play(); }
    void Partcle_Start_L() { Play(); }

  private:
    void Play();
};
