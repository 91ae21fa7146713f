// What the fighters look like: one skinned mesh on the common rig.
#pragma once

#include <string_view>

#include "content/characters/rig.h"

namespace content {

// Dresses the rig in a model of assets/models/characters/ and returns the object that draws it: "hero",
// the other skins "hero_knight", "hero_ninja", "hero_viking", "hero_wizard" and "hero_astronaut",
// "boss_<location>" or "dummy".
GameObject& AddLook(const CharacterRig& rig, std::string_view model);

// A random body and head of those that live in the location (assets/data/enemy_looks.json).
GameObject& AddEnemyLook(const CharacterRig& rig, std::string_view location);

// Throws if a clip, a state or an enemy's look is faulty.
void ValidateCharacters();

}  // namespace content
