/*
 * Switches off an enemy weapon's status effect when a matching hit is processed, and Update
 * switches it on again once the time is up.
 */
#include "game/fights/damage/damage_processor_disable_damage_effect.h"

#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"

void DamageProcessorDisableDamageEffect::Wake() {
    // For the hero nothing is subscribed, so itemWeapon stays null and ProcessDamage just passes
    // the hit on.
    if (playerController && playerController->isEnemy)
        GameLevel::Subscribe(this, &DamageProcessorDisableDamageEffect::OnEnemyEquip);
}

void DamageProcessorDisableDamageEffect::OnEnemyEquip(const EnemyEquip& equip) {
    itemWeapon = equip.item ? equip.item->object->Get<ItemWeapon>() : nullptr;
}

GameMessages::DamageResult DamageProcessorDisableDamageEffect::ProcessDamage(GameMessages::DamageResult damage) {
    if (damage.Receiver.Get() == playerController.Get() && itemWeapon && damage.Type == damageType) {
        itemWeapon->DisableDamageEffect();
        effectDisabled = true;
        // Another matching hit restarts the wait: with a duration of 5, hits at 10 and 12 bring
        // the effect back at 17.
        enableTime = Time::Now() + duration;
    }
    return damage;
}

void DamageProcessorDisableDamageEffect::Update() {
    if (!effectDisabled || Time::Now() < enableTime) return;
    if (itemWeapon) itemWeapon->EnableDamageEffect();
    effectDisabled = false;
}
