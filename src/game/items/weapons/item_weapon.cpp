// The weapon's life cycle: equipping, unequipping, falling from a dead hand and coming back on a revive.
// The attacks are in item_weapon_attack.cpp.
#include "game/items/weapons/item_weapon.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/sound/player_sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/ranged/particle_damage.h"

namespace {

constexpr float kDetachDelay = 0.1f;  // real seconds: the fall always comes before a revive is offered
constexpr float kLooseEnemyWeaponLife = 3;

}  // namespace

void ItemWeapon::Start() {
    // Only an unset list falls back to the weapon's own object. A list that is set but empty stays
    // empty, and leaves no points to sweep.
    if (!collisionPoints) collisionPoints.emplace({Ref<GameObject>(object)});
    sweptPoints.clear();
    for (GameObject* point : *collisionPoints) {
        const Vec3 at = point ? point->Position() : object->Position();
        // Both ends start at the same place, so the first sweep doesn't stretch from the origin.
        sweptPoints.push_back({point, at, at});
    }
    motion.Reset(*object);
}

void ItemWeapon::Update() {
    if (isReloading && Time::Now() >= reloadedTime) ReloadAmmo();
    for (SweptPoint& swept : sweptPoints) {
        // The last frame's end becomes this frame's start. If a point's object is gone, its
        // position stays put and both ends meet, so the point no longer covers any distance.
        swept.oldPosition = swept.position;
        if (GameObject* point = swept.point) swept.position = point->Position();
    }
    // Tracked all the time, so that Detach has a recent velocity to throw the weapon with.
    motion.Track(*object, Time::Delta());
}

// The side is read from playerWeapon throughout: which messages are heard, which are sent and whom
// the particles hit. The owner is set before the swing sound, which is looked up among the owner's
// children.
void ItemWeapon::Equip(Animator* animator) {
    playerAnimator = animator;
    owner = animator ? animator->object->Get<PlayerController>() : nullptr;
    if (PlayerController* holder = owner) {
        holder->SpellCastChance = spellCastChance;
        holder->Spells = spells;
    }
    SetSwingSound(whooshSFX);
    // Equipping again must not double anything, nor keep a shield counting someone else's blows.
    UnsubscribeFromOwner();
    SubscribeToOwner();
    if (playerWeapon) {
        // A weapon with baseAmmoCount 0 never has ammo by HasAmmo, since 0 < 0 is false; the
        // second test keeps it in its normal stance. A gun with 6 rounds and 6 used fails both
        // tests and is announced with noAmmoWeaponType, no longer as a gun.
        if (HasAmmo() || baseAmmoCount <= 0) AnnounceHeld(weaponType, isGun);
        else AnnounceHeld(noAmmoWeaponType, false, true);
    } else {
        AnnounceHeld(weaponType, isGun);
        // An owner with 200 maximum health gives the shield 100 at the default share of 0.5.
        // Equipping again refills it.
        if (isShield && owner) health = owner->MaxHealth() * shieldHealthPercentFromOwner;
    }
    if (ParticleDamage* stream = particleDamage) {
        if (ParticleSystem* particles = stream->collisionParticles)
            particles->collisionMask = playerWeapon ? enemyCollisionMask : playerCollisionMask;
        stream->isPlayerWeapon = playerWeapon;
    }
    ShowEquippedParts(true);
    isUserDead = false;
    isEquipped = true;
    // Raised last, when isEquipped is already true and the parts are shown.
    OnEquipped();
}

void ItemWeapon::Remove() {
    // A second call, or one before any Equip, must not clear the owner's spells or announce an
    // empty hand.
    if (!isEquipped) return;
    // OnDestroy reads this flag too, so a weapon that was removed and then destroyed doesn't
    // announce the hero's empty hand twice.
    isEquipped = false;
    isDamaging = false;
    GameLevel::Unsubscribe(this, &ItemWeapon::OnPlayerDamaging);
    GameLevel::Unsubscribe(this, &ItemWeapon::OnEnemyDamaging);
    GameLevel::Unsubscribe<PlayerDeath>(this, &ItemWeapon::OnOwnerDeath);
    GameLevel::Unsubscribe<EnemyDeath>(this, &ItemWeapon::OnOwnerDeath);
    GameLevel::Unsubscribe(this, &ItemWeapon::ProcessReviveRequest);
    if (PlayerController* holder = owner) {
        holder->SpellCastChance = 0;
        holder->Spells.clear();
    }
    ShowEquippedParts(false);
    // The owner is still set at this point, because the enemy's message has to name it.
    AnnounceGone();
}

void ItemWeapon::SubscribeToOwner() {
    if (playerWeapon) {
        // One handler serves both sides and takes no argument, so the message type has to be
        // spelled out.
        GameLevel::Subscribe<PlayerDeath>(this, &ItemWeapon::OnOwnerDeath);
        GameLevel::Subscribe(this, &ItemWeapon::OnPlayerDamaging);
        GameLevel::Subscribe(this, &ItemWeapon::ProcessReviveRequest);
    } else {
        GameLevel::Subscribe<EnemyDeath>(this, &ItemWeapon::OnOwnerDeath);
        GameLevel::Subscribe(this, &ItemWeapon::OnEnemyDamaging);
        if (isShield) GameLevel::Subscribe(this, &ItemWeapon::OnDamage);
    }
}

// Drops the messages of both sides. A weapon taken from the enemy has playerWeapon changed before
// Equip runs, so the flag no longer tells which ones it had subscribed to.
void ItemWeapon::UnsubscribeFromOwner() {
    GameLevel::Unsubscribe(this, &ItemWeapon::OnPlayerDamaging);
    GameLevel::Unsubscribe(this, &ItemWeapon::OnEnemyDamaging);
    GameLevel::Unsubscribe<PlayerDeath>(this, &ItemWeapon::OnOwnerDeath);
    GameLevel::Unsubscribe<EnemyDeath>(this, &ItemWeapon::OnOwnerDeath);
    GameLevel::Unsubscribe(this, &ItemWeapon::ProcessReviveRequest);
    GameLevel::Unsubscribe(this, &ItemWeapon::OnDamage);
}

void ItemWeapon::AnnounceHeld(int type, bool shoots, bool emptyGun) const {
    if (playerWeapon)
        GameLevel::Publish(PlayerSetWeaponType{
            .weaponType = type, .isGun = shoots, .shieldSetup = isShield, .hasShield = true, .emptyGun = emptyGun});
    else
        GameLevel::Publish(EnemySetWeaponType{
            .weaponType = type, .isGun = shoots, .shieldSetup = isShield, .hasShield = true, .owner = owner});
}

void ItemWeapon::AnnounceGone() const {
    if (playerWeapon) GameLevel::Publish(PlayerSetWeaponType{.weaponType = 0, .isGun = false, .shieldSetup = isShield});
    else
        GameLevel::Publish(
            EnemySetWeaponType{.weaponType = 0, .isGun = false, .shieldSetup = isShield, .owner = owner});
}

void ItemWeapon::ShowEquippedParts(bool equipped) {
    for (GameObject* part : disableOnEquipped)
        if (part) part->SetActive(!equipped);
    for (GameObject* part : enableOnEquipped)
        if (part) part->SetActive(equipped);
}

void ItemWeapon::SetSwingSound(const MultiAudioClip* sound) const {
    // Equip passes the weapon's own sound and OnDestroy passes null. Both need an owner.
    if (!whooshProxy || !owner) return;
    if (PlayerSounds* sounds = owner->object->GetInChildren<PlayerSounds>(Search::IncludeInactive))
        sounds->ReplaceClip(whooshProxy, sound);
}

void ItemWeapon::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : object->GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(enabled);
}

void ItemWeapon::OnOwnerDeath() {
    // The window dies with its owner: a revived hero must swing again before this can hurt.
    isDamaging = false;
    if (persistent) return;
    // Also tells OnDestroy not to announce a lost shield for an enemy that is already dead.
    isUserDead = true;
    Tweens::DelayedCall(this, kDetachDelay, [this] { Detach(); });
}

void ItemWeapon::Detach() {
    // A body marks a weapon that is loose already. Throwing it again would overwrite oldParent
    // with null, and a revive could not return it to the hand.
    if (object->Get<RigidBody>()) return;
    // Has to be read before SetParent clears it. Only the hero can be revived, so an enemy's
    // weapon needs no way back.
    if (playerWeapon) oldParent = object->Parent();
    try {
        object->SetParent(nullptr, Keep::WorldPose);
        RigidBody& body = object->Add<RigidBody>();
        SetCollidersEnabled(true);
        body.SetVelocity(motion.Velocity());
        // The tracker works in degrees and the body in radians: 180 becomes about 3.14.
        body.SetAngularVelocity(glm::radians(motion.AngularVelocity()));
    } catch (const std::exception& error) {
        Log::Exception(error, "ItemWeapon::Detach");
    }
    // Outside the try, so an enemy's weapon is cleared away even if the throw failed. The hero's
    // waits for the answer to the revive.
    if (!playerWeapon) Destroy(object, kLooseEnemyWeaponLife);
}

void ItemWeapon::ProcessReviveRequest(GameMessages::PlayerReviveRequest request) {
    using Status = GameMessages::PlayerReviveRequest::ReviveRequestStatus;
    if (request.Status == Status::FINISHED_SUCCESSFULLY) {
        // The parent comes first, because LoadTransforms sets a pose local to the hand.
        if (GameObject* hand = oldParent) object->SetParent(hand, Keep::WorldPose);
        SetCollidersEnabled(false);
        LoadTransforms();
        // Removed at once, since Detach returns early while a body is present and the next death
        // must be able to drop the weapon again.
        if (RigidBody* body = object->Get<RigidBody>()) DestroyImmediately(body);
        isUserDead = false;
    } else if (request.Status == Status::CANCELED) {
        Destroy(object);
    }
}

void ItemWeapon::OnDamage(GameMessages::DamageResult result) {
    if (!owner || result.Receiver != owner) return;
    // The shield wears down by the damage its owner receives. With 100 health, blows of 60 and 40
    // bring it to 0, and it breaks on the second.
    health -= result.Amount;
    if (health > 0 || !isEquipped) return;
    Remove();
    Detach();
}

void ItemWeapon::SaveTransforms() {
    equippedPosition = object->LocalPosition();
    equippedRotation = object->LocalEuler();
    // The equipped scale is a single number, so x stands for all three axes.
    equippedScale = object->LocalScale().x;
}

void ItemWeapon::LoadTransforms() {
    object->SetLocalPosition(equippedPosition);
    object->SetLocalEuler(equippedRotation);
    object->SetLocalScale(equippedScale);
}

void ItemWeapon::OnDestroy() {
    if (playerWeapon && isEquipped)
        GameLevel::Publish(PlayerSetWeaponType{.weaponType = 0, .isGun = false, .shieldSetup = isShield});
    if (isShield && !isUserDead && !playerWeapon)
        GameLevel::Publish(EnemySetWeaponType{
            .weaponType = 0, .isGun = false, .shieldSetup = true, .hasShield = false, .owner = owner});
    if (isEquipped) SetSwingSound(nullptr);
}
