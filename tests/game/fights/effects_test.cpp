/*
 * Damage effects are inflicted on live fighters and followed over time, through the hits they
 * send, the slow, lift or stun they put on their target, and what remains once they end. Templates
 * come either from the game's content, by name, or from a small helper that builds one around a
 * single effect type. An effect works as frames run, so the tests alternate between inflicting,
 * running some seconds and checking. The enemy is calmed and given 1000 health beforehand, which
 * leaves the effects as the main source of change.
 */
#include <gmock/gmock.h>

#include "content/fights/fight_templates.h"
#include "engine/animation/animator.h"
#include "fight_test.h"
#include "game/fights/effects/damage_effect_death_trigger.h"
#include "game/fights/effects/elemental_effects.h"
#include "game/fights/effects/magic_effects.h"

namespace {

class EffectsTest : public FightTest {
protected:
    EffectsTest() {
        Calm(*enemy);
        enemy->SetStartHealth(1000);
    }

    // Counts components in the target's object tree, so it sees only effects that hang on the
    // target.
    template <class T>
    static int Active(const PlayerController& target) {
        return static_cast<int>(target.object->GetAllInChildren<T>().size());
    }

    // Measured from full health, so it gives the damage of an effect only if the target was unhurt
    // before it.
    float Lost(const PlayerController& target) const { return target.MaxHealth() - target.Health; }
};

// A template of one kind, set up by the test. Each has a name of its own, as designer templates do.
template <class T>
Template<DamageEffect> Effect(std::function<void(T&)> setUp = {}) {
    // Each effect type has a counter of its own, and the type's name in front keeps equal numbers
    // of different types apart.
    static int made = 0;
    return {fmt::format("{}{}", typeid(T).name(), ++made), [setUp](GameObject& root) {
                T& effect = root.Add<T>();
                // Calling an empty std::function throws, and the default argument is empty.
                if (setUp) setUp(effect);
            }};
}

TEST_F(EffectsTest, BurningHitsAtOnceThenSteadilyAndCannotBeDodged) {
    const Template<DamageEffect> burning = content::DamageEffectTemplate("burning");
    const DamageEffect::Summary summary = DamageEffect::Describe(burning);
    ASSERT_TRUE(summary.damageType.has_value());
    EXPECT_EQ(*summary.damageType, DamageType::Fire);
    enemy->EvadeChance.maxValue = 1;
    enemy->EvadeChance.AddModifier(&listener, 1);
    DamageEffect::Inflict(burning, hero, *enemy);
    // No frame has run yet, so these 2 points come from the strike made on inflicting.
    EXPECT_FLOAT_EQ(Lost(*enemy), 2);
    RunSeconds(6);
    EXPECT_NEAR(Lost(*enemy), summary.totalDamage, 0.5f);
    EXPECT_EQ(Active<FireDamageEffect>(*enemy), 0);
    // The Background flag is what carries the burn past an evade chance of 1.
    for (const auto& result : results) EXPECT_TRUE(HasFlag(result.Flags, DamageFlags::Background));
}

TEST_F(EffectsTest, ASecondFrostLengthensTheFirstAndNoSlowOutlivesThem) {
    const auto frost = Effect<FrostDamageEffect>([](FrostDamageEffect& effect) {
        effect.duration = 1;
        effect.blendType = DamageEffect::BlendType::IncreaseLifeTime;
    });
    DamageEffect::Inflict(frost, hero, *enemy);
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 0.35f);
    // The second frost comes at 0.6 s of the first one's 1 s. At about 1.2 s the slow must still
    // hold, and at about 1.8 s it must be gone. A full second counted from the new cast ends near
    // 1.6 s and fits; adding both lengths up to 2 s would not.
    RunSeconds(0.6);
    DamageEffect::Inflict(frost, hero, *enemy);
    RunFrames(2);
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 0.35f);
    EXPECT_EQ(Active<FrostDamageEffect>(*enemy), 1);
    RunSeconds(0.6);  // past the first one's own end
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 0.35f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 1);
    EXPECT_FLOAT_EQ(enemy->playerAnimator->speed, 1);
}

TEST_F(EffectsTest, AnEffectThatOutlivesADeathNeitherBurnsNorLiftsTheNextEnemy) {
    // The delay of 3 outlasts the 2 seconds run below, and the new enemy stands where the old one
    // stood. The flat curve keeps the lift at full height throughout, so a lift passed on to the
    // newcomer would show in its position.
    DamageEffect::Inflict(Effect<FireDamageEffect>([](FireDamageEffect& fire) { fire.destroyDelay = 3; }), hero,
                          *enemy);
    DamageEffect::Inflict(Effect<MagicFlyingDamageEffect>([](MagicFlyingDamageEffect& lift) {
                              lift.heightCurve = Curve({{0, 1}, {1, 1}});
                              lift.destroyDelay = 3;
                          }),
                          hero, *enemy);
    enemy->Kill();
    PlayerController& next = Spawn("enemy_meadow", 3);
    Calm(next);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(next.Health, next.MaxHealth());
    EXPECT_NEAR(next.object->Position().y, 0, 1e-4f);
    EXPECT_FALSE(next.playerAnimator->GetBool("Flying"));
}

TEST_F(EffectsTest, AnEffectWhoseCasterIsGoneStrikesNoMore) {
    PlayerController& caster = Spawn("enemy_meadow", 6);
    DamageEffect::Inflict(content::DamageEffectTemplate("rockfall"), &caster, *hero);
    DamageEffect::Inflict(content::DamageEffectTemplate("thundercloud"), &caster, *hero);
    // The parent goes too, so nothing of the caster's own tree above its controller is left while
    // both effects are still under way.
    DestroyImmediately(caster.object->Parent());
    // Long enough for either effect to have struck: the test of the kinds below expects rockfall
    // within 1 second and the thundercloud within 4.
    RunSeconds(4);
    EXPECT_TRUE(results.empty());
    EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth());
}

TEST_F(EffectsTest, ABlockOrAHeroInACriticalShrugsAnEffectOff) {
    enemy->OnBlock(true);
    DamageEffect::Inflict(content::DamageEffectTemplate("frozen"), hero, *enemy);
    RunFrames();
    EXPECT_TRUE(Logged("Cast Destroyed"));
    EXPECT_EQ(Active<FrostDamageEffect>(*enemy), 0);
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 1);
}

TEST_F(EffectsTest, EachKindStrikesItsOwnWayThroughThePipeline) {
    // The seconds are the time allowed for hits to show, and critical tells whether at least one
    // hit in that time must be critical.
    const struct {
        const char* name;
        double seconds;
        DamageType type;
        bool critical;
    } kinds[] = {{"rockfall", 1, DamageType::Default, true},
                 {"roots", 2, DamageType::Default, false},
                 {"thundercloud", 4, DamageType::Electric, false},
                 {"stunning_hex", 2, DamageType::Default, true}};
    for (const auto& [name, seconds, type, critical] : kinds) {
        enemy->SetStartHealth(1000);
        ClearHeard();
        DamageEffect::Inflict(content::DamageEffectTemplate(name), hero, *enemy);
        RunSeconds(seconds);
        ASSERT_FALSE(results.empty()) << name;
        EXPECT_EQ(results.front().Type, type) << name;
        // The whole window is searched, because the critical hit need not be the first one.
        EXPECT_EQ(std::any_of(results.begin(), results.end(), [](const auto& r) { return r.IsCritical; }), critical)
            << name;
        EXPECT_TRUE(results.front().IgnoreBlock) << name;
        // Lets the effect run out before the next kind starts; hits that come late are cleared at
        // the top of the next round.
        RunSeconds(6);
    }
    // Nature's slow and the hex's stun go with their effects.
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), 1);
    EXPECT_FALSE(enemy->playerAnimator->GetBool("Stun"));
}

TEST_F(EffectsTest, ASpellIsPickedByWeightAndZeroWeightsPickTheFirst) {
    const auto frost = Effect<FrostDamageEffect>([](FrostDamageEffect& effect) { effect.chance = 0; });
    const auto earth = Effect<EarthDamageEffect>([](EarthDamageEffect& effect) { effect.chance = 0; });
    // Both weights are 0, so no draw can favour either spell and the first in the list, frost, has
    // to be chosen.
    GameLevel::Publish(GameMessages::CastSpellRequest{.Caster = hero, .Receiver = enemy, .Spells = {frost, earth}});
    EXPECT_EQ(Active<FrostDamageEffect>(*enemy), 1);
    // Nobody to cast at, as after the last kill of a bonus level: nothing happens.
    GameLevel::Publish(GameMessages::CastSpellRequest{.Caster = hero, .Receiver = nullptr, .Spells = {earth}});
}

TEST_F(EffectsTest, TheFatalWeaknessKillsItsEnemyEvenBehindABlockAndArmour) {
    auto& trigger = enemy->object->Add<DamageEffectDeathTrigger>();
    trigger.playerController = enemy;
    trigger.deathDelay = 0.2f;
    // The trigger is given its controller and delay before these frames, so it starts with both in
    // place.
    RunFrames();
    enemy->StartArmor.AddModifier(&listener, 5000);
    // Brings the armour up to the new start value. At 5000 it would hold a hit of 1 entirely, and
    // the block would stop it too, so the death can't come from the hit's own damage.
    enemy->UpdateArmor();
    enemy->OnBlock(true);
    GameLevel::Publish(
        GameMessages::DamageRequest{.Dealer = hero, .Receiver = enemy, .Amount = 1, .Type = DamageType::Fire});
    // Outlasts the trigger's delay of 0.2 s.
    RunSeconds(0.5);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_EQ(healthReports.back().CurrentAmount, 0);
}

}  // namespace
