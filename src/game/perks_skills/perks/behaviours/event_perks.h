// The perks that act on what happens in a fight rather than adding to one stat. Each works on whichever
// character carries it, and takes everything back when it goes.
#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/template.h"
#include "game/core/messages/damage_types.h"
#include "game/perks_skills/perks/player_perk_behaviour.h"

class DamageProcessorMultiplier;
class DamageProcessorTypeIndependent;
class ParticleIntensityControl;
class ParticleSystem;

namespace GameMessages {
struct DamageResult;
struct LevelProcessingFinished;
}  // namespace GameMessages
struct CharacterHealthChanged;
struct EnemyDamaging;

// Heals its carrier by a share of every hit dealt to someone else. Only a living carrier: a heal
// would otherwise stand a dead one up without its coming back.
class PerkVampirBehaviour : public LeveledPerk<float> {
public:
    void Install(PlayerController& character) override;

private:
    void OnDamageResult(const GameMessages::DamageResult& result);
    Ref<PlayerController> player;
};

// Every interval, heals a share of its living carrier's health. Value: x share, y seconds. It sits on
// the carrier's chest, where its glow plays at each heal.
class PerkHealthAuraBehaviour : public LeveledPerk<Vec2> {
public:
    Ref<ParticleSystem> healParticle;  // a child of the perk, so it goes with it

    void Install(PlayerController& character) override;

private:
    void Wake() override;
    void Update() override;
    Ref<PlayerController> player;
    double nextHealTime = -1;
};

// Each hit that lands on another raises the carrier's damage (battle thirst) or speed (berserk), up to
// a cap. It drops to nothing when the carrier is hurt, after a spell without a hit, and at a level's end.
// Its fire burns at the carrier's hands (berserk: eyes) as strongly as the boost has grown.
class PerkBattleThirstBehaviour : public LeveledPerk<float> {
public:
    bool boostsSpeed = false;  // berserk
    float maxBoost = 1;
    float maxTime = 3;
    Template<ParticleIntensityControl> effectPrefab;  // one at each hand or eye

    void Install(PlayerController& character) override;
    float Boost() const { return accumulatedBoost; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnDamageResult(const GameMessages::DamageResult& result);
    void OnHealthChanged(const CharacterHealthChanged& health);
    void OnLevelEnd(const GameMessages::LevelProcessingFinished&);
    void SetBoost(float boost);

    Ref<PlayerController> player;
    float accumulatedBoost = 0;
    float oldHealth = 0;
    float resetTimer = 0;
    // On the carrier's bones rather than under the perk: they go when the perk does.
    std::vector<Ref<GameObject>> spawnedEffects;
    std::vector<Ref<ParticleIntensityControl>> effectControls;
};

// Multiplies the carrier's hits of one damage type.
class PerkDamageProcessorMultiplierBehaviour : public LeveledPerk<float> {
public:
    DamageType damageType = DamageType::Fire;

    void Install(PlayerController& character) override;

private:
    void OnDestroy() override;
    Ref<PlayerController> player;
    Ref<DamageProcessorMultiplier> processor;
};

// Each time an enemy's blow begins or ends, may slow the whole game for a moment. Value: x chance, y
// the change of the time scale.
class PerkNinjaBehaviour : public LeveledPerk<Vec2> {
public:
    float time = 0.25f;  // real seconds

    void Install(PlayerController& character) override;

private:
    void OnEnemyDamaging(const EnemyDamaging&);
};

// A shield that takes the hits for a tenth of a second after the first one, then breaks and comes
// back after the level's seconds. Its bubble sits on the carrier's chest while it is up, and bursts as
// it breaks; a fallen carrier shows none.
class PerkMagicShieldBehaviour : public LeveledPerk<float> {
public:
    float shieldFactor = 0;            // what is left of a hit on the shield
    Ref<ParticleSystem> shieldEffect;  // children of the perk, so they go with it
    Ref<ParticleSystem> shieldExplosion;

    void Install(PlayerController& character) override;
    bool ShieldUp() const { return shieldEnabled; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnDamageResult(const GameMessages::DamageResult& result);
    void Raise();
    void Drop();

    Ref<PlayerController> player;
    Ref<DamageProcessorTypeIndependent> processor;
    bool shieldEnabled = false;
    bool dropPending = false;
    double enableShieldTime = -1;
};

class DamageChancer;
struct EnemyDamaging;
class ItemsFactory;
class MergeField;

namespace GameMessages {
struct Merged;
struct ProcessingDataCreated;
struct StageProcessingStarted;
}  // namespace GameMessages

// Now and then follows the carrier's hit with a second one of its own type. Value: x chance, y share.
class PerkDamageChancerBehaviour : public LeveledPerk<Vec2> {
public:
    DamageType damageType = DamageType::Fire;

    void Install(PlayerController& character) override;

private:
    void OnDestroy() override;
    Ref<PlayerController> player;
    Ref<DamageChancer> chancer;
};

// At a level's start, may drop the level's count of random items on the board.
class PerkGreedyDwarfBehaviour : public LeveledPerk<int> {
public:
    float spawnChance = 0.5f;

    void Install(PlayerController& character) override;

private:
    void OnStageStarted(const GameMessages::StageProcessingStarted& started);
};

// May raise a merge's result by one more level.
class PerkMasterCrafterBehaviour : public LeveledPerk<float> {
public:
    float maxChance = 1;

    void Install(PlayerController& character) override;

private:
    void OnMerged(const GameMessages::Merged& merged);
};

// More element progress from each level: the result screen's bar starts that much further, and a won
// level keeps what the bar shows.
class PerkScientistBehaviour : public LeveledPerk<float> {
public:
    void Install(PlayerController& character) override;

private:
    void OnProcessingDataCreated(const GameMessages::ProcessingDataCreated& created);
    void OnLevelEnd(const GameMessages::LevelProcessingFinished& finished);

    float bonus = 0;  // this level's extra, to be kept on a win
};
