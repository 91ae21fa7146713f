/*
 * Checks how a level's index becomes a difficulty increase, how a block of JSON replaces the
 * service's numbers, and how a config reaches the bosses and the guard tactics. The fixture makes
 * a new service for each test, so numbers changed in one do not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/levels/balance/balance_config_setup.h"
#include "game/levels/balance/balance_service.h"
#include "support/engine_test.h"

namespace {

class BalanceTest : public EngineTest {
protected:
    BalanceService& balance = GameObject::Create("Balance").Add<BalanceService>();
};

TEST_F(BalanceTest, DifficultyGrowsInStepsAfterItsFirstLevelUpToItsCap) {
    // One step of 0.05 comes at level 19 and another after each five levels: level 33 has passed
    // 19, 24 and 29, which gives 0.15. Level 39 is the fifth step and reaches the cap of 0.25.
    const std::pair<int, float> cases[] = {{0, 0},     {18, 0},     {19, 0.05f}, {23, 0.05f},
                                           {24, 0.1f}, {33, 0.15f}, {39, 0.25f}, {100, 0.25f}};
    for (auto [level, expected] : cases) EXPECT_FLOAT_EQ(balance.CalculateDifficultyIncrease(level), expected) << level;
}

TEST_F(BalanceTest, AnOffsetCountsOnItsOwnLevelOnlyAndTheLaterOfTwoWins) {
    balance.BalanceDataToParameters({.Offsets = {{30, 0.5f}, {30, 0.1f}, {20, -0.5f}}});
    // Level 30 has 0.15 from its steps, and the later offset adds 0.1. Adding both offsets would
    // give 0.75.
    EXPECT_FLOAT_EQ(balance.CalculateDifficultyIncrease(30), 0.25f);
    EXPECT_FLOAT_EQ(balance.CalculateDifficultyIncrease(31), 0.15f);
    // 0.05 - 0.5: the result may go below zero and is not clamped.
    EXPECT_FLOAT_EQ(balance.CalculateDifficultyIncrease(20), -0.45f);
}

TEST_F(BalanceTest, ACloudBlockKeepsTheDesignersValuesForWhatItLacks) {
    balance.StringToParameters(
        R"({"IncreaseDifficultyFromLevel": 5, "Offsets": [{"Index": 6, "difficultyOffset": 1}]})");
    EXPECT_EQ(balance.increaseDifficultyFromLevel, 5);
    EXPECT_EQ(balance.increaseDifficultyEveryX, 5);
    EXPECT_EQ(balance.upgradeEnemyLevelIndex, 6);
    // Level 6 is one step in, so 0.05 + 1. The sum is above the cap of 0.25, because the cap holds
    // for the steps and not for the offset.
    EXPECT_FLOAT_EQ(balance.CalculateDifficultyIncrease(6), 1.05f);
}

// Either zero would divide by zero, on the way to the menu or in every enemy's growth.
TEST_F(BalanceTest, ACloudBlockThatWouldDivideByZeroIsRefused) {
    for (const char* block : {R"({"UpgradeEnemyLevelIndex": 0, "MaxIncreaseFactor": 1})",
                              R"({"IncreaseDifficultyEveryX": 0, "MaxIncreaseFactor": 1})"}) {
        EXPECT_THROW(balance.StringToParameters(block), std::exception) << block;
        // The factor in the block is valid in itself; finding the old one shows that nothing is
        // stored from a refused block.
        EXPECT_EQ(balance.maxIncreaseFactor, 0.25f);
    }
}

TEST_F(BalanceTest, EveryBossTakesTheEntryWithItsOwnIdAndAListOfTheWrongLengthIsRefused) {
    BossTemplateObject a{.id = "a"}, b{.id = "b"}, c{.id = "c"};
    EnemyGuardBehaviour guard;
    BalanceConfigSetup& setup = GameObject::Create("Setup").Add<BalanceConfigSetup>();
    setup.bossTemplateObjects = {&a, &b, &c};
    setup.enemyGuardBehaviour = &guard;

    BalanceConfig config;
    config.enemyGuardBehaviourConfig.blockDurationMax = 9;
    // The order differs from that of the templates, so matching by position would give a the 3
    // that belongs to c.
    config.bossConfigs = {{"c", 3, -1}, {"a", 1.5f, 20}, {"b", 2, -1}};
    setup.Setup(config);
    EXPECT_EQ(a.bossTempate.healthMultiplier, 1.5f);
    EXPECT_EQ(a.bossTempate.damageOverride, 20);
    EXPECT_EQ(b.bossTempate.healthMultiplier, 2);
    EXPECT_EQ(c.bossTempate.healthMultiplier, 3);

    config.bossConfigs.pop_back();
    config.enemyGuardBehaviourConfig.blockDurationMax = 7;
    // Entry 0 is still c, yet its new 10 must not arrive: with two entries for three templates no
    // boss is touched.
    config.bossConfigs[0].healthMultiplier = 10;
    setup.Setup(config);
    EXPECT_EQ(TakeErrors("bossConfigs length does not match bossTemplateObjects length"), 1);
    EXPECT_EQ(c.bossTempate.healthMultiplier, 3);
    EXPECT_EQ(guard.config.blockDurationMax, 7) << "the tactics are set all the same";
}

TEST_F(BalanceTest, AnEnemiesBlockWithoutBossesCountsAsAnEmptyListAndLeavesTheTacticsItLacks) {
    // The base has a boss of its own, to show that a block without bosses empties the list and
    // does not inherit it.
    const BalanceConfig base{.enemyGuardBehaviourConfig = {.blockDurationMin = 4}, .bossConfigs = {{"a", 2, -1}}};
    const BalanceConfig parsed = ParseBalanceConfig(R"({"bossDefaultBehaviourConfig": {}})", base);
    EXPECT_TRUE(parsed.bossConfigs.empty());
    EXPECT_EQ(parsed.enemyGuardBehaviourConfig.blockDurationMin, 4);
}

}  // namespace
