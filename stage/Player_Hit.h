#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player_Manager;

// One of the player's three trigger sensors ("Right", "Down", "Left"): forwards its contacts.
class Player_Hit : public engine::Component {
  public:
    // Set by the scene (required).
    engine::Ref<Player_Manager> _player;
    std::string _name;

    static void Methods(engine::MethodTable<Player_Hit>& table);
    void OnTriggerEnter2D(const engine::Collider2D& other) override;
    void OnTriggerStay2D(const engine::Collider2D& other) override;
    void OnTriggerExit2D(const engine::Collider2D& other) override;
};
