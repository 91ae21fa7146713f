// The generator with the game's own data: every level can be played.
#include <gtest/gtest.h>

#include "game/core/profile/profile.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/processing/enemy_builder.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "support/game_test.h"

namespace {

class LevelDataTest : public GameTest {};

// Tries each pair of places once, the earlier item first, against the catalog's recipes. Two equal
// items in different places count as a pair, but an item is never paired with itself, and fewer
// than two items give false. A recipe whose result cannot be equipped does not count.
bool MakesAWeapon(const ItemList& items) {
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            for (const ReceiptObject& recipe : ItemCatalog::Get().receipts)
                if (recipe.IsResultFrom(items[i], items[j]) && recipe.result->equipable) return true;
    return false;
}

TEST_F(LevelDataTest, EveryIndexUpToAThousandGeneratesTheSameLevelWithABoardThatMakesAWeapon) {
    BootAtLevel(5);
    auto& generator = Find<LevelGeneratorService>();
    for (int index = 4; index <= 1000; ++index) {
        const auto level = generator.GenerateLevel(index);
        // This points into the level's first stage, so the level must be kept alive for as long as
        // the pointer is used.
        const auto* start = dynamic_cast<const LevelStageStart*>(level->Stages.front().get());
        // These two checks stop the test, since the lines below read through the pointer and the
        // optional. The later ones let the loop go on and report other bad levels too.
        ASSERT_NE(start, nullptr) << index;
        ASSERT_TRUE(start->StartItems.has_value()) << index;
        EXPECT_TRUE(MakesAWeapon(*start->StartItems)) << "level " << index;
        int fights = 0;
        // The comparison gives 0 or 1, so the sum is the number of stages that are fights.
        for (const auto& stage : level->Stages) fights += AsEnemyStage(stage.get()) != nullptr;
        EXPECT_GE(fights, 3) << index;
        // Building a level twice is done for the multiples of 97 only, ten levels from 97 to 970,
        // to keep the long loop short.
        if (index % 97 == 0) {
            const auto again = generator.GenerateLevel(index);
            ASSERT_EQ(again->Stages.size(), level->Stages.size()) << index;
            const auto& items = *dynamic_cast<const LevelStageStart&>(*again->Stages.front()).StartItems;
            EXPECT_EQ(items, *start->StartItems) << "the same index gives the same board";
        }
    }
    const auto bonus = generator.GenerateBonusLevel(12);
    EXPECT_EQ(bonus->Stages.size(), 11u);
    EXPECT_TRUE(MakesAWeapon(*dynamic_cast<const LevelStageStart&>(*bonus->Stages.front()).StartItems));
}

// The first level that may pay skill cards pays enough to unlock a skill, and the first that may pay perk
// cards pays two of the same perk, which the perks' first lesson merges.
TEST_F(LevelDataTest, TheFirstCardLevelsPayASkillsUnlockAndTwoMatchingPerks) {
    BootAtLevel(5);
    auto& generator = Find<LevelGeneratorService>();
    const auto skillCards = generator.GenerateRewardsForLevel(generator.minSkillsDropLevel);
    ASSERT_EQ(skillCards.size(), 1u);
    const PlayerSkillAsset* skill = nullptr;
    // The cards name no skill themselves; the skill is the one whose archetype they carry.
    for (const PlayerSkillAsset* asset : Find<PlayerSkillService>().skills)
        if (asset->itemArchetype == skillCards[0]->archetype) skill = asset;
    ASSERT_NE(skill, nullptr) << "the cards belong to a skill";
    // The first upgrade's price is what unlocks the skill. With no upgrades at all, at() throws
    // and the test fails instead of reading past the end.
    EXPECT_GE(skillCards[0]->count, skill->upgrades.at(0).cardsCount);

    const auto perkCards = generator.GenerateRewardsForLevel(generator.minPerksDropLevel);
    ASSERT_EQ(perkCards.size(), 2u);
    EXPECT_TRUE(perkCards[0]->archetype->IsChildOf(generator.perksArchetype));
    EXPECT_EQ(perkCards[0]->archetype, perkCards[1]->archetype);
    // Compares the pointers: the archetypes are equal, but the entries must be two objects.
    EXPECT_NE(perkCards[0], perkCards[1]) << "two cards, not one counted twice";
}

// A cloud offset may push the difficulty far below zero: an enemy at 0 health would never die.
TEST(EnemyBuilder, HealthNeverFallsBelowOne) {
    EXPECT_FLOAT_EQ(EnemyBuilder::ScaledHealth(100, 1, 0.1f), 110);
    EXPECT_FLOAT_EQ(EnemyBuilder::ScaledStrength(10, 1, 0.1f), 11);
    // The increase is added to the multiplier: 0.1 - 0.5 = -0.4, which would make -40 health, so
    // the floor of 1 applies. In the same way 1 + 0.1 gives 110 above.
    EXPECT_FLOAT_EQ(EnemyBuilder::ScaledHealth(100, 0.1f, -0.5f), 1);
}

}  // namespace
