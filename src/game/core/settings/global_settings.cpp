/*
 * Maps the stored fatality variant to its type and puts four of the settings into a text.
 */
#include "game/core/settings/global_settings.h"

#include "engine/base/format.h"

FatalityTypes GlobalSettings::GetFatalityType() {
    // An index other than 1, 2 or 3 means Slider, and that includes the default 0.
    switch (FatalityVariantIndex.Get()) {
        case 1: return FatalityTypes::ButtonAD;
        case 2: return FatalityTypes::ButtonAdAfterwards;
        case 3: return FatalityTypes::Button;
        default: return FatalityTypes::Slider;
    }
}

std::string GlobalSettings::GetDescription() {
    return Format(
        "Current global settings:\n"
        "Health factor: {0}\n"
        "Strength factor: {1}\n"
        "Boss fatality enabled: {2}\n"
        "Fataliy chance: {3}",
        EnemiesHealthFactor.Get(), EnemiesStrengthFactor.Get(), FatalityOnBosses.Get(), FatalityChance.Get());
}
