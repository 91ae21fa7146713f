// The one road that every hit takes: multipliers, processors, the miss roll, the impact, the damage
// itself, the status effect, the reports, and last the dealer's chained hits.
#pragma once

#include "game/core/messages/fight_messages.h"

class DamageService : public Component {
public:
    Template<> missPrefab;  // shown where a hit is evaded

private:
    void Start() override;
    void ProcessDamageRequest(GameMessages::DamageRequest msg);
    void RunChancers(const GameMessages::DamageResult& result);
};
