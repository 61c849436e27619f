/*
 * Passes trigger enter, stay and exit to the player with this sensor's _name, by which the player
 * tells sides from feet; without a player they are dropped.
 */
#include "stage/Player_Hit.h"

#include "engine/physics/Collider2D.h"
#include "stage/Player_Manager.h"

void Player_Hit::OnTriggerEnter2D(const engine::Collider2D& other) {
    if (Player_Manager* player = _player.get()) player->Enter_Trigger(_name, other.gameObject());
}

void Player_Hit::OnTriggerStay2D(const engine::Collider2D& other) {
    if (Player_Manager* player = _player.get()) player->Stay_Trigger(_name, other.gameObject());
}

void Player_Hit::OnTriggerExit2D(const engine::Collider2D& other) {
    if (Player_Manager* player = _player.get()) player->Exit_Trigger(_name, other.gameObject());
}
