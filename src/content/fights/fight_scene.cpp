/*
 * Checks the fight data and the characters before it adds the damage and spell services and stands
 * the hero at the origin, so a throw from the checks leaves none of these in the scene.
 */
#include "content/fights/fight_scene.h"

#include "content/characters/character_templates.h"
#include "content/characters/looks.h"
#include "content/fights/fight_templates.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/damage/damage_service.h"
#include "game/fights/effects/spells_service.h"
#include "game/fights/fight_assets.h"

namespace content {

void BuildFights(GameplayScene& gameplay) {
    FightAssets::Get();
    ValidateFightTemplates();
    ValidateCharacters();
    gameplay.AddService<DamageService>("DamageService").missPrefab = MissMarkerTemplate();
    gameplay.AddService<SpellsService>("SpellsService");
    gameplay.hero = CharacterTemplate("hero").Instantiate(Vec3(0)).object;
}

}  // namespace content
