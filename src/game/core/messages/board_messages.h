// The messages of the merge board, the inventory, the perks board and the skills.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/object.h"

class GameObject;
class InventoryItem;
class InventoryItemArchetype;
class ItemCraft;
class ItemObject;
class PlayerPerksService;

namespace GameMessages {

struct SetMergeFieldState {
    bool IsAvailable = false;           // the board takes input
    bool EquipmentLogicLocked = false;  // nothing may be dropped on the hero
};

struct ItemPlaced {
    Ref<GameObject> tile;
    Ref<GameObject> item;
};

struct Merged {
    Ref<ItemCraft> Result;
};

// Follows Merged, with the kinds of the three items.
struct ItemMerged {
    const ItemObject* item1 = nullptr;  // the one that was dragged
    const ItemObject* item2 = nullptr;
    const ItemObject* result = nullptr;
};

// The item has already left its tile. Answered by PlayerEquipItemNotification.
struct PlayerEquipItemRequest {
    Ref<ItemCraft> item;
};

struct PlayerEquipItemNotification {
    Ref<ItemCraft> item;  // null: the hero holds nothing
};

struct ItemDroppedToField {
    enum class DropPlacement { Nothing, NewStage, Revive };

    DropPlacement dropPlacement = DropPlacement::Nothing;
    Ref<ItemCraft> item;
    bool isSuccess = false;
};

struct KeysAdded {};

struct SkillCardsAdded {
    const InventoryItemArchetype* SkillArchetype = nullptr;
    int Count = 0;
};

struct PerksCardsAdded {
    const InventoryItemArchetype* PerksArchetype = nullptr;
};

struct PerkAction {
    std::shared_ptr<InventoryItem> perk;
    bool isInstalled = false;  // it is on the board now
    bool isDestroyed = false;  // a merge used it up
    bool isCreated = false;    // a merge made it
};

struct PerksFieldChanged {};

struct KeyUsed {
    Ref<GameObject> targetUI;           // the lock that the key flies to
    std::function<void()> endCallback;  // for when it has arrived
};

struct PlayerSkillRequest {};

struct PlayerPerksChanged {
    Ref<PlayerPerksService> service;
};

}  // namespace GameMessages
