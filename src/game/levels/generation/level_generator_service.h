// Turns a level index into a level. A main level is drawn from a generator seeded with its index, so one
// index always gives the same level for the same hero; the first levels may be copied from designer
// levels, and the bonus level has a recipe of its own. Enemy strength follows the hero's upgrades
// through a snapshot taken every few levels on the way back to the menu.
//
// The order of the draws is the level: level_generator_service.cpp takes them from the level's own
// generator in the order the design fixes, level_rewards.cpp from generators of their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/utilities/colors_asset.h"
#include "game/levels/data/level_data.h"

class BackgroundGenerationService;
class BalanceService;
class InventoryItemArchetype;
class ItemsDatabase;
class ItemsFactory;
class LootboxSlots;
class PlayerCharacteristicsProgression;
class PlayerPerksService;
struct BossTemplate;

// The designer's numbers of the generator, apart from its scene references.
struct LevelGeneratorDesign {
    struct EnemyBehaviourTemplate {
        const EnemyBehaviour* enemyBehaviour = nullptr;
        std::vector<const ItemObject*> weapons;  // at least one
        const ItemObject* shield = nullptr;
    };

    // index / maxFactorBase * baseCount + baseCount, truncated.
    struct EvaluatorFraction {
        int baseCount = 50;
        int maxFactorBase = 100;
        int Evaluate(int index) const;
    };

    // baseAmount + index * factor, kept within [min, max]; no setting of the generator uses these two kinds.
    struct EvaluatorInt {
        int baseAmount = 0;
        int factor = 0;
        int min = 0;
        int max = 100;
        int Evaluate(int index) const;
    };
    struct EvaluatorFloat {
        float baseAmount = 0;
        float factor = 0;
        float min = 0;
        float max = 100;
        float Evaluate(int index) const { return Evaluate(index, baseAmount); }
        float Evaluate(int index, float overrideBaseAmount) const;
    };

    struct CountChance {
        int Count = 0;
        float Chance = 0;
    };

    struct PredefinedRewards {
        int Level = 0;
        std::vector<std::shared_ptr<InventoryItem>> Rewards;
    };

    // The level's structure.
    int minEnemies = 3;
    int maxEnemies = 5;  // not included
    Template<> enemyBasePrefab;
    std::vector<EnemyBehaviourTemplate> enemyBehaviourTemplates;
    const PlayerDeathBehaviour* fatalityDeathBehaviour = nullptr;
    int fatalityMinLevel = 0;
    int bossLevelIndex = 6;
    int healthSpread = 10;
    EvaluatorFraction moneyEvaluator;
    EvaluatorFraction bossMoneyEvaluator;
    EvaluatorFraction bonusMoneyEvaluator;
    int chestMinLevel = 6;
    int chestEveryLevel = 3;
    float extraChestChance = 0.2f;

    // The bonus level.
    int minBonusEnemies = 10;
    int maxBonusEnemies = 10;
    Template<> enemyBonusPrefab;
    std::vector<const ItemObject*> enemiesWeaponsBonusLevel;
    int bonusEnemyHealth = 20;
    std::vector<const ItemObject*> bonusItems;
    int bonusItemsMinCount = 2;
    int bonusItemsMaxCount = 3;  // included
    int bonusLevelEnemyAttackUpgradeOffset = 2;

    // Rewards, lootboxes and enemy perks.
    float enemiesPerksRatingFactor = 0.75f;
    int minPerksDropLevel = 18;
    // Given in place of what a level would draw.
    std::vector<PredefinedRewards> predefinedRewards;
    // Paid on top of what a level pays otherwise, by the designer's first levels too: the gems.
    std::vector<PredefinedRewards> extraRewards;
    const InventoryItemArchetype* perksArchetype = nullptr;
    float perksDropRate = 0.5f;
    std::vector<CountChance> perksCountChances;
    int minSkillsDropLevel = 9;
    int bossSkillCards = 5;
    const InventoryItemArchetype* skillsArchetype = nullptr;
    float skillsDropRate = 0.15f;
    int guaranteedSkillDropRate = 6;
    std::vector<CountChance> skillsCountChances;
    float minKeysDropLevel = 18;
    float keysDropRate = 0.25f;
    std::vector<CountChance> keysCountChances;
    const InventoryItemArchetype* keysArchetype = nullptr;
    int minLootboxDropLevel = 25;
    int lootboxDropLevelStep = 2;
    int firstLootboxID = 0;
    ColorsAsset perksColors;
};

class LevelGeneratorService : public Component, public LevelGeneratorDesign {
public:
    // What it reads. Those marked optional may stay empty: no perks, no lootboxes.
    const ItemsDatabase* database = nullptr;
    LootboxSlots* lootboxDataService = nullptr;  // optional
    const PlayerCharacteristicsProgression* playerUpgradeGenerator = nullptr;
    Ref<ItemsFactory> itemsFactory;
    Ref<BackgroundGenerationService> backgroundGenerationService;
    Ref<PlayerPerksService> playerPerksService;  // optional
    Ref<BalanceService> balanceService;

    std::shared_ptr<LevelData> GenerateLevel(int levelIndex) const;
    std::shared_ptr<LevelData> GeneratePredefinedData(const PredefinedLevel& predefined, int levelIndex) const;
    std::shared_ptr<LevelData> GenerateBonusLevel(int levelIndex) const;

    // The predefined entry or the draw, then the extra rewards.
    std::vector<std::shared_ptr<InventoryItem>> GenerateRewardsForLevel(int levelIndex) const;
    std::vector<PerkLevel> GeneratePerksForEnemy(int levelIndex, int enemyIndex) const;
    // Builds the card tables; the first frame does it too.
    void BuildCardTables();

    const std::vector<const InventoryItemArchetype*>& AllSkills() const { return allSkills; }
    const std::vector<const InventoryItemArchetype*>& AllPerks() const { return allPerks; }
    const ColorsAsset& PerkColors() const { return perksColors; }
    static bool IsLootboxEnabled();
    bool PerksWillGenerated() const;
    bool SkillsWillGenerated() const;
    bool KeysWillGenerated() const;

    // The hero's upgrades that the enemies are sized on; taken on the way back to the menu.
    void TakeEnemySnapshot();

private:
    void Inject(const Container& container) override;
    void Start() override;

    const BossTemplate* CurrentBoss() const;
    Template<> CurrentEnemyPrefab() const;
    std::vector<std::shared_ptr<InventoryItem>> DrawRewardsForLevel(int levelIndex) const;
    void SpreadRewardsAndLootbox(LevelData& level) const;
    void SpreadExtraRewards(LevelData& level) const;
    static int PickCount(const std::vector<CountChance>& table, float u, bool inclusive);

    std::vector<const InventoryItemArchetype*> allSkills;
    std::vector<const InventoryItemArchetype*> allPerks;
    std::vector<std::pair<const InventoryItemArchetype*, float>> perksDropChances;  // ascending
    float allPerksDropChancesSum = 0;
};

// a is a multiple of b; a mod 0 is a, and a mod -1 is 0.
bool IsMultipleOf(int a, int b);
