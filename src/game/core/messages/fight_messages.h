// The messages of a fight: movement, input, weapons, damage, deaths and the finishing move.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/core/messages/damage_types.h"
#include "game/core/messages/fatality_types.h"

class DamageEffect;
class InventoryItemArchetype;
class ItemCraft;
class MultiAudioClip;
class PlayerController;

// A perk that an enemy carries.
struct PerkLevel {
    const InventoryItemArchetype* archetype = nullptr;
    int level = 0;  // from 0
};

struct SetPlayerMovement {
    bool isMoving = false;
};

struct SetEnemyMovement {
    bool isEnemyRun = false;
};

struct CharacterHealthChanged {
    Ref<PlayerController> Character;
    float StartAmount = 0;  // the maximum
    float CurrentAmount = 0;
    float StartArmor = 0;
    float CurrentArmor = 0;
};

struct PlayerInputAttack {};

struct PlayerInputBlock {
    bool isBlock = false;  // true on the press, false on the release
};

// The hero's damage window opens or closes. A gun sends one for each shot, with start false.
struct PlayerDamaging {
    bool start = false;
    float strength = 0;
    bool isCrit = false;
    bool ignoreBlock = false;
};

// The same for an enemy.
struct EnemyDamaging {
    bool start = false;
    float strength = 0;
    bool isCrit = false;
    bool ignoreBlock = false;
};

struct PlayerSetWeaponType {
    int weaponType = 0;  // as the animator counts them
    bool isGun = false;
    bool shieldSetup = false;  // this is about the shield hand
    bool hasShield = false;    // true when equipping
    bool emptyGun = false;
};

struct EnemySetWeaponType {
    int weaponType = 0;
    bool isGun = false;
    bool shieldSetup = false;
    bool hasShield = false;
    Ref<PlayerController> owner;  // only this enemy acts on it
};

struct EnemyEquip {
    bool shield = false;  // for the shield hand
    Ref<ItemCraft> item;  // null empties the hand
};

// The enemy's item is now in the hero's hand.
struct ReplacePlayerEquipment {
    Ref<ItemCraft> item;
};

struct PlayerDeath {};

struct EnemyDeath {
    Ref<GameObject> gameObject;
};

namespace GameMessages {

struct FightingStateChange {
    bool IsFighting = false;
};

struct EnemySpawned {};

struct CharacterSpawned {
    Ref<PlayerController> Character;
    std::vector<PerkLevel> Perks;  // empty for the hero
};

// DamageService answers a request that it accepts with CharacterHealthChanged and DamageResult.
struct DamageRequest {
    Ref<PlayerController> Dealer;
    Ref<PlayerController> Receiver;
    float Amount = 0;  // before any multiplier
    DamageType Type = DamageType::Default;
    float ForceFactor = 0;  // of the push
    bool IsCritical = false;
    bool IgnoreBlock = false;
    Vec3 Point{0};  // in the world
    Vec3 Direction{0};
    DamageFlags Flags = DamageFlags::None;
    Template<DamageEffect> damageEffectPrefab;
    std::vector<Template<DamageEffect>> spells;
    float spellCastChance = 0;
    Template<> impactEffect;
    const MultiAudioClip* impactSFX = nullptr;
};

struct DamageResult {
    Ref<PlayerController> Dealer;
    Ref<PlayerController> Receiver;
    float Amount = 0;         // after all processing
    float ClampedAmount = 0;  // no more than the health that the receiver had
    DamageType Type = DamageType::Default;
    float ForceFactor = 0;
    bool IsCritical = false;
    bool IgnoreBlock = false;
    Vec3 Point{0};
    Vec3 Direction{0};
    DamageFlags Flags = DamageFlags::None;
};

struct CastSpellRequest {
    Ref<PlayerController> Caster;
    Ref<PlayerController> Receiver;
    std::vector<Template<DamageEffect>> Spells;
};

struct PlayerReviveRequest {
    enum class ReviveRequestStatus { OFFERED, REQUESTED, CANCELED, APPROVED, FINISHED_SUCCESSFULLY };

    ReviveRequestStatus Status = ReviveRequestStatus::OFFERED;
    bool IsFree = false;  // it costs no video
};

struct RequestFatality {};

// The player has accepted the finishing move.
struct FatalityRun {
    float moneyFactor = 0;  // of what the enemy drops
    FatalityTypes fatalityType = FatalityTypes::Slider;
    bool isFatalityFirst = false;
};

enum class FatalityFailReason { NoFatalityOnWeapon, UserMiss };

struct FatalityFail {
    FatalityFailReason fatalityFailReason = FatalityFailReason::NoFatalityOnWeapon;
};

struct FatalityEnd {};

}  // namespace GameMessages
