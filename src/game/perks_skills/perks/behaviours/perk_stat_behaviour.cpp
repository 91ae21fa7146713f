/*
 * Adds the perk's level value as a modifier on one float stat and takes it off again when the perk
 * is destroyed. Install and OnDestroy go through the same mapping from `stat` to value, with the
 * money multiplier handled apart. The behaviour's own address is the key of the modifier, so
 * removal finds exactly what this perk added.
 */
#include "game/perks_skills/perks/behaviours/perk_stat_behaviour.h"

#include <fmt/format.h>

#include <cmath>

#include "game/fights/character/player_controller.h"
#include "game/rewards/money/money_spawner.h"

void PerkStatBehaviour::Install(PlayerController& character) {
    player = &character;
    StackableFloat* target = Target(character);
    if (!target) return;
    target->AddModifier(this, CurrentLevelSettings());
    if (stat == Stat::Ironclad) character.UpdateArmor();
}

void PerkStatBehaviour::OnDestroy() {
    // The multiplier belongs to the spawner and not to the carrier, so it is restored even when
    // the player is gone.
    if (stat == Stat::Banker) {
        if (MoneySpawner* spawner = MoneySpawner::Instance()) spawner->MoneyMultiplier().RemoveModifier(this);
        return;
    }
    // Each stat other than Banker maps to a member of the character, so Target gives no null here.
    if (player) Target(*player)->RemoveModifier(this);
}

StackableFloat* PerkStatBehaviour::Target(PlayerController& character) const {
    switch (stat) {
        case Stat::Accuracy: return &character.AccuracyChance;
        case Stat::Banker: {
            MoneySpawner* spawner = MoneySpawner::Instance();
            return spawner ? &spawner->MoneyMultiplier() : nullptr;
        }
        case Stat::Bodybuilder: return &character.OutDamagePerksMultiplier;
        case Stat::CritChance: return &character.CritChance;
        case Stat::CritStrength: return &character.CritStrength;
        case Stat::EvadeMaster: return &character.EvadeChance;
        case Stat::Ironclad: return &character.StartArmor;
        case Stat::Trickster: return &character.AttacksSpeed;
        case Stat::Zinger: return &character.StartHealthMultiplier;
    }
    return nullptr;
}

float PerkStatBehaviour::DisplayFactor(Stat stat) {
    switch (stat) {
        case Stat::CritStrength: return 10;
        case Stat::Ironclad: return 1;
        default: return 100;
    }
}

std::string PerkStatBehaviour::GetDescription(Stat stat, const std::string& format, float value) {
    // lround takes halves away from zero: a CritChance of 0.125 gives 12.5 and reads 13.
    return fmt::format(fmt::runtime(format), std::lround(value * DisplayFactor(stat)));
}
