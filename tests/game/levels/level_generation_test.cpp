/*
 * Checks the level generator against a second, hand-written drawing of the same random sequence.
 * The fixture wires a generator to small made-up templates, and Replay seeds a SeededRandom with
 * the level's index and draws in the order the generator must use, so a test can predict the
 * stages, weapons and health spread of a level. A draw that is added, dropped or moved in the
 * generator shifts the values after it and fails the comparison. Other tests cover the saved
 * snapshot that enemy strength follows, bonus and designer levels, and the small arithmetic
 * helpers.
 */
#include <gtest/gtest.h>

#include "game/core/profile/profile.h"
#include "game/fights/deaths/player_death_behaviour.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/items_factory.h"
#include "game/levels/balance/balance_service.h"
#include "game/levels/balance/boss_template.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/levels/world/background_generation_service.h"
#include "support/engine_test.h"

namespace {

// The tests look only at whether an enemy points to this object, so its methods have nothing to do
// and Clone can give null.
class FakeDeath : public PlayerDeathBehaviour {
public:
    std::shared_ptr<PlayerDeathBehaviour> Clone() const override { return nullptr; }
    void RunDeath() override {}
    void Revive() override {}
};

// A generator whose item factory finds no recipe book: it still takes its one draw for the count.
class LevelGenerationTest : public EngineTest {
protected:
    LevelGenerationTest() {
        GameObject& root = GameObject::Create("Generation");
        boss.bossTempate.prefab = Template<>("Boss", [](GameObject&) {});
        boss.bossTempate.healthMultiplier = 3;
        boss.bossTempate.damageOverride = 12;
        location.bossTemplateObject = &boss;
        auto& world = root.Add<BackgroundGenerationService>();
        world.presets = {&location};
        generator = &root.Add<LevelGeneratorService>();
        generator->enemyBasePrefab = Template<>("Enemy", [](GameObject&) {});
        // Template 0 offers two weapons and template 1 only one, so the range of the weapon draw
        // depends on the template drawn just before it.
        generator->enemyBehaviourTemplates = {{nullptr, {&sword, &axe}, nullptr}, {nullptr, {&spear}, &shield}};
        generator->fatalityDeathBehaviour = &fatality;
        generator->bonusItems = {&sword, &axe, &spear};
        generator->enemiesWeaponsBonusLevel = {&sword};
        generator->playerUpgradeGenerator = &progression;
        generator->itemsFactory = &root.Add<ItemsFactory>();
        generator->backgroundGenerationService = &world;
        generator->balanceService = &root.Add<BalanceService>();
    }

    // The level's own sequence, drawn the way the generator must.
    struct Expected {
        int enemies = 0;
        bool chest = false;
        std::vector<std::pair<int, int>> kinds;  // template, weapon
        std::vector<int> spreads;
        int draws = 0;  // taken from the sequence so far
    };
    // Rebuilds what GenerateLevel must draw for this index. The order of the calls is the
    // contract: the enemy count, the chest roll if there is one, then spread, template and weapon
    // for each enemy. Swapping two calls on one side only would hand them each other's place in
    // the sequence.
    Expected Replay(int index) const {
        SeededRandom random(index);
        Expected expected;
        // The upper bound is exclusive, as with the template draw below, whose Next(0, 2) indexes
        // two templates, so a level has 3 or 4 enemies.
        expected.enemies = random.Next(3, 5);
        expected.chest = index == 6 || (index > 6 && (index - 6) % 3 == 0);
        // Before 6 there is no chest, and at 6, 9, 12 and so on it is certain; neither case may
        // use up a draw. Rolling for index 9 as well would move its enemies' values one place
        // along the sequence.
        if (!expected.chest && index > 6) expected.chest = random.NextDouble() < 0.2;
        for (int i = 0; i < expected.enemies; ++i) {
            expected.spreads.push_back(random.Next(0, 10));
            const int kind = random.Next(0, 2);
            expected.kinds.emplace_back(kind, random.Next(0, kind == 0 ? 2 : 1));
        }
        const bool drewChest = index > 6 && (index - 6) % 3 != 0;
        // Index 7 with 3 enemies takes 1 + 1 + 9 = 11 draws.
        expected.draws = 1 + (drewChest ? 1 : 0) + 3 * expected.enemies;
        return expected;
    }

    // The generator is given plain pointers to these items, to the death behaviour and to the
    // progression, so they are members of the fixture and outlive the calls made on it.
    ItemObject sword, axe, spear, shield;
    BossTemplateObject boss{.id = "boss"};
    BackgroundPreset location;
    FakeDeath fatality;
    PlayerCharacteristicsProgression progression{
        .HealthParams = {100, 20, 50, 25}, .AttackParams = {10, 2, 60, 30}, .EarningsParams = {0, 1, 80, 40}};
    LevelGeneratorService* generator = nullptr;
};

TEST_F(LevelGenerationTest, EveryIndexGivesTheLevelThatItsSeedDrawsInTheWrittenOrder) {
    // The indices reach each branch: 0, 3 and 5 come before the first chest, 6 and 9 have a
    // certain one, 7, 8, 11, 13 and 40 roll for it, and 5 and 11 end in a boss.
    for (int index : {0, 3, 5, 6, 7, 8, 9, 11, 13, 40}) {
        const auto level = generator->GenerateLevel(index);
        const Expected expected = Replay(index);
        const bool boss = (index + 1) % 6 == 0;
        const size_t stages = 1 + (expected.chest ? 1 : 0) + expected.enemies + (boss ? 1 : 0);
        ASSERT_EQ(level->Stages.size(), stages) << index;
        EXPECT_NE(dynamic_cast<const LevelStageStart*>(level->Stages[0].get()), nullptr);
        EXPECT_EQ(dynamic_cast<const ChestStage*>(level->Stages[1].get()) != nullptr, expected.chest) << index;
        const size_t first = expected.chest ? 2 : 1;
        for (int i = 0; i < expected.enemies; ++i) {
            const EnemyData& enemy = *AsEnemyStage(level->Stages[first + i].get())->enemyData;
            const auto [kind, weapon] = expected.kinds[i];
            EXPECT_EQ(enemy.weapon, generator->enemyBehaviourTemplates[kind].weapons[weapon]) << index << " " << i;
            // Both snapshots are 0 here, yet the values are those of level 2, because enemies are
            // reckoned two levels above the snapshot: health is 140 plus a spread of 0 to 9, and
            // strength is 14.
            EXPECT_EQ(enemy.health, 100 + 20 * 2 + expected.spreads[i]) << "health from the attack snapshot";
            EXPECT_EQ(enemy.strength, 10 + 2 * 2) << "strength from the health snapshot";
            const bool last = i == expected.enemies - 1;
            // The finishing move belongs to the level's last opponent. With a boss to follow, the
            // last ordinary enemy must not carry it.
            EXPECT_EQ(enemy.playerDeathBehaviour != nullptr, last && !boss) << index << " " << i;
        }
        // The item factory takes one draw for its count; the stages go on from there.
        SeededRandom replay(index);
        // For index 7 with 3 enemies this skips 11 + 1 = 12 values. If the next value then equals
        // the level's own next one, the generator has drawn neither more nor fewer.
        for (int i = 0; i < expected.draws + 1; ++i) replay.NextBits();
        SeededRandom& live = *level->RandomGenerator;
        EXPECT_EQ(live.NextBits(), replay.NextBits()) << index;
    }
}

// Each call has to seed a sequence of its own from the index; one carried over from the first call
// could give the second level other weapons and health.
TEST_F(LevelGenerationTest, TheSameIndexGivesTheSameLevelAndTheBossIsTheLocations) {
    const auto a = generator->GenerateLevel(11);
    const auto b = generator->GenerateLevel(11);
    ASSERT_EQ(a->Stages.size(), b->Stages.size());
    for (size_t i = 0; i < a->Stages.size(); ++i) {
        const auto* x = AsEnemyStage(a->Stages[i].get());
        const auto* y = AsEnemyStage(b->Stages[i].get());
        ASSERT_EQ(x != nullptr, y != nullptr);
        if (!x) continue;
        EXPECT_EQ(x->enemyData->weapon, y->enemyData->weapon);
        EXPECT_EQ(x->enemyData->health, y->enemyData->health);
    }
    const auto* bossStage = dynamic_cast<const BossStage*>(a->Stages.back().get());
    ASSERT_NE(bossStage, nullptr);
    EXPECT_EQ(bossStage->enemyData->basePrefab.name, "Boss");
    // The boss has the level 2 health without a spread, times its multiplier: 140 * 3 = 420.
    EXPECT_FLOAT_EQ(bossStage->enemyData->health, (100 + 20 * 2) * 3.0f);
    EXPECT_EQ(bossStage->enemyData->DamageOverride, 12);
    EXPECT_NE(bossStage->enemyData->playerDeathBehaviour, nullptr);
}

// TakeEnemySnapshot copies the hero's level into the profile only at a rebalancing index, and once
// for that index: 7 leaves it at 0, 6 stores 4, and a second call at 6 ignores the hero's new
// level 5.
TEST_F(LevelGenerationTest, EnemiesFollowTheSnapshotNotTheHerosLatestUpgrades) {
    Profile::AttackLevel.Set(4);
    Profile::CurrentLevelIndex.Set(7);
    generator->TakeEnemySnapshot();
    EXPECT_EQ(Profile::LastEnemyUpgradePlayerAttackLevel.Get(), 0) << "7 is no rebalancing level";
    Profile::CurrentLevelIndex.Set(6);
    generator->TakeEnemySnapshot();
    EXPECT_EQ(Profile::LastEnemyUpgradePlayerAttackLevel.Get(), 4);
    Profile::AttackLevel.Set(5);
    generator->TakeEnemySnapshot();
    EXPECT_EQ(Profile::LastEnemyUpgradePlayerAttackLevel.Get(), 4) << "once for each level index";
    const auto level = generator->GenerateLevel(6);
    // Index 6 has a certain chest at place 1, so its first enemy stands at place 2.
    const EnemyData& enemy = *AsEnemyStage(level->Stages[2].get())->enemyData;
    // Snapshot 4 plus two levels gives at least 100 + 20 * 6 = 220, and the spread can only add to
    // that.
    EXPECT_GE(enemy.health, 100 + 20 * (2 + 4));
}

TEST_F(LevelGenerationTest, ABonusLevelHasTenWeakEnemiesAndTheInputsOfItsRecipes) {
    const auto level = generator->GenerateBonusLevel(12);
    EXPECT_EQ(level->LevelType, LevelData::LevelTypes::BONUS);
    ASSERT_EQ(level->Stages.size(), 11u);
    for (size_t i = 1; i < level->Stages.size(); ++i) {
        const EnemyData& enemy = *AsEnemyStage(level->Stages[i].get())->enemyData;
        // The health is a flat 20 with no spread, far below the 140 from which an ordinary level
        // starts at the same snapshot.
        EXPECT_EQ(enemy.health, 20);
        EXPECT_EQ(enemy.playerDeathBehaviour, nullptr);
    }
    EXPECT_EQ(level->RewardElement, nullptr);
}

TEST_F(LevelGenerationTest, ADesignerLevelMarksOnlyItsLastEnemyForTheFinishingMove) {
    auto first = std::make_shared<EnemyData>();
    auto last = std::make_shared<EnemyData>();
    // Marked beforehand, so the test sees the mark taken away from an earlier enemy as well as
    // given to the last.
    first->playerDeathBehaviour = &fatality;
    PredefinedLevel predefined{
        .name = "tutorial",
        .CanProvideFatality = true,
        .Stages = {std::make_shared<LevelStageStart>(), std::make_shared<EnemyStage>(first, ItemList{}),
                   std::make_shared<EnemyStage>(last, std::nullopt)}};
    const auto level = generator->GeneratePredefinedData(predefined, 2);
    // The stages share their EnemyData with these pointers and the generator writes into it, so a
    // second call meets what the first one left and has to clear it.
    EXPECT_EQ(first->playerDeathBehaviour, nullptr);
    EXPECT_EQ(last->playerDeathBehaviour, &fatality);
    EXPECT_EQ(level->LevelIndex, 2);
    predefined.CanProvideFatality = false;
    generator->GeneratePredefinedData(predefined, 2);
    EXPECT_EQ(last->playerDeathBehaviour, nullptr);
}

TEST(LevelGeneration, MultiplesFollowTheGamesRemainders) {
    EXPECT_TRUE(IsMultipleOf(12, 6));
    EXPECT_FALSE(IsMultipleOf(7, 6));
    // A zero interval has to be dealt with before the remainder is taken, since % 0 is undefined
    // in C++.
    EXPECT_TRUE(IsMultipleOf(0, 0));
    EXPECT_FALSE(IsMultipleOf(6, 0)) << "an interval of 0 never matches a positive value";
    EXPECT_TRUE(IsMultipleOf(5, -1));
    const LevelGeneratorService::EvaluatorFraction money;
    EXPECT_EQ(money.Evaluate(0), 50);
    EXPECT_EQ(money.Evaluate(100), 100);
}

TEST(LevelGeneration, LinearEvaluatorsStayWithinTheirBounds) {
    // Each value is base + factor * index, held between min and max. For whole, index 1 gives 15,
    // index 0 gives 10 and is raised to 12, and index 10 gives 60 and is cut to 40.
    const LevelGeneratorService::EvaluatorInt whole{.baseAmount = 10, .factor = 5, .min = 12, .max = 40};
    const LevelGeneratorService::EvaluatorFloat real{.baseAmount = 1, .factor = 0.5f, .min = 0, .max = 3};
    const struct {
        int index;
        int whole;
        float real;
    } cases[] = {{0, 12, 1}, {1, 15, 1.5f}, {10, 40, 3}, {-10, 12, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(whole.Evaluate(c.index), c.whole) << c.index;
        EXPECT_FLOAT_EQ(real.Evaluate(c.index), c.real) << c.index;
    }
    EXPECT_FLOAT_EQ(real.Evaluate(2, 0.25f), 1.25f) << "the given base replaces the designer's";
}

}  // namespace
