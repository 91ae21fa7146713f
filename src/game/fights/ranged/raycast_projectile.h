// What a gun fires. It cannot miss: it homes in on the opponent's chest at a constant height and
// delivers one hit on arrival.
#pragma once

#include "game/core/messages/fight_messages.h"

class RaycastProjectile : public Component {
public:
    float speed = 5;  // metres per second
    Template<DamageEffect> damageEffect;
    std::vector<Template<DamageEffect>> spells;
    Template<> explosionVFX;
    bool DamageIgnoreBlock = false;
    float SpellCastChance = 0;

    // Once, right after it is instantiated at the muzzle.
    void Setup(bool firedByPlayer, float damage);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnLevelFinished();
    Vec3 AimPoint() const;
    void Hit();

    bool isPlayer = false;
    bool isEnabled = true;
    float damageAmount = 0;
    Ref<PlayerController> target;
    Vec3 startPos{0};
    float duration = 0;
    float elapsedTime = 0;
};
