/*
 * Runs the three stages that need no opponent. The start stage fills the board and the perk stage
 * installs its cards, and both report success before Process returns. The completion stage only
 * notes when the hero's final run is over, and Update reports success once that time has passed.
 * Each one first casts the stage to its own kind and throws on a mismatch.
 */
#include "game/levels/processing/simple_stage_processors.h"

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/application.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/data/fill_missing.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_service.h"

// Must not return: callers use the cast pointer straight after it without another check.
void ThrowInvalidStageType() { throw std::invalid_argument("Invalid stage type"); }

void LevelStartStageProcessor::Inject(const Container& container) {
    FillMissing(container, mergeField);
    FillMissing(container, itemsFactory);
}

void InstallPerksStageProcessor::Inject(const Container& container) { FillMissing(container, perksService); }

void LevelCompleteStageProcessor::Inject(const Container& container) { FillMissing(container, camerasBindings); }

void LevelStartStageProcessor::Process(const std::shared_ptr<LevelStageBase>& stage,
                                       const std::shared_ptr<LevelData>& levelData) {
    const auto* start = dynamic_cast<const LevelStageStart*>(stage.get());
    if (!start) ThrowInvalidStageType();
    MergeField& field = *mergeField;
    field.Clear();
    field.ToDefaultScaled();
    SeededRandom& random = *levelData->RandomGenerator;
    random.NextDouble();  // one draw, whatever the items; the levels were tuned with it
    // A missing list and an empty one mean the same: the items are drawn from the level's seeded
    // generator, after the draw above.
    const ItemList items = start->StartItems && !start->StartItems->empty()
                               ? *start->StartItems
                               : itemsFactory->GenerateRandomItems(random, -1);
    for (const ItemObject* item : items) {
        ItemCraft& craft = item->prefab.Instantiate();
        try {
            field.PlaceRandom(&craft, true, nullptr, true);
        } catch (const GameExceptions::InventoryFullException&) {
            // The item already exists when placing fails, so it has to be destroyed here. The loop
            // then goes on with the next item.
            Destroy(craft.object);
        }
    }
    // Keep this last: the listener may start the next stage before the call returns.
    OnStageFinished(StageResult::SUCCESS);
}

void InstallPerksStageProcessor::Process(const std::shared_ptr<LevelStageBase>& stage,
                                         const std::shared_ptr<LevelData>&) {
    const auto* perks = dynamic_cast<const InstallPerksStage*>(stage.get());
    if (!perks) ThrowInvalidStageType();
    const bool development = Application::IsDevelopmentBuild();
    // Removal comes first, or it would also wipe the perks installed below.
    if (perks->ClearInstallation) {
        perksService->RemoveAllPerks();
        if (development) Log::Info("Player perks removed");
    }
    for (const auto& card : perks->PerksToInstall) {
        const auto* behaviour = card->archetype->GetBehaviour<PerkItemBehaviour>();
        // A card whose archetype has no perk behaviour is skipped, and the stage still succeeds.
        if (!behaviour) continue;
        perksService->InstallPerk(card, *behaviour);
        if (development) Log::Info(card->archetype->name + " (perk) installed");
    }
    OnStageFinished(StageResult::SUCCESS);
}

void LevelCompleteStageProcessor::Process(const std::shared_ptr<LevelStageBase>& stage,
                                          const std::shared_ptr<LevelData>& level) {
    auto completion = std::dynamic_pointer_cast<LevelCompletionStage>(stage);
    if (!completion) ThrowInvalidStageType();
    levelData = level;
    levelStage = completion;
    // An end time, not a countdown: a duration of 3 begun at 100 gives 103, and the first Update
    // later than 103 ends the run.
    stopTime = Time::Now() + completion->FinishRunDuration;
    if (camerasBindings) {
        if (camerasBindings->fightingVirtualCamera) camerasBindings->fightingVirtualCamera->priority = 0;
        if (camerasBindings->mainVirtualCam) camerasBindings->mainVirtualCam->priority = 10;
    }
    GameLevel::Publish(SetPlayerMovement{.isMoving = true});
}

void LevelCompleteStageProcessor::Update() {
    // levelStage doubles as the running flag; while it is null, Update does nothing.
    if (!levelStage || Time::Now() <= stopTime) return;
    // Cleared before reporting, because the listener may call Process again for another level, and
    // clearing afterwards would wipe that new run.
    levelData = nullptr;
    levelStage = nullptr;
    stopTime = -1;
    GameLevel::Publish(SetPlayerMovement{.isMoving = false});
    OnStageFinished(StageResult::SUCCESS);
}
