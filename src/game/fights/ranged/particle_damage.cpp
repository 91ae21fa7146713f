/*
 * Listens to the particle system's collisions and publishes a damage request for each report that
 * has a point, with the status effect's template attached. The weapon must have set the side and
 * CurrentDamage before the first hit, since the plain damage field is not used here.
 */
#include "game/fights/ranged/particle_damage.h"

#include "engine/particles/particle_system.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/effects/damage_effect.h"

int ParticleDamage::TotalParticles() const {
    if (!collisionParticles) return 0;
    // The product is cut down to a whole number: 1.5 s at 25 particles a second gives 37.
    return static_cast<int>(collisionParticles->Duration() * collisionParticles->RateOverTime());
}

float ParticleDamage::GetEffectDamage(DamageType type) const {
    const DamageEffect::Summary summary = DamageEffect::Describe(damageEffect);
    // An effect without a known damage type leaves the optional empty, which equals no type, so
    // the result is 0.
    return summary.damageType == type ? summary.totalDamage : 0;
}

void ParticleDamage::Start() {
    if (!collisionParticles) return;
    collisionParticles->OnCollision.Add(this, [this](GameObject&, std::span<const Vec3> points) {
        if (!points.empty()) OnParticlesHit(points.front());
    });
}

void ParticleDamage::OnParticlesHit(Vec3 point) {
    // Both sides are looked up at the moment of the hit, so a replaced enemy is picked up without
    // any new setup.
    PlayerController* shooter = isPlayerWeapon ? PlayerController::player.Get() : PlayerController::enemy.Get();
    PlayerController* victim = isPlayerWeapon ? PlayerController::enemy.Get() : PlayerController::player.Get();
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = shooter,
                                                   .Receiver = victim,
                                                   .Amount = CurrentDamage,
                                                   .Type = damageType,
                                                   .ForceFactor = 1,
                                                   .IgnoreBlock = DamageIgnoreBlock,
                                                   .Point = point,
                                                   .Flags = damageFlag,
                                                   .damageEffectPrefab = damageEffect});
}
