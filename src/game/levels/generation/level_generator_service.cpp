/*
 * Builds the stages of a level in one of three ways: from balance tables, from a handmade
 * description, or as a bonus round. Each way seeds its generator with the level index, so a
 * level's draws repeat when it is built again, and adding or moving a draw changes what follows
 * it. Ordinary levels scale their enemies by player levels saved in the profile, which
 * TakeEnemySnapshot refreshes at set intervals on the way to the menu. Upgrades bought in between
 * therefore give the player a real lead. Bonus levels read the current level instead.
 */
#include "game/levels/generation/level_generator_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/crafting/receipts_database.h"
#include "game/levels/balance/balance_service.h"
#include "game/levels/balance/boss_template.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/levels/world/background_generation_service.h"
#include "game/perks_skills/perks/player_perks_service.h"

// Zero has no multiple but zero itself, so an interval of 0 gives a single hit at the start and no
// division by zero.
bool IsMultipleOf(int a, int b) {
    if (b == 0) return a == 0;
    // Everything is a multiple of -1, and taking the remainder of the lowest int by -1 would
    // overflow.
    if (b == -1) return true;
    return a % b == 0;
}

// Grows from baseCount by a further baseCount for every maxFactorBase levels, rounded towards
// zero. With base 10 and factor base 20, index 5 gives 12.5 and so 12. There is no upper limit:
// index 40 gives 30.
int LevelGeneratorDesign::EvaluatorFraction::Evaluate(int index) const {
    if (maxFactorBase == 0) return baseCount;
    return static_cast<int>(static_cast<float>(index) / static_cast<float>(maxFactorBase) *
                                static_cast<float>(baseCount) +
                            static_cast<float>(baseCount));
}

// A lower bound above the upper one is the designer's slip: the upper bound wins, as a clamp to an empty range would.
int LevelGeneratorDesign::EvaluatorInt::Evaluate(int index) const {
    // With base 10, factor 2 and limits 0 to 25, index 5 gives 20, and index 10 gives 30, cut to
    // 25.
    return std::min(std::max(baseAmount + index * factor, min), max);
}

// The caller's base replaces the evaluator's own, but the factor and the limits still apply.
float LevelGeneratorDesign::EvaluatorFloat::Evaluate(int index, float overrideBaseAmount) const {
    return std::min(std::max(overrideBaseAmount + static_cast<float>(index) * factor, min), max);
}

void LevelGeneratorService::Inject(const Container& container) {
    FillMissing(container, itemsFactory);
    FillMissing(container, playerPerksService);
}

void LevelGeneratorService::Start() {
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &LevelGeneratorService::TakeEnemySnapshot);
    BuildCardTables();
}

// Null when there is no background service or the location has no boss. The result points into the
// location's preset, so the caller does not own it.
const BossTemplate* LevelGeneratorService::CurrentBoss() const {
    if (!backgroundGenerationService) return nullptr;
    const BossTemplateObject* boss = backgroundGenerationService->CurrentPreset().bossTemplateObject;
    return boss ? &boss->bossTempate : nullptr;
}

// A location's own enemy prefab takes precedence over the common one.
Template<> LevelGeneratorService::CurrentEnemyPrefab() const {
    if (backgroundGenerationService) {
        const Template<>& override = backgroundGenerationService->CurrentPreset().enemiesPrefabOverride;
        if (override) return override;
    }
    return enemyBasePrefab;
}

// Needs the upgrade generator, the balance service and the items factory to be set. Fighting
// stages are added in order of play, and the start stage is put in front at the very end.
std::shared_ptr<LevelData> LevelGeneratorService::GenerateLevel(int levelIndex) const {
    auto level = std::make_shared<LevelData>();
    level->LevelType = LevelData::LevelTypes::DEFAULT;
    level->LevelIndex = levelIndex;
    level->RandomGenerator = std::make_shared<SeededRandom>(levelIndex);
    SeededRandom& random = *level->RandomGenerator;
    const PlayerCharacteristicsProgression& progression = *playerUpgradeGenerator;
    const BalanceService& balance = *balanceService;

    const int healthSnapshot =
        CharacterCharacteristicsService::ReadSavedLevel(Profile::LastEnemyUpgradePlayerHealthLevel);
    const int attackSnapshot =
        CharacterCharacteristicsService::ReadSavedLevel(Profile::LastEnemyUpgradePlayerAttackLevel);

    // The upper bound is exclusive, as the index draws below also require: limits of 2 and 4 give
    // 2 or 3 enemies.
    const int enemyCount = random.Next(minEnemies, maxEnemies);

    // The first chest comes at chestMinLevel and then at each interval: a minimum of 3 and an
    // interval of 5 give levels 3, 8 and 13.
    bool chest = levelIndex == chestMinLevel ||
                 (levelIndex > chestMinLevel && IsMultipleOf(levelIndex - chestMinLevel, chestEveryLevel));
    // Later levels that miss the interval get a chance at a chest. The draw is made on those
    // levels alone, so it shifts the following draws only there.
    if (!chest && levelIndex > chestMinLevel) chest = random.NextDouble() < extraChestChance;
    if (chest) level->Stages.push_back(std::make_shared<ChestStage>());

    // The index counts from zero, hence the added one: with bossLevelIndex 5, bosses come at
    // indices 4, 9 and 14.
    const bool boss = IsMultipleOf(levelIndex + 1, bossLevelIndex);

    for (int i = 0; i < enemyCount; ++i) {
        // The levels cross over: the player's saved attack level sets the enemy's health, and the
        // saved health level sets the enemy's strength. Each side's numbers thus keep pace with
        // the ones they are up against.
        const float health = progression.GetHealthForLevel(balance.enemyHealthLevelOffset + attackSnapshot)->Value();
        const int spread = random.Next(0, healthSpread);
        // The list of behaviours must not be empty, or at() throws.
        const EnemyBehaviourTemplate& kind =
            enemyBehaviourTemplates.at(random.Next(0, static_cast<int>(enemyBehaviourTemplates.size())));
        const int weapon = random.Next(0, static_cast<int>(kind.weapons.size()));

        auto enemy = std::make_shared<EnemyData>();
        enemy->basePrefab = CurrentEnemyPrefab();
        enemy->forceSkinIndex = -1;
        // The sum is cut to a whole number: a spread of 3 on a health of 20.7 gives 23. A boss's
        // health is not rounded.
        enemy->health = static_cast<float>(static_cast<int>(static_cast<float>(spread) + health));
        enemy->weapon = kind.weapons.empty() ? nullptr : kind.weapons[weapon];
        enemy->moneyCount = moneyEvaluator.Evaluate(levelIndex);
        enemy->strength = progression.GetAttackForLevel(balance.enemyAttackLevelOffset + healthSnapshot)->Value();
        enemy->enemyBehaviour = kind.enemyBehaviour;
        enemy->shield = kind.shield;
        enemy->Perks = GeneratePerksForEnemy(levelIndex, i);
        // The finishing move belongs to the level's closing fight, so the last ordinary enemy gets
        // it only when no boss follows. On a boss level with boss finishing moves switched off,
        // nobody gets it.
        if (i == enemyCount - 1 && !boss && !enemy->playerDeathBehaviour && levelIndex >= fatalityMinLevel)
            enemy->playerDeathBehaviour = fatalityDeathBehaviour;
        level->Stages.push_back(std::make_shared<EnemyStage>(enemy, std::nullopt));
    }

    if (boss) {
        const BossTemplate* bossTemplate = CurrentBoss();
        // A boss level cannot be built without a boss, so a location that lacks one stops here and
        // does not yield a level with a fight missing.
        if (!bossTemplate) throw std::logic_error("The current location has no boss");
        auto enemy = std::make_shared<EnemyData>();
        enemy->basePrefab = bossTemplate->prefab;
        enemy->forceSkinIndex = -1;
        enemy->health = progression.GetHealthForLevel(balance.bossHealthLevelOffset + attackSnapshot)->Value() *
                        bossTemplate->healthMultiplier;
        enemy->weapon = bossTemplate->weapon;
        enemy->shield = bossTemplate->shield;
        enemy->moneyCount = bossMoneyEvaluator.Evaluate(levelIndex);
        enemy->strength = progression.GetAttackForLevel(balance.bossAttackLevelOffset + healthSnapshot)->Value();
        // Zero or less means no override, and the field is left as it was.
        if (bossTemplate->damageOverride > 0) enemy->DamageOverride = bossTemplate->damageOverride;
        if (levelIndex >= fatalityMinLevel && GlobalSettings::GetBossFatalityEnabled())
            enemy->playerDeathBehaviour = fatalityDeathBehaviour;
        level->Stages.push_back(std::make_shared<BossStage>(enemy, std::nullopt));
    }

    // Runs once all the fights are in the list and before the start stage joins them, so it works
    // on a list without the start stage.
    SpreadRewardsAndLootbox(*level);
    level->RewardElement = ElementsProgression::Instance().GetNextItem();

    auto start = std::make_shared<LevelStageStart>();
    start->StartItems = itemsFactory->GenerateRandomItems(random, -1);
    level->Stages.insert(level->Stages.begin(), start);
    return level;
}

// Keeps the handmade stages and fills in only what they leave open. The seed still comes from the
// level index, so the filled items repeat as well.
std::shared_ptr<LevelData> LevelGeneratorService::GeneratePredefinedData(const PredefinedLevel& predefined,
                                                                         int levelIndex) const {
    auto level = LevelData::FromPredefined(predefined);
    level->LevelIndex = levelIndex;
    level->RandomGenerator = std::make_shared<SeededRandom>(levelIndex);
    level->RewardElement = ElementsProgression::Instance().GetNextItem();
    level->LevelType = LevelData::LevelTypes::DEFAULT;
    SeededRandom& random = *level->RandomGenerator;

    EnemyStage* last = nullptr;
    for (auto& stage : level->Stages) {
        if (auto* start = dynamic_cast<LevelStageStart*>(stage.get())) {
            // A list that is absent and one that is empty count the same. A stage meant to stay
            // empty must switch off its random generation flag.
            const bool empty = !start->StartItems || start->StartItems->empty();
            if (empty && start->CanGenerateRandomItems)
                start->StartItems = itemsFactory->GenerateRandomItems(random, -1);
        } else if (auto* enemy = dynamic_cast<EnemyStage*>(stage.get())) {
            const bool noDrop = !enemy->Drop || enemy->Drop->empty();
            if (noDrop && enemy->CanGenerateRandomDrop) enemy->Drop = itemsFactory->GenerateRandomItems(random, -1);
            // Any death behaviour already on an enemy is removed here, so that after the loop only
            // the last one can carry the finishing move.
            if (enemy->enemyData) enemy->enemyData->playerDeathBehaviour = nullptr;
            last = enemy;
        }
    }
    // If the last enemy stage has no enemy data, the move is dropped and not handed to an earlier
    // enemy.
    if (last && last->enemyData && levelIndex >= fatalityMinLevel && predefined.CanProvideFatality)
        last->enemyData->playerDeathBehaviour = fatalityDeathBehaviour;
    SpreadExtraRewards(*level);
    return level;
}

std::shared_ptr<LevelData> LevelGeneratorService::GenerateBonusLevel(int levelIndex) const {
    auto level = std::make_shared<LevelData>();
    level->LevelType = LevelData::LevelTypes::BONUS;
    level->LevelIndex = levelIndex;
    level->RandomGenerator = std::make_shared<SeededRandom>(levelIndex);
    SeededRandom& random = *level->RandomGenerator;

    const int enemyCount = random.Next(minBonusEnemies, maxBonusEnemies);
    // Uses the player's health level of this moment, not the saved one, so bonus enemies follow
    // upgrades at once. The value is worked out once and shared by all of them.
    const float strength = playerUpgradeGenerator
                               ->GetAttackForLevel(CharacterCharacteristicsService::CurrentHealthLevel() +
                                                   bonusLevelEnemyAttackUpgradeOffset)
                               ->Value();
    for (int i = 0; i < enemyCount; ++i) {
        auto enemy = std::make_shared<EnemyData>();
        enemy->basePrefab = enemyBonusPrefab;
        enemy->forceSkinIndex = -1;
        enemy->health = static_cast<float>(bonusEnemyHealth);
        const int weapon = random.Next(0, static_cast<int>(enemiesWeaponsBonusLevel.size()));
        enemy->weapon = enemiesWeaponsBonusLevel.empty() ? nullptr : enemiesWeaponsBonusLevel[weapon];
        enemy->moneyCount = bonusMoneyEvaluator.Evaluate(levelIndex);
        enemy->strength = strength;
        level->Stages.push_back(std::make_shared<EnemyStage>(enemy, std::nullopt));
    }

    // The board holds the inputs of two or three recipes of the bonus items.
    std::vector<const ItemObject*> pool = bonusItems;
    // The added one makes the maximum reachable, since the upper bound is exclusive.
    const int recipeCount = random.Next(bonusItemsMinCount, bonusItemsMaxCount + 1);
    std::vector<const ReceiptObject*> collected;
    const ReceiptsDatabase* book = ReceiptsDatabase::Instance();
    // Each drawn item leaves the pool, so none is picked twice. An item without recipes still uses
    // up a turn, and the board may then hold fewer recipes than were drawn.
    for (int k = 0; k < recipeCount && !pool.empty(); ++k) {
        const int j = random.Next(0, static_cast<int>(pool.size()));
        const auto recipes = book ? book->GetAllReceipts(pool[j]) : ReceiptsDatabase::Receipts{};
        if (!recipes.empty()) collected.push_back(recipes[random.Next(0, static_cast<int>(recipes.size()))]);
        pool.erase(pool.begin() + j);
    }
    ItemList startItems;
    auto countOf = [&](const ItemObject* item) { return std::count(startItems.begin(), startItems.end(), item); };
    while (!collected.empty()) {
        const int j = random.Next(0, static_cast<int>(collected.size()));
        const ReceiptObject& recipe = *collected[j];
        // Inputs are shared between recipes, so the board is enough for any one of them but not
        // always for all together. For A+A followed by A+B it holds A, A, B, and not four items. A
        // recipe of two equal inputs tops the item up to two, counting those already there.
        if (recipe.item1 == recipe.item2) {
            for (auto have = countOf(recipe.item1); have < 2; ++have) startItems.push_back(recipe.item1);
        } else {
            if (countOf(recipe.item1) == 0) startItems.push_back(recipe.item1);
            if (countOf(recipe.item2) == 0) startItems.push_back(recipe.item2);
        }
        // Recipes are taken in random order, which also mixes the order of the items on the board.
        collected.erase(collected.begin() + j);
    }
    auto start = std::make_shared<LevelStageStart>();
    start->StartItems = std::move(startItems);
    level->Stages.insert(level->Stages.begin(), start);
    return level;
}

void LevelGeneratorService::TakeEnemySnapshot() {
    const int index = GameplayControlService::CurrentLevelIndex();
    // One snapshot per level index: going back to the menu again on the same level, after buying
    // upgrades, does not make the enemies stronger.
    if (index == Profile::LastEnemyUpgradeLevel.Get()) return;
    // With an interval of 3, snapshots fall on indices 0, 3, 6 and so on; the levels in between
    // keep the older numbers.
    if (index != 0 && !IsMultipleOf(index, balanceService->upgradeEnemyLevelIndex)) return;
    // The index and both player levels are saved together, so GenerateLevel reads a pair taken at
    // the same moment.
    Profile::LastEnemyUpgradeLevel.Set(index);
    Profile::LastEnemyUpgradePlayerHealthLevel.Set(CharacterCharacteristicsService::CurrentHealthLevel());
    Profile::LastEnemyUpgradePlayerAttackLevel.Set(CharacterCharacteristicsService::CurrentAttackLevel());
    if (Application::IsDevelopmentBuild()) Log::Info("Enemies rebalanced.");
}
