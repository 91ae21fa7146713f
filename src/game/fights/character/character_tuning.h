// What a designer sets for one kind of fighter, and the names its animator answers to.
#pragma once

#include "game/core/utilities/hashed_string_parameter.h"

class DataNode;

// Times in seconds, distances in metres.
struct CharacterTuning {
    float startHealth = 100;
    float moveSpeed = 0;  // along world z: positive for the hero, negative for an enemy

    float attackMinInterval = 0.5f;        // between two accepted attack requests
    float lockAttackDamageTime = 0.5f;     // no attack is accepted this long after a hit
    float attackMoveMaxDistance = 2.5f;    // the longest lunge
    float attackLongMoveThreshold = 0.7f;  // the gap that a lunge leaves
    float moveTime = 0.3f;                 // of a lunge or a knock-back
    float minDistanceToTarget = 0.5f;      // nearer than this, fighters step apart
    float minDistMoveSpeed = 1;

    // Knock-back goes towards smaller z, so an enemy's distances are negative.
    float damageMoveDistance = 1;
    float damageInBlockMoveDistance = 0.05f;
    float critDamageMoveDistance = 1;
    float critBlockDamageMoveDistance = 1;

    float criticalChance = 0.1f;
    float criticalStrength = 5;

    // Perks cannot raise a statistic past these.
    float maxAttackSpeed = 2;
    float maxEvadeChance = 0.5f;
    float maxCriticalChance = 0.5f;
    float maxAccuracyChance = 1;
    float maxCriticalStrength = 40;
    float maxOutDamagePerksMultiplier = 4;

    int critAttackMaxID = 3;  // the highest variant of the animation
    int critDamageMaxID = 1;
    float smoothDuration = 0.3f;  // of the blend from one weapon's stance to the next
};

// Every member is optional, so one record can be laid over another.
void ReadValue(const DataNode& node, CharacterTuning& tuning);

struct CharacterAnimatorNames {
    HashedStringParameter upgradedTrigger = "Powerup Strong";
    HashedStringParameter runBoolean = "Run";
    HashedStringParameter attackTrigger = "Attack";
    HashedStringParameter canNextAttackBoolean = "CanNextAttack";
    HashedStringParameter critAttackTrigger = "Crit Attack";
    HashedStringParameter critAttackIDInteger = "Crit Attack ID";
    HashedStringParameter damageTrigger = "Damage";
    HashedStringParameter rageBoolean = "Rage";
    HashedStringParameter critDamageTrigger = "Crit Damage";
    HashedStringParameter critDamageIDInteger = "Crit Damage ID";
    HashedStringParameter blockBoolean = "Block";
    HashedStringParameter weaponTypeInt = "Weapon Type";
    HashedStringParameter weaponTypeBlendFloat = "Weapon Type Blend";
    HashedStringParameter waitFightBoolean = "Wait Fight";
    HashedStringParameter victoryBoolean = "Victory";
    HashedStringParameter isEnemyBoolean = "IsEnemy";
    HashedStringParameter shieldBlendFloat = "Shield Blend";
    HashedStringParameter attackSpeedParameter = "Attack Speed";
    HashedStringParameter dodgeTrigger = "Dodge";
    HashedStringParameter flyingBoolean = "Flying";
    HashedStringParameter stunnedBoolean = "Stun";
    HashedStringParameter castTrigger = "Cast";
    HashedStringParameter castIDInteger = "Cast ID";

    static constexpr const char* defaultAnimation = "Idle";
    static constexpr const char* criticalStateTag = "Crit Attack";
    static constexpr const char* attackStateTag = "Attack";
    static constexpr const char* castStateTag = "Cast";
};
