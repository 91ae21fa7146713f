// Runs every enemy and boss stage: builds the enemy ahead of the hero, walks them together, opens the
// board until the hero holds a weapon, starts the fight, and ends the stage when the enemy dies (after
// its finishing move, if it has one) or the hero dies unrevived. It owns the revive offer.
//
// The bodies are split by topic: enemy_stage_processor.cpp (the stage's way) and
// enemy_stage_revive.cpp (deaths, revive, finishing move hand-off).
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"
#include "game/levels/data/level_data.h"
#include "game/levels/processing/level_stage_processor.h"

class CamerasBindings;
class EnemyBuilder;
class GameProgressTrackingService;
class ItemCraft;
class ItemsDropAnimation;
class ItemsFactory;
class MergeField;
class PlayerController;

namespace GameMessages {
struct PlayerReviveRequest;
struct PlayerEquipItemNotification;
struct BackgroundStateChanged;
}  // namespace GameMessages
struct EnemyDeath;
struct ReplacePlayerEquipment;

class EnemyStageProcessor : public Component, public ILevelStageProcessor {
public:
    enum class EnemyStageStatus { APPROACHING_ENEMY = 0, MERGE = 1, FIGHT = 2, FINISHED = 3 };

    struct State {
        std::shared_ptr<EnemyStage> stage;
        std::shared_ptr<LevelData> levelData;
        Ref<PlayerController> enemy;
        EnemyStageStatus status = EnemyStageStatus::APPROACHING_ENEMY;
        bool isPlayerReadyForFight = false;
        bool waitFatality = false;
        bool enemyDied = false;
        int serial = 0;  // tells the delayed steps of one stage from the next one's
    };

    Ref<GameObject> enemySpawnLine;
    Ref<GameObject> playerTransform;
    float enemySpawnOffset = 10;
    float enemyStopDistance = 3;
    Ref<EnemyBuilder> enemyBuilder;
    Ref<CamerasBindings> camerasBindings;
    Ref<GameProgressTrackingService> trackerService;
    Ref<ItemsFactory> itemsFactory;
    Ref<ItemsDropAnimation> itemsDropAnimationHelper;
    Ref<MergeField> mergeField;
    std::array<float, 3> radiusesByScreenType{0.5f, 1.0f, 0.5f};
    // A boss stands taller and swings wider: the fight camera gives it more room and may stand further off.
    float bossRadiusFactor = 2;
    float bossReachFactor = 1.35f;

    void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) override;

    bool IsFighting() const { return state && state->status == EnemyStageStatus::FIGHT; }
    const State* CurrentState() const { return state.get(); }
    ItemCraft* EquippedItem() const { return equippedItem; }
    float TargetRadius() const;
    static bool IsFreeReviveUsed();
    static void SetFreeReviveUsed(bool used);
    // Kept from a fight interrupted for the board until the next equip.
    static inline bool forceMergeStage = false;

    // A weapon offer was taken during the fight: back to the board.
    void StopFightingStartMerge(GameMessages::ItemDroppedToField::DropPlacement itemDropPlacement, bool dropItems);

private:
    float fightCameraReach = 0;  // the fight camera's own greatest distance
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;

    void SpawnEnemyAndGo();
    bool SpawnEnemy();
    void SendMoveRequest();
    void SetMergeState(bool fighting);
    void StartFight();
    void UnequipPlayerAndDropItemsFrom(Vec3 point, bool dropItems, bool bonusUnequip);
    void FinishProcessing(bool success);
    bool IsBonus() const;
    bool IsBossStage() const;
    bool IsFirstEnemyStage() const;

    void OnEquip(const GameMessages::PlayerEquipItemNotification& message);
    void OnBackgroundStateChanged(const GameMessages::BackgroundStateChanged& message);
    void OnReplaceEquipment(const ReplacePlayerEquipment& message);
    void OnReset();
    void OnEnemyDeath(const EnemyDeath& message);
    void OnPlayerDeath();
    void OnReviveRequest(const GameMessages::PlayerReviveRequest& request);
    void Revive();
    void CancelRevive();
    void OnRequestFatality();
    void OnFatalityEnd();

    std::unique_ptr<State> state;
    Ref<GameObject> oldEnemy;
    Ref<ItemCraft> equippedItem;
    bool isBackgroundReady = true;
    bool waitProcessing = false;
    int stagesStarted = 0;
};
