// A weapon, a shield or a pair of fists. While equipped it turns its owner's damage windows into hits: a
// sweep of its collision points, a projectile, or a stream of particles. When the owner dies it falls.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/core/messages/fight_messages.h"
#include "game/items/weapons/equippable.h"
#include "game/items/weapons/motion_tracker.h"

class FatalityPreset;
class MultiAudioClipProxy;
class ParticleDamage;
class ParticleSystem;
class RaycastProjectile;
struct UpgradeLevel;

class ItemWeapon : public Component, public IEquippable {
public:
    // Set playerWeapon first.
    void Equip(Animator* animator) override;
    void Remove() override;
    bool IsEquipped() const { return isEquipped; }
    // Leaves the hand as a loose body, thrown by the hand's recent motion.
    void Detach();

    // Between the equipped pose and the object's local pose.
    void SaveTransforms();
    void LoadTransforms();

    // What the board's badges show, with the hero's attack counted in.
    float GetDamage(DamageType type) const;
    float CollisionRadius() const { return collisionRadius * object->LocalScale().x; }
    bool HasAmmo() const { return ammoUsedCount < baseAmmoCount; }

    void SpawnProjectile(float strength);
    void PlayMuzzleflash();
    void ReloadAmmo();
    // One sweep over the last frame's motion. A hit is published and closes the damage window.
    bool CheckCollision(float strength, bool critical);
    // The same sweep without a blow. The hit's point is where the collision point is now.
    std::optional<RaycastHit> CheckCollisionNoDamage(bool spawnImpactEffect);

    void EnableDamageEffect();
    void DisableDamageEffect();

    Event<> OnEquipped;
    Event<> OnAmmoChanged;
    Event<double> OnReloading;  // with the game time at which the reload ends; 0 when it has

    bool playerWeapon = false;
    const UpgradeLevel* upgradeLevel = nullptr;  // none until it has been merged
    int ammoUsedCount = 0;
    bool isReloading = false;
    double reloadedTime = 0;

    // Hits.
    float damageAmount = 10;
    DamageType damageType = DamageType::Default;
    std::optional<std::vector<Ref<GameObject>>> collisionPoints;  // unset: the weapon's own object
    float collisionRadius = 0.1f;
    LayerMask playerCollisionMask = 0;  // what an enemy's weapon hits
    LayerMask enemyCollisionMask = 0;   // what the hero's hits
    Template<> impactEffect;
    Template<DamageEffect> damageEffect;
    Ref<ParticleSystem> damageEffectVFX;
    float spellCastChance = 0;
    std::vector<Template<DamageEffect>> spells;
    const FatalityPreset* fatalityPreset = nullptr;

    // In the hand.
    int weaponType = 0;  // the owner's animation set
    Vec3 equippedPosition{0};
    Vec3 equippedRotation{0};
    float equippedScale = 1;
    std::vector<Ref<GameObject>> disableOnEquipped;
    std::vector<Ref<GameObject>> enableOnEquipped;
    bool persistent = false;  // never falls
    bool isShield = false;
    float shieldHealthPercentFromOwner = 0.5f;

    // Guns and particle weapons. Only the hero runs out of ammunition, and clubs with the gun meanwhile.
    bool isGun = false;
    Template<RaycastProjectile> projectile;
    Ref<GameObject> projectileSpawnPoint;
    Ref<ParticleSystem> muzzleflashEffect;
    Ref<ParticleDamage> particleDamage;
    int baseAmmoCount = 0;
    float reloadTime = 0;
    int noAmmoWeaponType = 0;
    float gunMeeleDamageFactor = 0.7f;

    const MultiAudioClip* hitSFX = nullptr;
    const MultiAudioClip* shootSFX = nullptr;
    const MultiAudioClip* whooshSFX = nullptr;
    MultiAudioClipProxy* whooshProxy = nullptr;

private:
    struct SweptPoint {
        Ref<GameObject> point;
        Vec3 oldPosition{0};
        Vec3 position{0};
    };
    struct Contact {
        RaycastHit hit;  // at the collision point
        Vec3 closestPoint{0};
        Vec3 direction{0};
    };

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // In item_weapon_attack.cpp.
    void OnPlayerDamaging(PlayerDamaging window);
    void OnEnemyDamaging(EnemyDamaging window);
    void SprayParticles(float damage);
    void UseRound();
    std::optional<Contact> Sweep() const;
    float BaseDamage(float own) const;
    float UpgradeFactor() const;

    void SubscribeToOwner();
    void UnsubscribeFromOwner();
    void AnnounceHeld(int type, bool shoots, bool emptyGun = false) const;
    void AnnounceGone() const;
    void ShowEquippedParts(bool equipped);
    void SetSwingSound(const MultiAudioClip* sound) const;
    void SetCollidersEnabled(bool enabled);
    void OnOwnerDeath();
    void ProcessReviveRequest(GameMessages::PlayerReviveRequest request);
    void OnDamage(GameMessages::DamageResult result);

    Ref<PlayerController> owner;
    Ref<Animator> playerAnimator;
    Ref<GameObject> oldParent;  // the hand to go back to after a revive
    bool isEquipped = false;
    bool isUserDead = false;
    float health = 0;  // of an enemy's shield

    bool isDamaging = false;  // the window is open and nothing has been hit yet
    bool isCrit = false;
    bool damageIgnoreBlock = false;
    float damageStrength = 0;
    bool isDamageEffectEnabled = true;

    std::vector<SweptPoint> sweptPoints;
    MotionTracker motion;
};
