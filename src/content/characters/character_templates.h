// Whole fighters, put together from data/fights/characters.json. Each is a parent object that holds the
// ragdoll and the controller's object; only the latter moves.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

class PlayerController;

namespace content {

// "hero", "enemy_<location>", "boss_<location>", "bonus_enemy" or "dummy"; an unknown name throws.
Template<PlayerController> CharacterTemplate(std::string_view name);

}  // namespace content
