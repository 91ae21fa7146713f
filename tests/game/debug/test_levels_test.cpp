/*
 * Generates the weapon and perk test levels from the shipped data, checks their stages and lets
 * the bot play them to a win. SetUp copies the enemy of a shipped fight, and each generated level
 * uses that copy as its default enemy. A level is generated before it is inspected or played; its
 * stage 0 is the start, and the later ones hold the drops and perks that the checks read.
 */
#include "game/debug/test_levels.h"
#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/data/level_data.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "support/game_test.h"

namespace {

// The test levels, made from the shipped recipes and perks, and played by the bot.
class TestLevelsTest : public GameTest {
protected:
    TestLevelsTest() { options.engine.development = true; }

    void SetUp() override {
        BootAtLevel(5);
        Drive("option UseBot false");
        // Takes the first fight only, since the condition fails once an enemy is set. The data is
        // copied, so the shipped level keeps its own.
        for (const auto& stage : Find<GameplayControlService>().predefinedLevels.front()->Stages)
            if (const EnemyStage* fight = AsEnemyStage(stage.get()); fight && !enemy)
                enemy = std::make_shared<EnemyData>(*fight->enemyData);
        ASSERT_TRUE(enemy);
    }

    // Plays it with the bot from the menu, in place of the saved level; whether it was won.
    bool Play(const PredefinedLevel& level) {
        GameplayControlService& control = Find<GameplayControlService>();
        // The list holds a plain pointer, so the level must outlive this call, and pop_back takes
        // it out again at the end. Added to 40 levels, it gets index 40.
        control.predefinedLevels.push_back(&level);
        GameplayControlService::SetLevel(static_cast<int>(control.predefinedLevels.size()) - 1);
        bool won = false;
        bool finished = false;
        // Declared after the two flags and so destroyed before them; the handler writes to both by
        // reference.
        Object listener;
        GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(
            &listener, [&](const GameMessages::LevelProcessingFinished& message) {
                finished = true;
                won = message.ProcessingData->IsCompletedSuccessfully;
            });
        Drive("option UseBot true\noption EnableBotLogs true");
        // Not an ASSERT, which can't be used in a function that returns a value. After a timeout
        // the bot is still switched off, the level is still removed, and the result is false.
        EXPECT_TRUE(RunUntil([&] { return finished; }, 1800)) << Drive("look");
        Drive("option UseBot false");
        control.predefinedLevels.pop_back();
        return won;
    }

    // The stage must be a fight, as the result of AsEnemyStage is used without a check.
    static const ItemList& Drop(const LevelStageBase& stage) { return *AsEnemyStage(&stage)->Drop; }

    std::shared_ptr<EnemyData> enemy;
};

TEST_F(TestLevelsTest, TheWeaponLevelHandsOutEachWeaponOnceAndTheRangedOneIsPlayedThrough) {
    const ReceiptsDatabase& recipes = Find<ReceiptsDatabase>();
    WeaponTestLevel all;
    all.DefaultEnemyData = enemy;
    all.Generate(recipes);
    // Collects the weapons given at the start and the single drop of each later stage.
    ItemList weapons = *dynamic_cast<const LevelStageStart&>(*all.Stages.front()).StartItems;
    for (size_t i = 1; i < all.Stages.size(); ++i) {
        ASSERT_EQ(Drop(*all.Stages[i]).size(), 1u);
        weapons.push_back(Drop(*all.Stages[i]).front());
    }
    // Sorting brings equal pointers together, so adjacent_find reaches the end only if no weapon
    // occurs twice.
    std::ranges::sort(weapons);
    EXPECT_EQ(std::ranges::adjacent_find(weapons), weapons.end());
    EXPECT_GT(weapons.size(), 20u);

    WeaponTestLevel ranged;
    ranged.DefaultEnemyData = enemy;
    ranged.OnlyRanged = true;
    ranged.Generate(recipes);
    ASSERT_GT(ranged.Stages.size(), 2u);
    for (size_t i = 1; i < ranged.Stages.size(); ++i)
        EXPECT_EQ(ItemCatalog::Get().designs.at(Drop(*ranged.Stages[i]).front()->name).weapon->kind,
                  WeaponDesign::Kind::Gun);
    EXPECT_TRUE(Play(ranged));

    // Recipes that make nothing to hold give no level.
    ReceiptsDatabase& empty = Scenes::Current().container.Resolve<ReceiptsDatabase>();
    // A copy, put back below, because the scene's own database is emptied.
    const auto saved = empty.receipts;
    empty.receipts.clear();
    EXPECT_THROW(all.Generate(empty), std::runtime_error);
    empty.receipts = saved;
}

TEST_F(TestLevelsTest, ThePerksLevelFightsOnceWithEachPerkThatTheHeroCanHave) {
    PerksTestLevel level;
    level.DefaultEnemyData = enemy;
    level.perkArchetype = ItemsDatabase::Get().Named("Perks");
    level.itemsDatabase = &ItemsDatabase::Get();
    level.Generate();
    ASSERT_GE(level.Stages.size(), 3u);
    // A start and then two stages for each perk: 3 perks make 7 stages. The odd count also keeps i
    // + 1 in range below.
    EXPECT_EQ(level.Stages.size() % 2, 1u);
    for (size_t i = 1; i < level.Stages.size(); i += 2) {
        const auto& install = dynamic_cast<const InstallPerksStage&>(*level.Stages[i]);
        // Earlier perks are cleared, so each fight is fought with one perk alone.
        EXPECT_TRUE(install.ClearInstallation);
        ASSERT_EQ(install.PerksToInstall.size(), 1u);
        EXPECT_TRUE(install.PerksToInstall.front()->archetype->GetBehaviour<PerkItemBehaviour>());
        EXPECT_TRUE(Drop(*level.Stages[i + 1]).empty());
    }
    EXPECT_TRUE(Play(level));
}

}  // namespace
