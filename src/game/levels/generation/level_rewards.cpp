// The cards a generated level pays, its lootbox, and the perks its enemies carry. Each uses a generator
// of its own, so that none of them moves the level's own sequence.
#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/settings/global_settings.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/data/lootbox_slots.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/processing/level_processing_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_service.h"

// Rebuilds the tables from nothing, so a second call does not double the perks or their chance
// sum. With no database they stay empty, and then no skill or perk card is drawn and no enemy gets
// perks.
void LevelGeneratorService::BuildCardTables() {
    allSkills.clear();
    allPerks.clear();
    perksDropChances.clear();
    allPerksDropChancesSum = 0;
    if (!database) return;
    if (skillsArchetype) allSkills = database->GetArchetypes(skillsArchetype, true, false);
    if (perksArchetype) {
        for (const InventoryItemArchetype* perk : database->GetArchetypes(perksArchetype, true, false)) {
            const auto* behaviour = perk->GetBehaviour<PerkItemBehaviour>();
            // A perk that cannot be installed is left out here, which is why GeneratePerksForEnemy
            // reads the behaviour of a perk from allPerks without a null check.
            if (!behaviour || !behaviour->playerPerkBehaviourPrefab) continue;
            allPerks.push_back(perk);
            const int colour = behaviour->Level();
            if (auto* card = perk->GetBehaviour<ItemCardData>();
                card && colour >= 0 && colour < static_cast<int>(perksColors.colors.size()))
                card->CardBackgroundColor = perksColors.colors[colour];
            const auto* chance = perk->GetBehaviour<ItemDropChance>();
            // A perk with no drop chance still joins the table with 0. Enemies can carry it, but a
            // reward draw reaches it only when the drawn value is exactly 0.
            perksDropChances.emplace_back(perk, chance ? chance->dropChance : 0.0f);
            allPerksDropChancesSum += perksDropChances.back().second;
        }
    }
    // The order decides which perk a given number lands on in DrawRewardsForLevel. The stable sort
    // keeps perks of equal chance in database order, so the same seed keeps giving the same card.
    std::stable_sort(perksDropChances.begin(), perksDropChances.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

bool LevelGeneratorService::IsLootboxEnabled() {
    const float chance = GlobalSettings::LootboxChance.Get();
    return chance > 0 && chance > std::numeric_limits<float>::epsilon();
}
// These three answer for the level the player is on, while DrawRewardsForLevel tests the index it
// is given.
bool LevelGeneratorService::PerksWillGenerated() const {
    return GameplayControlService::CurrentLevelIndex() >= minPerksDropLevel;
}
bool LevelGeneratorService::SkillsWillGenerated() const {
    return GameplayControlService::CurrentLevelIndex() >= minSkillsDropLevel;
}
bool LevelGeneratorService::KeysWillGenerated() const {
    return minKeysDropLevel <= static_cast<float>(GameplayControlService::CurrentLevelIndex());
}

// Weighted pick: u is scaled by the sum of the chances, so they need not add up to 1. With chances
// 3 and 1 for counts 1 and 2, u = 0.8 gives x = 3.2; that passes the first entry, leaves 0.2 and
// picks count 2.
int LevelGeneratorService::PickCount(const std::vector<CountChance>& table, float u, bool inclusive) {
    float total = 0;
    for (const CountChance& entry : table) total += entry.Chance;
    float x = total * u;
    for (const CountChance& entry : table) {
        // The modes differ only when x equals the chance: at u = 0 an entry of chance 0 is taken
        // when inclusive and passed over otherwise.
        if (inclusive ? x <= entry.Chance : x < entry.Chance) return entry.Count;
        x -= entry.Chance;
    }
    // Reached with an empty table, or when rounding leaves a remainder past the last entry.
    return 0;
}

namespace {

// Collects the fights in stage order, classes derived from EnemyStage included. The pointers are
// borrowed from the level and last only as long as its stages.
std::vector<EnemyStage*> Fights(LevelData& level) {
    std::vector<EnemyStage*> fights;
    for (auto& stage : level.Stages)
        if (auto* enemy = dynamic_cast<EnemyStage*>(stage.get())) fights.push_back(enemy);
    return fights;
}

}  // namespace

std::vector<std::shared_ptr<InventoryItem>> LevelGeneratorService::GenerateRewardsForLevel(int levelIndex) const {
    std::vector<std::shared_ptr<InventoryItem>> rewards = DrawRewardsForLevel(levelIndex);
    // The settings' own reward objects are handed out, not copies, so changing one later would
    // change the entry as well.
    for (const PredefinedRewards& entry : extraRewards)
        if (entry.Level == levelIndex) rewards.insert(rewards.end(), entry.Rewards.begin(), entry.Rewards.end());
    return rewards;
}

std::vector<std::shared_ptr<InventoryItem>> LevelGeneratorService::DrawRewardsForLevel(int levelIndex) const {
    std::vector<std::shared_ptr<InventoryItem>> rewards;
    // The first matching entry wins and no number is drawn; an entry with an empty list means that
    // the level pays no cards of its own.
    for (const PredefinedRewards& entry : predefinedRewards)
        if (entry.Level == levelIndex) return entry.Rewards;

    SeededRandom random(levelIndex);
    // Drawn before any test, so a level uses up this number even when it can pay no skill. Moving
    // it into the branch would shift the perk and key draws below.
    const double first = random.NextDouble();
    const int skillCount = static_cast<int>(allSkills.size());
    if (levelIndex >= minSkillsDropLevel && skillCount > 0) {
        // With a rate of 6, index 11 is guaranteed a skill because 11 + 1 is a multiple of 6. The
        // amount is fixed here, so no number is spent on a count.
        if (IsMultipleOf(levelIndex + 1, guaranteedSkillDropRate)) {
            const int skill = random.Next(skillCount);
            rewards.push_back(std::make_shared<InventoryItem>(allSkills[skill], bossSkillCards));
        } else if (static_cast<float>(first) < skillsDropRate) {
            const int skill = random.Next(skillCount);
            const int count = PickCount(skillsCountChances, static_cast<float>(random.NextDouble()), false);
            rewards.push_back(std::make_shared<InventoryItem>(allSkills[skill], count));
        }
    }
    if (levelIndex >= minPerksDropLevel && random.NextDouble() < perksDropRate) {
        const int count = PickCount(perksCountChances, static_cast<float>(random.NextDouble()), true);
        // Each round is independent, so the same perk can come twice, as two separate items of one
        // card.
        for (int i = 0; i < count; ++i) {
            float y = static_cast<float>(random.NextDouble()) * allPerksDropChancesSum;
            // With chances 0.1, 0.3 and 0.6 and y = 0.35, the first perk is passed, y drops to
            // 0.25 and the second is taken. An empty table adds nothing.
            for (const auto& [perk, chance] : perksDropChances) {
                if (chance >= y) {
                    rewards.push_back(std::make_shared<InventoryItem>(perk, 1));
                    break;
                }
                y -= chance;
            }
        }
    }
    if (minKeysDropLevel <= static_cast<float>(levelIndex) && random.NextDouble() < keysDropRate) {
        const int count = PickCount(keysCountChances, static_cast<float>(random.NextDouble()), true);
        if (count > 0 && keysArchetype) rewards.push_back(std::make_shared<InventoryItem>(keysArchetype, count));
    }
    return rewards;
}

void LevelGeneratorService::SpreadRewardsAndLootbox(LevelData& level) const {
    const std::vector<EnemyStage*> fights = Fights(level);
    if (fights.empty()) return;
    const int levelIndex = level.LevelIndex;
    const int fightCount = static_cast<int>(fights.size());
    SeededRandom random(levelIndex);
    // One draw per reward picks its fight, so one fight may get several and another none. The
    // order of the list therefore matters as much as its contents.
    for (auto& reward : GenerateRewardsForLevel(levelIndex)) fights[random.Next(fightCount)]->Rewards.push_back(reward);

    if (levelIndex < minLootboxDropLevel || !IsLootboxEnabled()) return;
    const bool first = levelIndex == minLootboxDropLevel;
    const double u = random.NextDouble();
    // With a step of 2 and the last lootbox at level 27, level 28 is refused and level 29 may pay.
    // This depends on progress, so the index alone does not settle the lootbox.
    const bool stepPassed = levelIndex - LevelProcessingService::LastLootboxDropLevel() >= lootboxDropLevelStep;
    if (Application::IsDevelopmentBuild())
        Log::Info("Random for lootbox: {}, chance: {}, isFirst: {}, canBeDropped by level step {}", u,
                  GlobalSettings::LootboxChance.Get(), ToText(first), ToText(stepPassed));
    // The first lootbox level needs neither the step nor the luck, only the lootboxes being
    // enabled.
    if (!first && !(stepPassed && static_cast<float>(u) < GlobalSettings::LootboxChance.Get())) return;

    const std::vector<LootboxSlots::Kind> kinds =
        lootboxDataService ? lootboxDataService->Kinds() : std::vector<LootboxSlots::Kind>{};
    float total = 0;
    for (const auto& kind : kinds) total += kind.dropChance;
    float x = total * static_cast<float>(random.NextDouble());
    int id = 0;
    for (const auto& kind : kinds) {
        if (kind.dropChance >= x) {
            id = kind.id;
            break;
        }
        x -= kind.dropChance;
    }
    // Replaces the drawn kind after its number has been spent, so the pick of the fight below uses
    // the same place in the sequence either way.
    if (first) id = firstLootboxID;
    if (id == 0 || !lootboxDataService) return;
    fights[random.Next(fightCount)]->lootboxData = lootboxDataService->Create(id);
}

// A designer's level pays its extra rewards as a drawn one does, from a generator of its own.
void LevelGeneratorService::SpreadExtraRewards(LevelData& level) const {
    // Hands out the extra rewards alone. GenerateRewardsForLevel already includes them, so running
    // this and SpreadRewardsAndLootbox on one level would pay them twice.
    const std::vector<EnemyStage*> fights = Fights(level);
    if (fights.empty()) return;
    SeededRandom random(level.LevelIndex);
    for (const PredefinedRewards& entry : extraRewards)
        if (entry.Level == level.LevelIndex)
            for (const auto& reward : entry.Rewards)
                fights[random.Next(static_cast<int>(fights.size()))]->Rewards.push_back(reward);
}

std::vector<PerkLevel> LevelGeneratorService::GeneratePerksForEnemy(int levelIndex, int enemyIndex) const {
    std::vector<PerkLevel> perks;
    if (!playerPerksService || allPerks.empty()) return perks;
    // The enemy's budget is a share of the summed ratings of the hero's installed perks: ratings
    // 40 and 20 with a factor of 0.75 give 45. A hero without perks meets enemies without perks.
    float budget = 0;
    for (const auto& [card, behaviour] : playerPerksService->InstalledPerks())
        if (behaviour) budget += behaviour->BattleRating();
    budget *= enemiesPerksRatingFactor;

    // Seeds do not overlap between levels while enemyIndex stays within 0 to 9: enemy 3 of level
    // 20 uses 203.
    SeededRandom random(enemyIndex + 10 * levelIndex);
    // The cap ends the search when nothing fits. An accepted rating is strictly below the budget,
    // so a positive budget stays positive and the attempts run to the cap.
    for (int attempt = 0; budget > 0 && attempt < 101; ++attempt) {
        const InventoryItemArchetype* perk = allPerks[random.Next(static_cast<int>(allPerks.size()))];
        const int level = random.Next(4);
        const auto* behaviour = perk->GetBehaviour<PerkItemBehaviour>();
        const float rating = behaviour->GetBattleRatingForLevel(level);
        // From a budget of 45 a perk rated 30 is taken and leaves 15; one rated exactly 15 is then
        // refused. Ratings of zero or less are refused too, and a perk may be taken more than
        // once.
        if (behaviour->canBeOnEnemy && rating < budget && rating > std::numeric_limits<float>::min()) {
            perks.push_back({perk, level});
            budget -= rating;
        }
    }
    return perks;
}
