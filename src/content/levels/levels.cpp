/*
 * Builds the services that run the levels, each on its own child of a single "Levels" node, and
 * wires them to each other by pointer. Designer values flow from the level files into the balance,
 * generation and stage services, while the hero, cameras and backgrounds come from the gameplay
 * scene. The build steps share that node: later ones search it for services that earlier ones
 * added, so their order matters. The node is woken when all steps are done. Moving the bonus
 * button onto the main menu is a separate call, which needs the services to exist already.
 */
#include "content/levels/levels.h"

#include <stdexcept>

#include "content/characters/character_templates.h"
#include "content/levels/level_files.h"
#include "content/levels/level_templates.h"
#include "content/levels/world_templates.h"
#include "content/theme/widgets.h"
#include "engine/camera/virtual_camera.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/timeline/timeline_director.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/fight_assets.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/balance/balance_config_setup.h"
#include "game/levels/balance/balance_service.h"
#include "game/levels/bonus/bonus_level_service.h"
#include "game/levels/fatality/fatality_ui_service.h"
#include "game/levels/fatality/quick_time_event_context.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/processing/chest_stage_processor.h"
#include "game/levels/processing/enemy_builder.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/processing/level_processing_service.h"
#include "game/levels/processing/simple_stage_processors.h"
#include "game/levels/progress/game_progress_tracking_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/levels/world/background_generation_service.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/rewards_service.h"

namespace content {
namespace {

constexpr float kChestStopDistance = 3;
// Further than the stop distance, so that the hero runs up to the chest.
constexpr float kChestSpawnOffset = 6;

// Balance and tactics take their designer values as they wake.
void AddBalance(GameObject& levels, const LevelFiles& files) {
    auto& balance = levels.AddChild("BalanceService").Add<BalanceService>();
    balance.BalanceDataToParameters(files.balance);
    balance.bossHealthLevelOffset = files.bossHealthOffset;
    balance.bossAttackLevelOffset = files.bossAttackOffset;

    auto& setup = levels.AddChild("BalanceConfigSetup").Add<BalanceConfigSetup>();
    FightAssets& tactics = FightAssets::Get();
    setup.enemyDefaultBehaviour = &tactics.enemyDefault;
    setup.bossDefaultBehaviour = &tactics.bossDefault;
    setup.enemyGuardBehaviour = &tactics.enemyGuard;
    setup.enemyAssassinBehaviour = &tactics.enemyAssassin;
    setup.bossAssassinBehaviour = &tactics.bossAssassin;
    // The values are positional, so their order must follow the fields of the config. They are the
    // configs of the five behaviours set above, and the last, empty list is filled by the loop
    // below.
    setup.defaultConfig = {tactics.enemyDefault.config,  tactics.bossDefault.config,  tactics.enemyGuard.config,
                           tactics.enemyAssassin.config, tactics.bossAssassin.config, {}};
    for (BossTemplateObject& boss : files.bosses) {
        // The pointer leads to the boss in the level files themselves, so a later retune there is
        // seen here. The files are const, but their bosses are mutable, and a deque keeps its
        // elements in place when it grows at either end.
        setup.bossTemplateObjects.push_back(&boss);
        // Records the boss's id and numbers as they stand at build time, beside the live pointer.
        setup.defaultConfig.bossConfigs.push_back(
            {boss.id, boss.bossTempate.healthMultiplier, boss.bossTempate.damageOverride});
    }
}

void AddGeneration(GameplayScene& gameplay, GameObject& levels, const LevelFiles& files) {
    auto& generator = levels.AddChild("LevelGeneratorService").Add<LevelGeneratorService>();
    // Assigns just the design part that the generator inherits and leaves its own fields alone. It
    // replaces that whole part, so a design field set before this line would be lost.
    static_cast<LevelGeneratorDesign&>(generator) = files.generation;
    generator.enemyBasePrefab = EnemyTemplate("enemy_meadow");
    generator.enemyBonusPrefab = EnemyTemplate("bonus_enemy");
    generator.fatalityDeathBehaviour = FightAssets::Get().Death("fatality");
    // The generator and the upgrades service below point to the same progression in the level
    // files, so both work from one set of upgrade tables.
    generator.playerUpgradeGenerator = &files.progression;
    // Finds the service that AddBalance put under the same node, so that step must run first. The
    // node is still asleep, hence the search through inactive objects.
    generator.balanceService = levels.GetInChildren<BalanceService>(Search::IncludeInactive);
    generator.backgroundGenerationService = &gameplay.Find<BackgroundGenerationService>();

    auto& control = levels.AddChild("GameplayControlService").Add<GameplayControlService>();
    // Keeps addresses of elements of a vector, so the list must not grow or be reordered
    // afterwards.
    for (const PredefinedLevel& level : files.predefined) control.predefinedLevels.push_back(&level);
    control.levelGenerationService = &generator;

    generator.database = &ItemsDatabase::Get();
    generator.skillsArchetype = ItemsDatabase::Get().Find("Skills");
    generator.perksArchetype = ItemsDatabase::Get().Find("Perks");
    generator.keysArchetype = ItemsDatabase::Get().Find("Keys");
    // Turns card names into inventory items. An entry for level 4 with Skills 3 and Keys 1 gives
    // one record with Level 4 and two items, of counts 3 and 1. An entry without cards still gives
    // a record, with no rewards in it.
    for (const PredefinedCards& entry : files.predefinedCards) {
        LevelGeneratorService::PredefinedRewards& rewards = generator.predefinedRewards.emplace_back();
        rewards.Level = entry.level;
        for (const auto& [name, count] : entry.cards) {
            const InventoryItemArchetype* card = ItemsDatabase::Get().Find(name);
            // An unknown name stops the whole build here, and the message gives the name to look
            // for in the data.
            if (!card) throw std::runtime_error("data/levels/generation.json: no card is named " + name);
            rewards.Rewards.push_back(std::make_shared<InventoryItem>(card, count));
        }
    }

    auto& upgrades = levels.AddChild("CharacterCharacteristicsService").Add<CharacterCharacteristicsService>();
    upgrades.playerUpgradeGenerator = &files.progression;
    // Without a hero there is nothing to attach the effects to, and the three fields keep their
    // defaults.
    if (GameObject* hero = gameplay.hero) {
        upgrades.healthLvlUpVFX = AttachEffect("level_up_health", hero, {0, 0.1f, 0}, false);
        upgrades.attackLvlUpVFX = AttachEffect("level_up_attack", hero, {0, 0.1f, 0}, false);
        upgrades.moneyLvlUpVFX = AttachEffect("level_up_money", hero, {0, 0.1f, 0}, false);
    }
}

void AddStages(GameplayScene& gameplay, GameObject& levels, const LevelFiles& files) {
    auto& tracking = levels.AddChild("GameProgressTrackingService").Add<GameProgressTrackingService>();
    auto& processing = levels.AddChild("LevelProcessingService").Add<LevelProcessingService>();
    processing.trackingService = &tracking;
    processing.enableLogging = true;  // development builds only
    // The completion stage must exist as soon as the service is added, since the service has not
    // woken yet. It is not the completion processor, which is handed over at the end of this
    // function.
    processing.completionStage->FinishRunDuration = files.completionRun;

    GameObject& stages = levels.AddChild("Stages");
    auto& start = stages.AddChild("LevelStartStageProcessor").Add<LevelStartStageProcessor>();
    auto& perks = stages.AddChild("InstallPerksStageProcessor").Add<InstallPerksStageProcessor>();
    auto& completion = stages.AddChild("LevelCompleteStageProcessor").Add<LevelCompleteStageProcessor>();
    auto& builder = stages.AddChild("EnemyBuilder").Add<EnemyBuilder>();
    builder.balanceService = levels.GetInChildren<BalanceService>(Search::IncludeInactive);

    GameObject& spawnLine = stages.AddChild("EnemySpawnLine");
    auto& enemies = stages.AddChild("EnemyStageProcessor").Add<EnemyStageProcessor>();
    enemies.enemySpawnLine = &spawnLine;
    enemies.playerTransform = gameplay.hero;
    enemies.enemyBuilder = &builder;
    // The same tracker as the processing service has, so both work on one record of progress.
    enemies.trackerService = &tracking;

    auto& chest = stages.AddChild("ChestStageProcessor").Add<ChestStageProcessor>();
    chest.chestPrefab = ChestTemplate();
    chest.bonusChestParent = &stages.AddChild("Chests");
    chest.chestCameraTarget = &stages.AddChild("ChestCameraTarget");
    chest.playerTransform = gameplay.hero;
    chest.chestSpawnOffset = kChestSpawnOffset;
    chest.chestStopDistance = kChestStopDistance;
    // The chest's camera follows and looks at one node, so moving that node moves the whole shot.
    // The step is skipped if the scene has no bindings or they have no chest camera.
    if (auto* bindings = Scenes::Find<CamerasBindings>(Search::IncludeInactive);
        bindings && bindings->chestVirtualCamera) {
        bindings->chestVirtualCamera->follow = chest.chestCameraTarget;
        bindings->chestVirtualCamera->lookAt = chest.chestCameraTarget;
    }

    // Looked up again on a looser condition: the three stages get the bindings even when the chest
    // camera is missing.
    if (auto* bindings = Scenes::Find<CamerasBindings>(Search::IncludeInactive)) {
        enemies.camerasBindings = bindings;
        chest.camerasBindings = bindings;
        completion.camerasBindings = bindings;
    }

    processing.startStageProcessor = &start;
    processing.installPerksStageProcessor = &perks;
    processing.completionProcessor = &completion;
    processing.enemyStageProcessor = &enemies;
    processing.chestStageProcessor = &chest;
}

void AddMoney(GameplayScene& gameplay, GameObject& levels) {
    auto& spawner = levels.AddChild("MoneySpawner").Add<MoneySpawner>();
    spawner.moneyPackPrefab = CoinTemplate();
    // The height first drops to -0.6 at 0.35 and then climbs to 1, while the position curve has no
    // key between its ends.
    spawner.heightCurve = Curve::Smooth({{0, 0}, {0.35f, -0.6f}, {1, 1}});
    spawner.positionCurve = Curve::Smooth({{0, 0}, {1, 1}});
    // On the main camera the receiver moves with the view. It then lies outside the "Levels" node,
    // so that node's sleep does not hold it back; without a camera it goes under the node like the
    // rest.
    GameObject& receiverObject =
        gameplay.mainCamera ? gameplay.mainCamera->AddChild("MoneyReceiver") : levels.AddChild("MoneyReceiver");
    auto& trigger = receiverObject.Add<SphereCollider>();
    trigger.radius = 0.35f;
    auto& receiver = receiverObject.Add<MoneyReceiver>();
    receiver.receiveTrigger = &trigger;
    levels.AddChild("RewardsService").Add<RewardsService>();
}

void AddFatality(GameplayScene& gameplay, GameObject& levels) {
    auto& offer = levels.AddChild("FatalityUIService").Add<FatalityUIService>();
    BuildFatalityOverlay(offer);
    // These searches rely on AddGeneration and AddStages having run, and the one for the money
    // spawner below on AddMoney.
    offer.gameplayControlService = levels.GetInChildren<GameplayControlService>(Search::IncludeInactive);
    offer.enemyStageProcessor = levels.GetInChildren<EnemyStageProcessor>(Search::IncludeInactive);
    // Without a hero the offer is still built and wired, but it gets no director, context or
    // cameras. The lines below may therefore use the hero unchecked.
    if (!gameplay.hero) return;
    auto& director = gameplay.hero->AddChild("FatalityDirector").Add<TimelineDirector>();
    auto& context = director.object->Add<QuickTimeEventContext>();
    context.Director = &director;
    context.enemyDefaultDeath = FightAssets::Get().Death("enemy");
    context.enemyStageProcessor = offer.enemyStageProcessor;
    context.moneySpawner = levels.GetInChildren<MoneySpawner>(Search::IncludeInactive);
    context.goreEffects = FatalityGoreEffects();
    context.camerasBindings = Scenes::Find<CamerasBindings>(Search::IncludeInactive);
    BuildFatalityStage(context, *gameplay.hero, levels);
}

void AddBonusLevel(GameObject& levels) {
    auto& service = levels.AddChild("BonusLevelService").Add<BonusLevelService>();
    // The button is built on a canvas under the service and starts hidden.
    service.bonusLevelButton = &BuildBonusLevelButton(*service.object);
}

}  // namespace

// Call it after BuildLevels and once the main menu exists. If there is no menu, the button stays
// on its own canvas.
void AttachLevelsToScreens(GameplayScene& gameplay) {
    GameObject* menu = Scenes::FindObject("MainMenu", Search::IncludeInactive);
    auto& bonus = gameplay.Find<BonusLevelService>();
    if (!menu || !bonus.bonusLevelButton) return;
    // Keeping the local pose means that the button's offsets, such as 40 in from the right, now
    // count from the menu.
    bonus.bonusLevelButton->object->SetParent(menu, Keep::LocalPose);
}

void BuildLevels(GameplayScene& gameplay) {
    const LevelFiles& files = Levels();
    // Asleep until all are wired: several act on their fields as they wake.
    GameObject& levels = gameplay.services.AddChild("Levels");
    levels.SetActive(false);
    // Balance goes first because generation and stages look it up. Fatality comes after
    // generation, stages and money, since it takes a service from each.
    AddBalance(levels, files);
    AddGeneration(gameplay, levels, files);
    AddStages(gameplay, levels, files);
    AddMoney(gameplay, levels);
    AddFatality(gameplay, levels);
    AddBonusLevel(levels);
    // Wakes the services together, with their fields filled. If a step above throws, this is not
    // reached and the node stays asleep.
    levels.SetActive(true);
}

}  // namespace content
