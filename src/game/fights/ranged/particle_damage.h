// Turns a particle stream, such as a flame jet, into hits: one for each collision report, however
// many particles it holds.
#pragma once

#include "game/core/messages/fight_messages.h"

class ParticleSystem;

class ParticleDamage : public Component {
public:
    Ref<ParticleSystem> collisionParticles;
    DamageFlags damageFlag = DamageFlags::Background;
    Template<DamageEffect> damageEffect;
    DamageType damageType = DamageType::Default;
    float damage = 0;  // of one particle, before the weapon's bonuses

    // Set by the weapon.
    bool isPlayerWeapon = false;
    float CurrentDamage = 0;
    bool DamageIgnoreBlock = false;

    // In one shot.
    int TotalParticles() const;
    // The status effect's total damage if it is of exactly this type, else 0.
    float GetEffectDamage(DamageType type) const;

private:
    // Not on waking: the weapon's builder hands it its particles after adding it.
    void Start() override;
    void OnParticlesHit(Vec3 point);
};
