// Components that change a hit on its way. A character lists those for the hits it deals and those
// for the hits it takes.
#pragma once

#include "game/core/messages/fight_messages.h"

class DamageProcessor : public Component {
public:
    virtual GameMessages::DamageResult ProcessDamage(GameMessages::DamageResult damage) = 0;
};

// Scales hits of one type.
class DamageProcessorMultiplier : public DamageProcessor {
public:
    float damageMultiplier = 2;
    DamageType damageType = DamageType::Fire;

    GameMessages::DamageResult ProcessDamage(GameMessages::DamageResult damage) override;
};

// Scales every hit.
class DamageProcessorTypeIndependent : public DamageProcessor {
public:
    float damageMultiplier = 1;

    GameMessages::DamageResult ProcessDamage(GameMessages::DamageResult damage) override;
};
