// Now and then follows its owner's hit with a second one of another type.
#pragma once

#include <optional>

#include "game/core/messages/fight_messages.h"

class DamageChancer : public Component {
public:
    struct Settings {
        float amount = 0;  // the chained hit's share of the first
        float chance = 0.2f;
    };

    Settings chancerSettings;
    DamageType damageType = DamageType::Default;
    Template<DamageEffect> damageEffect;

    // The chained hit, if the roll gives one.
    std::optional<GameMessages::DamageRequest> TryProcessDamageResult(const GameMessages::DamageResult& result) const;
};
