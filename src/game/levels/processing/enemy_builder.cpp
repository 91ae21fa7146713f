/*
 * Builds one enemy from its record and announces it. BuildEnemy creates the body first and gives
 * up if it has no controller, then hands out the arms through messages, sets the scaled numbers,
 * and applies the optional parts of the record where they are present. Perks go on last, onto an
 * enemy that already has its health and strength. The look is drawn from the level's generator, so
 * the number of draws taken here affects what that generator gives next.
 */
#include "game/levels/processing/enemy_builder.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/tactics/player_ai.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/balance/balance_service.h"
#include "game/levels/data/level_stages.h"
#include "game/levels/processing/money_on_death.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perk_behaviour.h"

void SkinGroup::Activate(bool isActive) const {
    for (GameObject* object : groupObjects)
        if (object) object->SetActive(isActive);
}

namespace {

// Every group is switched on each call, so whatever the template had visible is overruled. An
// index outside the list hides them all.
void ShowOnly(const std::vector<SkinGroup>& groups, int index) {
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) groups[i].Activate(i == index);
}

}  // namespace

void SkinRandomizer::Randomize(SeededRandom& random) const {
    ShowOnly(groups, random.Next(0, static_cast<int>(groups.size())));
    ShowOnly(groups2, random.Next(0, static_cast<int>(groups2.size())));
}

// Takes one draw where Randomize takes two, so forcing a skin also shifts the later draws of the
// level.
void SkinRandomizer::ForceSkin(SeededRandom& random, int skinIndex) const {
    ShowOnly(groups, skinIndex);
    ShowOnly(groups2, random.Next(0, static_cast<int>(groups2.size())));
}

// A cloud offset can take the difficulty far below zero; an enemy at 0 health would drop every hit and
// never die, so it keeps at least 1.
float EnemyBuilder::ScaledHealth(float health, float remoteFactor, float difficulty) {
    // At health 100 and a remote factor of 1, a difficulty of 0.5 gives 150, while -1.5 would give
    // -50 and is raised to 1.
    return std::max(1.0f, health * remoteFactor + difficulty * health);
}

float EnemyBuilder::ScaledStrength(float strength, float remoteFactor, float difficulty) {
    // The difficulty adds to the remote factor instead of multiplying it: strength 10 with factor
    // 1.5 and difficulty 0.5 gives 20, not 22.5.
    return strength * remoteFactor + difficulty * strength;
}

PlayerController& EnemyBuilder::BuildEnemy(const EnemyData& enemyData, SeededRandom& random) const {
    GameObject& root = enemyData.basePrefab.Instantiate();
    PlayerController* found = root.GetInChildren<PlayerController>(Search::IncludeInactive);
    if (!found) {
        // The body is already in the scene, so it is removed before the throw; the caller catches
        // the exception and would have no handle on it. No arms have been created yet.
        Destroy(&root);
        throw std::runtime_error("The enemy template " + enemyData.basePrefab.name + " has no PlayerController");
    }
    PlayerController& enemy = *found;

    ItemCraft* weapon = enemyData.weapon ? &enemyData.weapon->prefab.Instantiate() : nullptr;
    if (enemyData.shield)
        GameLevel::Publish(EnemyEquip{.shield = true, .item = &enemyData.shield->prefab.Instantiate()});
    // Sent even with a null weapon, whereas the shield message goes out only when there is a
    // shield.
    GameLevel::Publish(EnemyEquip{.shield = false, .item = weapon});

    float difficulty = 0;
    // A failure to get the difficulty must not cost the level its enemy: it is logged, and only
    // the remote factors apply.
    try {
        difficulty = balanceService ? balanceService->DifficultyIncreaseFactor() : 0;
    } catch (const std::exception& error) {
        Log::Exception(error, "EnemyBuilder: difficulty");
    }
    const float health = ScaledHealth(enemyData.health, GlobalSettings::EnemiesHealthFactor.Get(), difficulty);
    const float strength = ScaledStrength(enemyData.strength, GlobalSettings::EnemiesStrengthFactor.Get(), difficulty);
    // Zero or less means no override and leaves the template's own value.
    if (enemyData.DamageOverride > 0) enemy.DamageOverride = enemyData.DamageOverride;
    enemy.SetStartHealth(health);
    enemy.damageStrength = strength;
    if (enemyData.playerDeathBehaviour) enemy.SetDeathBehaviour(enemyData.playerDeathBehaviour);
    if (enemyData.enemyBehaviour)
        if (auto* ai = root.GetInChildren<PlayerAI>(Search::IncludeInactive))
            ai->enemyBehaviour = enemyData.enemyBehaviour;
    if (auto* skins = root.GetInChildren<SkinRandomizer>(Search::IncludeInactive)) {
        if (enemyData.forceSkinIndex < 0) skins->Randomize(random);
        else skins->ForceSkin(random, enemyData.forceSkinIndex);
    }
    if (auto* money = root.GetInChildren<MoneyOnDeath>(Search::IncludeInactive)) money->count = enemyData.moneyCount;
    for (const PerkLevel& perk : enemyData.Perks) {
        const auto* behaviour = perk.archetype->GetBehaviour<PerkItemBehaviour>();
        if (!behaviour || !behaviour->playerPerkBehaviourPrefab) continue;
        PlayerPerkBehaviour& installed = behaviour->playerPerkBehaviourPrefab.Instantiate(enemy.object);
        // Set before Install, so that the perk is installed at the level from the record.
        installed.CurrentLevel = perk.level;
        installed.Install(enemy);
    }
    // Published last, so listeners receive an enemy with its numbers, look and perks in place. Its
    // position is set only after this returns.
    GameLevel::Publish(GameMessages::CharacterSpawned{.Character = &enemy, .Perks = enemyData.Perks});
    return enemy;
}
