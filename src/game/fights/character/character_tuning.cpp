/*
 * Lays one data record over a CharacterTuning and then checks the result. Members are read
 * straight into the struct, so whatever the record leaves out keeps the value it had before: the
 * default, or the one from an earlier record.
 */
#include "game/fights/character/character_tuning.h"

#include "engine/base/data.h"

void ReadValue(const DataNode& node, CharacterTuning& tuning) {
    // Each key repeats its field's name. A new field needs a line here as well, or data cannot
    // change it.
    node.Read("startHealth", tuning.startHealth);
    node.Read("moveSpeed", tuning.moveSpeed);
    node.Read("attackMinInterval", tuning.attackMinInterval);
    node.Read("lockAttackDamageTime", tuning.lockAttackDamageTime);
    node.Read("attackMoveMaxDistance", tuning.attackMoveMaxDistance);
    node.Read("attackLongMoveThreshold", tuning.attackLongMoveThreshold);
    node.Read("moveTime", tuning.moveTime);
    node.Read("minDistanceToTarget", tuning.minDistanceToTarget);
    node.Read("minDistMoveSpeed", tuning.minDistMoveSpeed);
    node.Read("damageMoveDistance", tuning.damageMoveDistance);
    node.Read("damageInBlockMoveDistance", tuning.damageInBlockMoveDistance);
    node.Read("critDamageMoveDistance", tuning.critDamageMoveDistance);
    node.Read("critBlockDamageMoveDistance", tuning.critBlockDamageMoveDistance);
    node.Read("criticalChance", tuning.criticalChance);
    node.Read("criticalStrength", tuning.criticalStrength);
    node.Read("maxAttackSpeed", tuning.maxAttackSpeed);
    node.Read("maxEvadeChance", tuning.maxEvadeChance);
    node.Read("maxCriticalChance", tuning.maxCriticalChance);
    node.Read("maxAccuracyChance", tuning.maxAccuracyChance);
    node.Read("maxCriticalStrength", tuning.maxCriticalStrength);
    node.Read("maxOutDamagePerksMultiplier", tuning.maxOutDamagePerksMultiplier);
    node.Read("critAttackMaxID", tuning.critAttackMaxID);
    node.Read("critDamageMaxID", tuning.critDamageMaxID);
    node.Read("smoothDuration", tuning.smoothDuration);
    // The checks come after all the reads, so they judge the merged tuning and not the record
    // alone. A record that sets only moveSpeed over the defaults passes here with the startHealth
    // of 100 already in place.
    node.Check(tuning.startHealth > 0, "startHealth must be above 0");
    node.Check(tuning.attackMinInterval >= 0 && tuning.moveTime > 0, "attackMinInterval and moveTime must be positive");
    // 0 is a valid highest variant: OnAttack adds 1 for the upper bound of its draw, so 0 leaves
    // variant 0 alone.
    node.Check(tuning.critAttackMaxID >= 0 && tuning.critDamageMaxID >= 0, "the highest variants must not be below 0");
}
