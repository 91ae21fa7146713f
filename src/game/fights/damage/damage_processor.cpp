/*
 * Scales hits and rolls for chained ones. A processor takes the result by value and hands it back,
 * so DamageService can feed one's output to the next. ClampedAmount is not touched here; the
 * service works it out again afterwards.
 */
#include "game/fights/damage/damage_processor.h"

#include "engine/base/random.h"
#include "game/fights/damage/damage_chancer.h"

GameMessages::DamageResult DamageProcessorMultiplier::ProcessDamage(GameMessages::DamageResult damage) {
    if (damage.Type == damageType) damage.Amount *= damageMultiplier;
    return damage;
}

GameMessages::DamageResult DamageProcessorTypeIndependent::ProcessDamage(GameMessages::DamageResult damage) {
    damage.Amount *= damageMultiplier;
    return damage;
}

std::optional<GameMessages::DamageRequest> DamageChancer::TryProcessDamageResult(
    const GameMessages::DamageResult& result) const {
    // A roll above chance gives no chained hit, and neither does a share of about zero, which is
    // the default amount.
    if (Random::Value() > chancerSettings.chance || std::abs(chancerSettings.amount) < 1e-5f) return std::nullopt;
    // A first hit of 50 with a share of 0.3 asks for 15. The added IgnoreChancers flag keeps the
    // chained hit from starting a chain of its own.
    return GameMessages::DamageRequest{.Dealer = result.Dealer,
                                       .Receiver = result.Receiver,
                                       .Amount = result.Amount * chancerSettings.amount,
                                       .Type = damageType,
                                       .ForceFactor = result.ForceFactor,
                                       .IsCritical = result.IsCritical,
                                       .IgnoreBlock = result.IgnoreBlock,
                                       .Point = result.Point,
                                       .Direction = result.Direction,
                                       .Flags = result.Flags | DamageFlags::IgnoreChancers,
                                       .damageEffectPrefab = damageEffect};
}
