// The perks that only add their level's value to one of the carrier's stats, and take it back when
// they go. Removal refreshes nothing: armour raised by a perk stays up until the next armour refresh,
// and health is not lowered.
#pragma once

#include <array>
#include <string>

#include "engine/base/maths.h"
#include "game/perks_skills/perks/player_perk_behaviour.h"

template <class T>
class StackableValue;

class PerkStatBehaviour : public LeveledPerk<float> {
public:
    enum class Stat {
        Accuracy,      // AccuracyChance
        Banker,        // the money drops' multiplier, whoever carries it
        Bodybuilder,   // OutDamagePerksMultiplier
        CritChance,    // CritChance
        CritStrength,  // CritStrength
        EvadeMaster,   // EvadeChance
        Ironclad,      // StartArmor, and the armour is set to it at once
        Trickster,     // AttacksSpeed
        Zinger,        // StartHealthMultiplier
    };

    Stat stat = Stat::Accuracy;

    void Install(PlayerController& character) override;
    void OnDestroy() override;

    // The card's text: {0} is the level's value times the stat's display factor, with no decimals.
    static std::string GetDescription(Stat stat, const std::string& format, float value);
    static float DisplayFactor(Stat stat);

private:
    StackableValue<float>* Target(PlayerController& character) const;

    Ref<PlayerController> player;
};

constexpr auto EnumNames(PerkStatBehaviour::Stat) {
    return std::array{"accuracy",    "banker",   "bodybuilder", "critChance", "critStrength",
                      "evadeMaster", "ironclad", "trickster",   "zinger"};
}
