// A skill's cards, as the inventory sees them.
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "support/game_test.h"

namespace {

using SkillCardsTest = GameTest;

// Every skill's cards know their skill, and their first card is news only while the skill is locked.
TEST_F(SkillCardsTest, AFirstCardIsNewOnlyWhileItsSkillIsLocked) {
    Boot();
    ASSERT_FALSE(Skills::All().empty());
    for (const PlayerSkillAsset* skill : Skills::All()) {
        const auto* container = skill->itemArchetype->GetBehaviour<ItemSkillContainer>();
        ASSERT_NE(container, nullptr) << skill->skillName;
        EXPECT_EQ(container->skillName, skill->skillName);
        const IItemNewInfo* info = skill->itemArchetype->GetBehaviour<IItemNewInfo>();
        skill->SetCurrentLevel(0);
        EXPECT_TRUE(info->CanBeNew()) << skill->skillName;
        skill->SetCurrentLevel(1);
        EXPECT_FALSE(info->CanBeNew()) << skill->skillName;
    }
}

}  // namespace
