// The stage records a level is made of, and the enemies they carry. A stage is copied with Clone when a
// designer-made level is used, so that a run never changes the asset's own lists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/messages/fight_messages.h"

class InventoryItem;
class InventoryItemArchetype;
class ItemObject;
class EnemyBehaviour;
class PlayerController;
class PlayerDeathBehaviour;
struct LootboxData;

using ItemList = std::vector<const ItemObject*>;

struct LevelStageBase {
    virtual ~LevelStageBase() = default;
    virtual std::shared_ptr<LevelStageBase> Clone() const = 0;
    // For the log.
    virtual const char* TypeName() const = 0;
};

struct LevelStageStart : LevelStageBase {
    // Absent: the board is filled by the item factory. An empty list counts as absent.
    std::optional<ItemList> StartItems;
    bool CanGenerateRandomItems = false;

    std::shared_ptr<LevelStageBase> Clone() const override { return std::make_shared<LevelStageStart>(*this); }
    const char* TypeName() const override { return "LevelStageStart"; }
};

// One enemy, before the global factors are applied.
struct EnemyData {
    float health = 0;
    Template<> basePrefab;    // must hold a PlayerController
    int forceSkinIndex = -1;  // below 0: a random look
    float strength = 1;
    const ItemObject* weapon = nullptr;
    const ItemObject* shield = nullptr;
    int moneyCount = 0;
    const EnemyBehaviour* enemyBehaviour = nullptr;              // null: the template's own
    const PlayerDeathBehaviour* playerDeathBehaviour = nullptr;  // null: the template's own
    std::vector<PerkLevel> Perks;
    float DamageOverride = -1;  // above 0, it replaces the weapon's base damage
};

// The lists a completed stage hands to the level's outcome.
class IItemsContainerReadonly {
public:
    virtual ~IItemsContainerReadonly() = default;
    virtual const std::vector<std::shared_ptr<InventoryItem>>& Items() const = 0;
    virtual std::shared_ptr<LootboxData> Lootbox() const = 0;
};

struct EnemyStage : LevelStageBase, IItemsContainerReadonly {
    EnemyStage() = default;
    EnemyStage(std::shared_ptr<EnemyData> data, std::optional<ItemList> drop)
        : enemyData(std::move(data)), Drop(std::move(drop)) {}

    // Shared with the copies, on purpose: the generator marks the last enemy of a designer level.
    std::shared_ptr<EnemyData> enemyData;
    // Absent: a random drop when the enemy dies. Empty: no drop.
    std::optional<ItemList> Drop;
    std::vector<std::shared_ptr<InventoryItem>> Rewards;
    std::shared_ptr<LootboxData> lootboxData;
    bool CanGenerateRandomDrop = false;

    const std::vector<std::shared_ptr<InventoryItem>>& Items() const override { return Rewards; }
    std::shared_ptr<LootboxData> Lootbox() const override { return lootboxData; }

    std::shared_ptr<LevelStageBase> Clone() const override { return CloneAs<EnemyStage>(); }
    const char* TypeName() const override { return "EnemyStage"; }

protected:
    template <class T>
    std::shared_ptr<LevelStageBase> CloneAs() const {
        auto copy = std::make_shared<T>();
        copy->enemyData = enemyData;
        copy->Drop = Drop;
        copy->Rewards = Rewards;
        copy->CanGenerateRandomDrop = CanGenerateRandomDrop;
        return copy;  // a copy never carries the lootbox
    }
};

struct BossStage : EnemyStage {
    using EnemyStage::EnemyStage;
    std::shared_ptr<LevelStageBase> Clone() const override { return CloneAs<BossStage>(); }
    const char* TypeName() const override { return "BossStage"; }
};

// What the chest offers; an absent option is drawn by the chest itself.
struct ChestData {
    const ItemObject* OptionA = nullptr;
    const ItemObject* OptionB = nullptr;
    const ItemObject* OptionC = nullptr;
};

struct ChestStage : LevelStageBase {
    ChestData chestData;

    std::shared_ptr<LevelStageBase> Clone() const override { return std::make_shared<ChestStage>(*this); }
    const char* TypeName() const override { return "ChestStage"; }
};

struct LevelCompletionStage : LevelStageBase {
    float FinishRunDuration = 0;  // seconds the hero runs on after the last fight

    std::shared_ptr<LevelStageBase> Clone() const override { return std::make_shared<LevelCompletionStage>(*this); }
    const char* TypeName() const override { return "LevelCompletionStage"; }
};

struct InstallPerksStage : LevelStageBase {
    std::vector<std::shared_ptr<InventoryItem>> PerksToInstall;
    bool ClearInstallation = false;

    std::shared_ptr<LevelStageBase> Clone() const override { return std::make_shared<InstallPerksStage>(*this); }
    const char* TypeName() const override { return "InstallPerksStage"; }
};

// A level made by hand, for the first indices.
struct PredefinedLevel {
    std::string name;
    bool CanProvideFatality = true;
    std::vector<std::shared_ptr<LevelStageBase>> Stages;
};

// True for boss stages too.
inline const EnemyStage* AsEnemyStage(const LevelStageBase* stage) { return dynamic_cast<const EnemyStage*>(stage); }
