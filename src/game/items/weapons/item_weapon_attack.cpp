// How an equipped weapon turns its owner's damage windows into hits: a sweep, a shot or a stream.
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/effects/damage_effect.h"
#include "game/fights/ranged/particle_damage.h"
#include "game/fights/ranged/raycast_projectile.h"
#include "game/items/crafting/item_auto_upgrade.h"
#include "game/items/weapons/item_weapon.h"

namespace {

constexpr const char* kCanDealDamage = "CanDealDamage";  // the animator marks the frames in which a swing hurts
constexpr float kProjectileLife = 3;
constexpr float kImpactLife = 3;

void Play(const MultiAudioClip* sound) {
    if (sound) sound->Play(1);
}

// Only the asked side knows a wildcard: All accepts whatever type the source has, while any other
// request needs an exact match.
bool Matches(DamageType asked, DamageType own) { return asked == DamageType::All || asked == own; }

}  // namespace

// With rounds left, a stream or a gun fires within this call. Otherwise the window is only stored,
// and FixedUpdate looks for the hit, which is how a gun without ammunition can still strike.
void ItemWeapon::OnPlayerDamaging(PlayerDamaging window) {
    if (!owner || !owner->IsAlive()) return;
    damageIgnoreBlock = window.ignoreBlock;
    if (particleDamage && HasAmmo()) {
        const float p = particleDamage->damage * UpgradeFactor();
        // Each point of strength adds a tenth: 20 damage at strength 5 sprays 30.
        SprayParticles(p + p * window.strength / 10);
        UseRound();
        OnAmmoChanged();
        Play(shootSFX);
    } else if (isGun && !particleDamage && HasAmmo()) {
        SpawnProjectile(window.strength);
        // The round is counted before the event goes out, so listeners that ask HasAmmo() learn
        // the state after this shot.
        UseRound();
        OnAmmoChanged();
    } else {
        damageStrength = window.strength;
        // A window message with start false closes the window again, so a swing that met nothing
        // stops hurting.
        isDamaging = window.start;
        isCrit = window.isCrit;
    }
}

void ItemWeapon::OnEnemyDamaging(EnemyDamaging window) {
    if (!owner || !owner->IsAlive()) return;
    damageIgnoreBlock = window.ignoreBlock;
    if (particleDamage) {
        // An override above 0 replaces the stream's own damage. The upgrade factor is not applied
        // on the enemy's side.
        const float a = owner->DamageOverride > 0 ? owner->DamageOverride : particleDamage->damage;
        SprayParticles(a + a * window.strength * 0.1f);
        Play(shootSFX);
    } else if (isGun) {
        // The window's strength is not used here: a fixed 1 gives the shot 1.1 times its base
        // damage. No round is used up either.
        SpawnProjectile(1);
    } else {
        isDamaging = window.start;
        // One point is added to the window's strength, so a window of 0 deals 1.1 times the base
        // and a window of 2 deals 1.3 times.
        damageStrength = window.strength + 1;
        isCrit = window.isCrit;
    }
}

// Callers must have checked particleDamage. Damage and block flag are set between Stop and Play,
// so the restarted spray begins with the values of this attack.
void ItemWeapon::SprayParticles(float damage) {
    ParticleSystem* particles = particleDamage->collisionParticles;
    if (particles) particles->Stop();
    particleDamage->CurrentDamage = damage;
    particleDamage->DamageIgnoreBlock = damageIgnoreBlock;
    if (particles) particles->Play();
}

void ItemWeapon::UseRound() {
    // The count rises before the test: with a baseAmmoCount of 3, the third call goes on to start
    // the reload.
    if (++ammoUsedCount < baseAmmoCount) return;
    isReloading = true;
    // This is a moment on the clock, not a duration. OnReloading passes it on, and ReloadAmmo
    // sends 0 instead.
    reloadedTime = Time::Now() + reloadTime;
    OnReloading(reloadedTime);
    GameLevel::Publish(PlayerSetWeaponType{
        .weaponType = noAmmoWeaponType, .isGun = false, .shieldSetup = isShield, .hasShield = true});
}

void ItemWeapon::ReloadAmmo() {
    ammoUsedCount = 0;
    isReloading = false;
    OnReloading(0.0);
    // Takes back the switch to noAmmoWeaponType made in UseRound. A weapon that is not in the
    // hero's hand must stay silent here, or it would announce its own set over that of the held
    // one.
    if (playerWeapon && isEquipped) AnnounceHeld(weaponType, isGun);
    OnAmmoChanged();
}

void ItemWeapon::FixedUpdate() {
    Animator* animator = playerAnimator;
    if (!animator || !isDamaging) return;
    // The stored window alone is not enough: the animator's flag must be set in the same step. A
    // gun joins in only while it reloads, since otherwise its projectiles do the damage.
    if ((!isGun || isReloading) && animator->GetBool(kCanDealDamage)) CheckCollision(damageStrength, isCrit);
}

// Gives at most one contact: the front hit of the first point in sweptPoints that touches
// anything. The order of the points therefore decides which contact is reported.
std::optional<ItemWeapon::Contact> ItemWeapon::Sweep() const {
    const LayerMask mask = playerWeapon ? enemyCollisionMask : playerCollisionMask;
    for (const SweptPoint& swept : sweptPoints) {
        const Vec3 delta = swept.position - swept.oldPosition;
        const float distance = glm::length(delta);
        // A point that has not moved still hurts what it rests in.
        const Vec3 direction = distance > 0 ? delta / distance : Vec3(0);
        // Casting from the old position to the new one catches a body that a fast swing passes
        // through between two steps.
        const std::vector<RaycastHit> hits =
            Physics::SphereCastAll(swept.oldPosition, CollisionRadius(), direction, distance, mask);
        if (hits.empty()) continue;
        Contact contact{.hit = hits.front(), .direction = direction};
        if (Collider* collider = contact.hit.collider) contact.closestPoint = collider->ClosestPoint(swept.position);
        // Overwrites the cast's own point, so callers find the weapon's position in hit.point and
        // the spot on the collider in closestPoint.
        contact.hit.point = swept.position;
        return contact;
    }
    return std::nullopt;
}

// An override of 0 or less counts as none, and so does a missing owner.
float ItemWeapon::BaseDamage(float own) const {
    return owner && owner->DamageOverride > 0 ? owner->DamageOverride : own;
}

// The bonus is used as a fraction: 0.25 gives a factor of 1.25. Without an upgrade level the
// factor is 1.
float ItemWeapon::UpgradeFactor() const { return 1 + (upgradeLevel ? upgradeLevel->damageBonusPercent : 0); }

bool ItemWeapon::CheckCollision(float strength, bool critical) {
    const std::optional<Contact> contact = Sweep();
    if (!contact) return false;
    const float d = BaseDamage(damageAmount);
    // With base 10 and strength 3 this is 13; an upgrade factor of 1.2 then makes it 15.6. A
    // reloading gun is scaled by gunMeeleDamageFactor in between.
    float amount = d + d * strength * 0.1f;
    if (isGun && isReloading) amount *= gunMeeleDamageFactor;
    amount *= UpgradeFactor();
    // The receiver follows from the owner's side, not from the collider that was hit. A weapon
    // without an owner counts as the hero's.
    GameLevel::Publish(GameMessages::DamageRequest{
        .Dealer = owner,
        .Receiver = owner && owner->isEnemy ? PlayerController::player : PlayerController::enemy,
        .Amount = amount,
        .Type = damageType,
        .ForceFactor = 1,
        .IsCritical = critical,
        .IgnoreBlock = damageIgnoreBlock,
        .Point = contact->closestPoint,
        .Direction = contact->direction,
        .Flags = DamageFlags::None,
        .damageEffectPrefab = isDamageEffectEnabled ? damageEffect : Template<DamageEffect>(),
        .spells = spells,
        .spellCastChance = spellCastChance,
        .impactEffect = impactEffect,
        .impactSFX = hitSFX,
    });
    // One window deals one hit. If it stayed open, the next physics step could hit again with the
    // same swing.
    isDamaging = false;
    return true;
}

// Leaves isDamaging as it is, so a probe does not use up the open window.
std::optional<RaycastHit> ItemWeapon::CheckCollisionNoDamage(bool spawnImpactEffect) {
    const std::optional<Contact> contact = Sweep();
    if (!contact) return std::nullopt;
    if (spawnImpactEffect && impactEffect) Destroy(&impactEffect.Instantiate(contact->closestPoint), kImpactLife);
    return contact->hit;
}

void ItemWeapon::SpawnProjectile(float strength) {
    Play(shootSFX);
    GameObject* muzzle = projectileSpawnPoint ? projectileSpawnPoint.Get() : object;
    // This heading is kept when a fighter or the target's chest bone is missing, or when the
    // target stands straight above or below the muzzle.
    Quat rotation = playerWeapon ? kNoRotation : FromEuler({0, 180, 0});
    PlayerController* target = playerWeapon ? PlayerController::enemy : PlayerController::player;
    if (PlayerController::player && PlayerController::enemy && target->chestBone) {
        Vec3 aim = target->chestBone->Position() - muzzle->Position();
        // Dropping the height makes the shot leave level, whatever the height of the chest.
        aim.y = 0;
        // A zero vector has no direction to look along.
        if (glm::length(aim) > 0) rotation = LookRotation(aim);
    }
    if (!projectile) return;
    RaycastProjectile& shot = projectile.Instantiate(muzzle->Position(), rotation);
    PlayMuzzleflash();
    const float d = BaseDamage(damageAmount) * UpgradeFactor();
    shot.Setup(playerWeapon, d + d * strength * 0.1f);
    shot.SpellCastChance = spellCastChance;
    Destroy(shot.object, kProjectileLife);
}

void ItemWeapon::PlayMuzzleflash() {
    if (ParticleSystem* flash = muzzleflashEffect) flash->Play();
}

// Adds up the weapon's own hit, its damage effect and its stream, each only if its type matches.
// With damageAmount 20, a bonus of 0.5 and attack 2, the hit counts 30 + 6 = 36.
float ItemWeapon::GetDamage(DamageType type) const {
    // The hero's strength is the value of his attack upgrade.
    const float attack = PlayerController::player ? PlayerController::player->damageStrength : 0;
    const float bonus = upgradeLevel ? upgradeLevel->damageBonusPercent : 0;
    float result = 0;
    if (Matches(type, damageType)) {
        const float d = damageAmount * (1 + bonus);
        result = d + d * attack / 10;
    }
    if (damageEffect) {
        const DamageEffect::Summary effect = DamageEffect::Describe(damageEffect);
        // An effect without a damage type adds nothing, even when All is asked for.
        if (effect.damageType && Matches(type, *effect.damageType)) result += effect.totalDamage;
    }
    if (const ParticleDamage* stream = particleDamage; stream && Matches(type, stream->damageType)) {
        // Counts every particle as a hit: 0.5 damage and 40 particles make 20 before the bonus.
        // The stream's effect damage is added afterwards, unscaled.
        const float p = stream->damage * static_cast<float>(stream->TotalParticles()) * (1 + bonus);
        result += p + p * attack / 10 + stream->GetEffectDamage(type);
    }
    return result;
}

void ItemWeapon::EnableDamageEffect() {
    if (ParticleSystem* vfx = damageEffectVFX) vfx->Play();
    // CheckCollision reads this flag: while it is false, hits carry an empty effect template.
    isDamageEffectEnabled = true;
}

void ItemWeapon::DisableDamageEffect() {
    if (ParticleSystem* vfx = damageEffectVFX) vfx->Stop();
    isDamageEffectEnabled = false;
}
