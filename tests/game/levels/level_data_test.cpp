/*
 * Checks what a level made from a predefined one shares with it and what it owns, and which values
 * mean "not set". The copy has stages and lists of its own, while the enemy record is the same
 * object in both.
 */
#include <gtest/gtest.h>

#include "game/items/crafting/item_object.h"
#include "game/items/inventory/inventory_item.h"
#include "game/levels/data/level_data.h"

namespace {

TEST(LevelData, ACopiedLevelSharesItsEnemiesButNotItsLists) {
    ItemObject stone, stick;
    auto enemy = std::make_shared<EnemyData>();
    auto fight = std::make_shared<EnemyStage>(enemy, ItemList{&stone});
    fight->Rewards.push_back(std::make_shared<InventoryItem>());
    // The test needs no more than a pointer that is not null, so the stone's address serves as
    // one. The empty deleter matters because the stone is a local and must not be freed.
    fight->lootboxData = std::shared_ptr<LootboxData>(reinterpret_cast<LootboxData*>(&stone), [](LootboxData*) {});
    // No drop list at all means a random drop, which is different from an empty list.
    auto randomDrop = std::make_shared<BossStage>(enemy, std::nullopt);
    auto start = std::make_shared<LevelStageStart>();
    PredefinedLevel predefined{.name = "test", .CanProvideFatality = true, .Stages = {start, fight, randomDrop}};

    const auto level = LevelData::FromPredefined(predefined);
    ASSERT_EQ(level->Stages.size(), 3u);
    const auto& copiedStart = dynamic_cast<const LevelStageStart&>(*level->Stages[0]);
    auto& copiedFight = dynamic_cast<EnemyStage&>(*level->Stages[1]);
    const auto& copiedBoss = dynamic_cast<const BossStage&>(*level->Stages[2]);

    EXPECT_FALSE(copiedStart.StartItems.has_value()) << "no start items stays no start items";
    EXPECT_EQ(copiedFight.Rewards.size(), 1u);
    EXPECT_EQ(copiedFight.lootboxData, nullptr) << "a copy never carries the lootbox";
    EXPECT_FALSE(copiedBoss.Drop.has_value()) << "a random drop stays random";
    copiedFight.Rewards.clear();
    copiedFight.Drop->push_back(&stick);
    // Written through the copy and read back below through the original pointer, which shows that
    // both hold one record.
    copiedFight.enemyData->health = 40;
    EXPECT_EQ(fight->Rewards.size(), 1u);
    EXPECT_EQ(fight->Drop->size(), 1u);
    EXPECT_EQ(enemy->health, 40) << "the enemy record is the designer's own";
    EXPECT_EQ(level->LevelType, LevelData::LevelTypes::DEFAULT);
    EXPECT_EQ(level->RandomGenerator, nullptr);
}

TEST(LevelData, DefaultsMeanTheEnemyKeepsItsWeaponsDamageAndLooksRandom) {
    const EnemyData enemy;
    EXPECT_EQ(enemy.DamageOverride, -1);
    EXPECT_EQ(enemy.forceSkinIndex, -1);
    const LevelData level;
    EXPECT_EQ(level.ElementRewardAmount(), 0);
    // A level without stages has no first enemy, and -1 says so where 0 would name a stage.
    EXPECT_EQ(level.FirstEnemyStageIndex(), -1);
}

}  // namespace
