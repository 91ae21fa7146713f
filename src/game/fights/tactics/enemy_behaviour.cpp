/*
 * Stores the controller first, because OnInit overrides may use it.
 */
#include "game/fights/tactics/enemy_behaviour.h"

#include "game/fights/character/player_controller.h"

void EnemyBehaviour::Init(PlayerController& controller) {
    playerController = &controller;
    OnInit();
}
