/*
 * Passes trigger contacts on with the sensor's _name, which Player_Manager compares with "Right",
 * "Left" and "Down"; a block contact under another name has no effect there.
 */
#include "stage/Player_Hit.h"

#include "engine/physics/Collider2D.h"
#include "stage/Player_Manager.h"

void Player_Hit::Methods(engine::MethodTable<Player_Hit>& table) {
    table.Require("_player", &Player_Hit::_player);
}

void Player_Hit::OnTriggerEnter2D(const engine::Collider2D& other) {
    _player->Enter_Trigger(_name, other.gameObject());
}

void Player_Hit::OnTriggerStay2D(const engine::Collider2D& other) {
    _player->Stay_Trigger(_name, other.gameObject());
}

void Player_Hit::OnTriggerExit2D(const engine::Collider2D& other) {
    _player->Exit_Trigger(_name, other.gameObject());
}
