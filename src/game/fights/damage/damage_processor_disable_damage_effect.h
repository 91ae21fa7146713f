// On an enemy: a hit of one type puts out its weapon's status effect for a while, as frost does a
// burning sword. The hit itself is left alone.
#pragma once

#include "game/fights/damage/damage_processor.h"

class ItemWeapon;

class DamageProcessorDisableDamageEffect : public DamageProcessor {
public:
    DamageType damageType = DamageType::Frost;
    Ref<PlayerController> playerController;
    float duration = 0;  // seconds

    GameMessages::DamageResult ProcessDamage(GameMessages::DamageResult damage) override;

private:
    void Wake() override;
    void Update() override;
    void OnEnemyEquip(const EnemyEquip& equip);

    Ref<ItemWeapon> itemWeapon;
    bool effectDisabled = false;
    double enableTime = 0;
};
