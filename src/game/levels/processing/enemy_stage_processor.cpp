/*
 * Runs one fight stage from spawning the enemy to reporting the result. Process makes a new State
 * and spawns the enemy, or waits for the background message; Update watches the distance and moves
 * the stage from approach to merge or straight to the fight. Equipping an item is what makes the
 * hero ready, and StopFightingStartMerge can send a running fight back to merging. The state
 * pointer is null between stages, so handlers test it first. The equipped item, the forced merge
 * and the camera's old target live outside State because they outlast a stage.
 */
#include "game/levels/processing/enemy_stage_processor.h"

#include "engine/base/log.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/ragdoll.h"
#include "engine/tween/tween.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/utilities/device_screen_tracker.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_tweener.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/items_drop_animation.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/processing/enemy_builder.h"
#include "game/levels/processing/simple_stage_processors.h"

namespace {

void SetPriority(const Ref<VirtualCamera>& camera, int priority) {
    if (camera) camera->priority = priority;
}

}  // namespace

bool EnemyStageProcessor::IsFreeReviveUsed() { return Profile::IsFreeReviveUsed.Get(); }
void EnemyStageProcessor::SetFreeReviveUsed(bool used) { Profile::IsFreeReviveUsed.Set(used); }

// Screen types beyond the list use its last radius: with three radii, type 5 reads index 2. The
// list needs at least one entry.
float EnemyStageProcessor::TargetRadius() const {
    const auto type = static_cast<size_t>(DeviceScreenTracker::DeviceScreenType());
    return radiusesByScreenType.at(std::min(type, radiusesByScreenType.size() - 1));
}

bool EnemyStageProcessor::IsBossStage() const {
    return state && dynamic_cast<const BossStage*>(state->stage.get()) != nullptr;
}

// Whether this is the level's first stage of a plain enemy; a boss's stage never counts.
bool EnemyStageProcessor::IsFirstEnemyStage() const {
    if (!state) return false;
    for (const auto& each : state->levelData->Stages) {
        const LevelStageBase& candidate = *each;
        // The exact type is compared because a dynamic_cast would accept derived stages too. The
        // answer is then whether that first match is the very stage now running.
        if (typeid(candidate) == typeid(EnemyStage)) return each == state->stage;
    }
    return false;
}

bool EnemyStageProcessor::IsBonus() const {
    return state && state->levelData->LevelType == LevelData::LevelTypes::BONUS;
}

void EnemyStageProcessor::Inject(const Container& container) {
    FillMissing(container, mergeField);
    FillMissing(container, itemsFactory);
    FillMissing(container, itemsDropAnimationHelper);
    FillMissing(container, camerasBindings);
}

void EnemyStageProcessor::Start() {
    forceMergeStage = false;  // a new gameplay scene starts a new run
    GameLevel::Subscribe(this, &EnemyStageProcessor::OnReviveRequest);
    GameLevel::Subscribe(this, &EnemyStageProcessor::OnEquip);
    GameLevel::Subscribe<PlayerDeath>(this, &EnemyStageProcessor::OnPlayerDeath);
    GameLevel::Subscribe(this, &EnemyStageProcessor::OnEnemyDeath);
    GameLevel::Subscribe(this, &EnemyStageProcessor::OnBackgroundStateChanged);
    GameLevel::Subscribe<GameMessages::GameResetedNotification>(this, &EnemyStageProcessor::OnReset);
    GameLevel::Subscribe(this, &EnemyStageProcessor::OnReplaceEquipment);
    GameLevel::Subscribe<GameMessages::RequestFatality>(this, &EnemyStageProcessor::OnRequestFatality);
    GameLevel::Subscribe<GameMessages::FatalityEnd>(this, &EnemyStageProcessor::OnFatalityEnd);
}

void EnemyStageProcessor::Process(const std::shared_ptr<LevelStageBase>& stage,
                                  const std::shared_ptr<LevelData>& levelData) {
    auto enemyStage = std::dynamic_pointer_cast<EnemyStage>(stage);
    if (!enemyStage) ThrowInvalidStageType();
    state = std::make_unique<State>();
    state->serial = ++stagesStarted;
    state->stage = enemyStage;
    state->levelData = levelData;
    if (camerasBindings && camerasBindings->fightingVirtualCamera) {
        VirtualCamera& camera = *camerasBindings->fightingVirtualCamera;
        // The camera's own reach is remembered once, and each stage is sized from it. With a reach
        // of 20 and a factor of 1.5 a boss gets 30 and the next enemy 20 again; scaling the
        // current value would let the factor pile up.
        if (fightCameraReach <= 0) fightCameraReach = camera.maxDistance;
        camera.maxDistance = IsBossStage() ? fightCameraReach * bossReachFactor : fightCameraReach;
    }

    // The group is kept from stage to stage, so the hero is added only if he is not in it yet.
    if (camerasBindings && camerasBindings->targetGroup && playerTransform &&
        !camerasBindings->targetGroup->HasMember(playerTransform))
        camerasBindings->targetGroup->AddMember(playerTransform, 1, TargetRadius());

    // In a bonus level the hero keeps his weapon between enemies, so after the first one he fights
    // on arrival. A forced merge cancels that, since his weapon has been taken away.
    state->isPlayerReadyForFight = IsBonus() && !IsFirstEnemyStage() && !forceMergeStage;
    if (isBackgroundReady) SpawnEnemyAndGo();
    else waitProcessing = true;
}

void EnemyStageProcessor::SpawnEnemyAndGo() {
    // On failure the stage has already been finished and state is null, so nothing below may run.
    if (!SpawnEnemy()) return;
    SendMoveRequest();
    // Opens the board for the approach. Later enemies of a bonus level skip this, as the hero goes
    // on with what he holds.
    if (!IsBonus() || IsFirstEnemyStage()) SetMergeState(false);
}

// An enemy that can't be built would leave the stage waiting for ever: the stage fails instead.
bool EnemyStageProcessor::SpawnEnemy() {
    try {
        PlayerController& enemy =
            enemyBuilder->BuildEnemy(*state->stage->enemyData, *state->levelData->RandomGenerator);
        state->enemy = &enemy;
        const Vec3 line = enemySpawnLine ? enemySpawnLine->Position() : Vec3(0);
        // Sideways and in height the enemy follows the spawn line, or 0 without one; along the
        // road it is placed relative to the hero.
        const Vec3 at{line.x, line.y, playerTransform->Position().z + enemySpawnOffset};
        enemy.object->SetPosition(at);
        if (enemy.ragdollPuppet) enemy.ragdollPuppet->Teleport(at, enemy.object->Rotation());
    } catch (const std::exception& error) {
        Log::Exception(error, "EnemyStageProcessor: the enemy could not be built");
        // This clears state, so a caller that gets false must not touch it.
        FinishProcessing(false);
        return false;
    }
    // Kept apart from the build: the enemy already stands, so a failing listener is logged and the
    // stage goes on.
    try {
        GameLevel::Publish(GameMessages::EnemySpawned{});
    } catch (const std::exception& error) {
        Log::Exception(error, "EnemySpawned");
    }
    return true;
}

void EnemyStageProcessor::SendMoveRequest() {
    // In a bonus level only the enemy is told to run; the hero gets no order from here.
    if (!IsBonus()) GameLevel::Publish(SetPlayerMovement{.isMoving = true});
    GameLevel::Publish(SetEnemyMovement{.isEnemyRun = true});
}

// Both messages come from one flag, so the board is closed when a fight is announced and open when
// it ends.
void EnemyStageProcessor::SetMergeState(bool fighting) {
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = !fighting, .EquipmentLogicLocked = false});
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = fighting});
}

void EnemyStageProcessor::StartFight() {
    SetMergeState(true);
    if (camerasBindings) {
        SetPriority(camerasBindings->fightingVirtualCamera, 10);
        SetPriority(camerasBindings->mainVirtualCam, 0);
    }
}

void EnemyStageProcessor::OnBackgroundStateChanged(const GameMessages::BackgroundStateChanged& message) {
    isBackgroundReady = message.isReady;
    if (!state || !waitProcessing) return;
    waitProcessing = false;
    SpawnEnemyAndGo();
}

void EnemyStageProcessor::Update() {
    if (!state) return;
    PlayerController* enemy = state->enemy;
    if (state->status == EnemyStageStatus::APPROACHING_ENEMY && enemy && playerTransform) {
        const float heroZ = playerTransform->Position().z;
        if (std::abs(heroZ - enemy->object->Position().z) < enemyStopDistance) {
            GameLevel::Publish(SetPlayerMovement{.isMoving = false});
            GameLevel::Publish(SetEnemyMovement{.isEnemyRun = false});
            // The frame in which the hero stops varies, so the enemy slides to the exact distance.
            // With the hero at 50 and a stop distance of 3 it ends at 53.
            if (enemy->playerTweener) enemy->playerTweener->MoveTo(heroZ + enemyStopDistance, 0.2f);
            if (state->isPlayerReadyForFight) {
                state->status = EnemyStageStatus::FIGHT;
                StartFight();
            } else {
                state->status = EnemyStageStatus::MERGE;
            }
            if (camerasBindings && camerasBindings->targetGroup) {
                // The previous enemy stays in the camera's group until the next one arrives, and
                // is swapped out only here.
                if (oldEnemy) camerasBindings->targetGroup->RemoveMember(oldEnemy);
                oldEnemy = enemy->object;
                camerasBindings->targetGroup->AddMember(enemy->object, 1,
                                                        TargetRadius() * (IsBossStage() ? bossRadiusFactor : 1));
            }
        }
    } else if (state->status == EnemyStageStatus::MERGE && state->isPlayerReadyForFight) {
        state->status = EnemyStageStatus::FIGHT;
        StartFight();
    }
    // State is tested again because messages published above may have ended the stage. The failure
    // camera's target follows the enemy, so it is already in place if the hero loses.
    if (state && enemy && camerasBindings && camerasBindings->failedVirtualCamera &&
        camerasBindings->failedVirtualCamera->lookAt)
        camerasBindings->failedVirtualCamera->lookAt->SetPosition(enemy->object->Position());
}

void EnemyStageProcessor::OnEquip(const GameMessages::PlayerEquipItemNotification& message) {
    if (!state) return;
    // An item equipped during the approach only sets this flag, and Update starts the fight on
    // arrival.
    state->isPlayerReadyForFight = true;
    forceMergeStage = false;
    equippedItem = message.item;
    if (state->status == EnemyStageStatus::MERGE) StartFight();
}

// A replacement only changes which item is tracked. Unlike OnEquip it needs no running stage and
// does not make the hero ready.
void EnemyStageProcessor::OnReplaceEquipment(const ReplacePlayerEquipment& message) { equippedItem = message.item; }

void EnemyStageProcessor::OnReset() {
    if (ItemCraft* item = equippedItem) Destroy(item->object);
    equippedItem = nullptr;
    // The lost level's camera would otherwise watch the next level from where the last one ended.
    if (camerasBindings) SetPriority(camerasBindings->failedVirtualCamera, 0);
}

// Reads the stage and its level from state, so it has to run before FinishProcessing. The weapon
// goes back to the board, except between the enemies of a bonus level unless bonusUnequip asks for
// it.
void EnemyStageProcessor::UnequipPlayerAndDropItemsFrom(Vec3 point, bool dropItems, bool bonusUnequip) {
    const LevelData& level = *state->levelData;
    // The last fight is the last stage but one: of five stages, index 3.
    const bool last = level.IndexOf(state->stage.get()) == static_cast<int>(level.Stages.size()) - 2;
    const bool bonus = level.LevelType == LevelData::LevelTypes::BONUS;
    if (ItemCraft* item = equippedItem; item && (last || !bonus || bonusUnequip)) {
        if (auto* weapon = item->object->Get<ItemWeapon>()) weapon->Remove();
        item->object->SetParent(nullptr);
        mergeField->PlaceRandomOrDestroy(item);
        equippedItem = nullptr;
        GameLevel::Publish(GameMessages::PlayerEquipItemNotification{.item = nullptr});
    }
    if (bonus || last || !dropItems) return;
    // A list set on the stage is used as it is and takes no draws; otherwise the items come from
    // the level's generator. An empty list drops nothing.
    const ItemList drops =
        state->stage->Drop ? *state->stage->Drop : itemsFactory->GenerateRandomItems(*level.RandomGenerator, -1);
    if (drops.empty()) return;
    std::vector<Ref<ItemCraft>> spawned = itemsFactory->SpawnItems(drops, point);
    std::vector<GameObject*> objects;
    for (ItemCraft* item : spawned)
        if (item) objects.push_back(item->object);
    float duration = 0;
    if (itemsDropAnimationHelper) {
        itemsDropAnimationHelper->Play(objects);
        duration = itemsDropAnimationHelper->duration;
    }
    // The call runs after the animation, when the stage may be over, so it captures the items and
    // the board and not state. Items gone by then are skipped, and if the board is gone the rest
    // are destroyed.
    Ref<MergeField> field = mergeField;
    Tweens::DelayedCall(this, duration, [spawned, field] {
        for (ItemCraft* item : spawned) {
            if (!item) continue;
            if (MergeField* board = field) board->PlaceRandomOrDestroy(item);
            else Destroy(item->object);
        }
    });
}

void EnemyStageProcessor::FinishProcessing(bool success) {
    if (!success && camerasBindings) SetPriority(camerasBindings->failedVirtualCamera, 100);
    // Cleared before the report, so a stage started from inside OnStageFinished keeps its new
    // state. The failure camera raised above stays up until OnReset lowers it.
    state = nullptr;
    OnStageFinished(success ? StageResult::SUCCESS : StageResult::FAIL);
}

void EnemyStageProcessor::StopFightingStartMerge(GameMessages::ItemDroppedToField::DropPlacement, bool dropItems) {
    if (!IsFighting()) return;
    PlayerController* enemy = state->enemy;
    PlayerController* hero = PlayerController::player;
    // After a death the fight is as good as over; a loose weapon would reach the board of a corpse.
    if (!enemy || !hero || !enemy->IsAlive() || !hero->IsAlive()) return;
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
    const Vec3 enemyAt = enemy->object->Position();
    // Puts the hero back at the stop distance, in line with the enemy. With the enemy at 60 and a
    // distance of 3 he stands at 57, and the items drop midway at 58.5.
    playerTransform->SetPosition({enemyAt.x, enemyAt.y, enemyAt.z - enemyStopDistance});
    UnequipPlayerAndDropItemsFrom((playerTransform->Position() + enemyAt) * 0.5f, dropItems, true);
    // These lines must follow the unequip. It publishes an equip notification with a null item,
    // and OnEquip answers by setting the ready flag and clearing forceMergeStage; had the status
    // been MERGE already, it would also have started the fight again.
    state->isPlayerReadyForFight = false;
    state->status = EnemyStageStatus::MERGE;
    // Lasts until the next equip, so that a following bonus enemy also waits for the hero to arm
    // himself.
    forceMergeStage = true;
    SetMergeState(false);
}
