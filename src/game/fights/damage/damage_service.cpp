/*
 * Turns a damage request into a result, applies it to the receiver and publishes it. The dealer's
 * processors run before the receiver's, and both before the miss roll. A hit that lands may then
 * be followed by chained requests, which go through the same method again.
 */
#include "game/fights/damage/damage_service.h"

#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/damage/damage_chancer.h"
#include "game/fights/damage/damage_processor.h"
#include "game/fights/effects/damage_effect.h"

namespace {

constexpr float kMissMarkerLife = 2;
constexpr float kImpactLife = 3;

bool IsNearlyZero(float amount) { return std::abs(amount) < 1e-5f; }

// Evading takes both a failed accuracy roll and a won evade roll. With even rolls from 0 to 1, an
// accuracy of 0.9 and an evade chance of 0.2 let about 2 hits in 100 miss. Background damage
// cannot be evaded.
bool Evades(const PlayerController& dealer, const PlayerController& receiver, DamageFlags flags) {
    const float accuracyRoll = Random::Value();
    const float evadeRoll = Random::Value();
    return accuracyRoll >= dealer.AccuracyChance.Value() && evadeRoll < receiver.EvadeChance.Value() &&
           !HasFlag(flags, DamageFlags::Background);
}

}  // namespace

void DamageService::Start() { GameLevel::Subscribe(this, &DamageService::ProcessDamageRequest); }

// The request comes by value because its amount is scaled in place.
void DamageService::ProcessDamageRequest(GameMessages::DamageRequest msg) {
    PlayerController* dealer = msg.Dealer;
    PlayerController* receiver = msg.Receiver;
    // The dead neither deal nor take damage, so what is still on its way when a fighter dies is
    // dropped here.
    if (!dealer || !dealer->IsAlive() || !receiver || !receiver->IsAlive()) return;

    msg.Amount *= dealer->OutDamageMultiplier.Value() * dealer->OutDamagePerksMultiplier.Value();
    GameMessages::DamageResult result{.Dealer = dealer,
                                      .Receiver = receiver,
                                      .Amount = msg.Amount,
                                      .ClampedAmount = std::clamp(msg.Amount, 0.0f, receiver->Health),
                                      .Type = msg.Type,
                                      .ForceFactor = msg.ForceFactor,
                                      .IsCritical = msg.IsCritical,
                                      .IgnoreBlock = msg.IgnoreBlock,
                                      .Point = msg.Point,
                                      .Direction = msg.Direction,
                                      .Flags = msg.Flags};
    // Each processor sees what the one before it made of the hit; empty entries are skipped.
    const auto process = [&result](const std::vector<Ref<DamageProcessor>>& processors) {
        for (DamageProcessor* processor : processors)
            if (processor) result = processor->ProcessDamage(result);
    };
    process(dealer->outDamageProcessorsList);
    process(receiver->damageProcessorsList);

    if (Evades(*dealer, *receiver, msg.Flags)) {
        if (missPrefab) Destroy(&missPrefab.Instantiate(msg.Point), kMissMarkerLife);
        receiver->OnEvade();
        // An evaded hit publishes no result and starts no chain.
        return;
    }
    if (msg.impactEffect) Destroy(&msg.impactEffect.Instantiate(msg.Point), kImpactLife);
    if (msg.impactSFX) msg.impactSFX->Play(1);

    // Worked out again because the processors may have changed the amount. A hit of 50 on 30
    // health has a clamped amount of 30.
    result.ClampedAmount = std::clamp(result.Amount, 0.0f, receiver->Health);
    const bool lands = !IsNearlyZero(result.Amount);
    // A hit scaled down to about zero skips the damage, the status effect and the chained hits,
    // but health and result are still reported below.
    if (lands) {
        receiver->OnDamage(result.Amount, result.Flags, result.IsCritical, result.Direction, result.IgnoreBlock,
                           result.ForceFactor);
        // Comes after the damage, so an effect brought by a killing blow finds its victim dead and
        // drops itself.
        if (msg.damageEffectPrefab) DamageEffect::Inflict(msg.damageEffectPrefab, dealer, *receiver);
    }
    receiver->PublishHealth();
    GameLevel::Publish(result);

    if (!lands || HasFlag(msg.Flags, DamageFlags::IgnoreChancers) || HasFlag(msg.Flags, DamageFlags::Background))
        return;
    RunChancers(result);
}

void DamageService::RunChancers(const GameMessages::DamageResult& result) {
    // A copy: a chained hit may kill, and a death may change what the dealer carries.
    const std::vector<Ref<DamageChancer>> chancers = result.Dealer->outDamageChancers;
    for (DamageChancer* chancer : chancers) {
        if (!chancer) continue;
        // The recursion goes one level deep, since chained hits carry IgnoreChancers. If one of
        // them kills the receiver, the later ones end at the alive check.
        if (auto chained = chancer->TryProcessDamageResult(result)) ProcessDamageRequest(std::move(*chained));
    }
}
