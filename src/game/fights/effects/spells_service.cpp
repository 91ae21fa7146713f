/*
 * Draws one spell per cast request, with each template's chance as its weight, and hands it to
 * DamageEffect::Inflict together with the caster and the receiver.
 */
#include "game/fights/effects/spells_service.h"

#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/effects/damage_effect.h"

void SpellsService::Wake() { GameLevel::Subscribe(this, &SpellsService::OnCastSpellRequest); }

void SpellsService::OnCastSpellRequest(const GameMessages::CastSpellRequest& request) {
    // An empty list must stop here, since chances.size() - 1 below would wrap around.
    if (request.Spells.empty() || !request.Receiver) return;
    std::vector<float> chances;
    float sum = 0;
    for (const auto& spell : request.Spells) sum += chances.emplace_back(DamageEffect::Describe(spell).chance);
    float roll = Random::Value() * sum;
    // Rounding may carry the roll past the last weight; then the last one it is.
    size_t chosen = chances.size() - 1;
    // With weights 1 and 3, a roll of 2.5 passes the first, leaving 1.5, and lands on the second.
    for (size_t i = 0; i < chances.size(); ++i) {
        if (roll <= chances[i]) {
            chosen = i;
            break;
        }
        roll -= chances[i];
    }
    DamageEffect::Inflict(request.Spells[chosen], request.Caster, *request.Receiver);
}
