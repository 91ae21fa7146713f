// Owns the perks board as a whole: its pages, the list of perk cards, the record "Perks_Field" and the
// merge rule. A perk card is in exactly one place: an inventory entry shown in the list, or a piece on
// a page, recorded in the save and not in the inventory.
//
//     PlayerPerksDataSystem board(inventory, ItemsDatabase::Get(), keys);
//     board.Reload();
//     board.CurrentField().DropCard(card, &board.CurrentField().Map().Tiles()[5]);
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "game/perks_skills/perks/board/perks_field.h"

class Inventory;
class InventoryItemArchetype;
class ItemsDatabase;

namespace GameMessages {
struct PerkAction;
}

class PlayerPerksDataSystem : public Object {
public:
    using Item = std::shared_ptr<InventoryItem>;

    static constexpr int kFieldColumns = 4;
    static constexpr int kFieldRows = 4;

    PlayerPerksDataSystem(Inventory& playerInventory, const ItemsDatabase& database,
                          const InventoryItemArchetype* keys);
    ~PlayerPerksDataSystem() override;

    // Builds pages and list again from the record and the inventory; page 0 is current after it.
    void Reload();
    void SaveAll();
    void SaveDataField();

    // Two cards of one perk and level below the top give the next level's archetype; else null.
    const InventoryItemArchetype* GetNextLevel(const InventoryItem& item1, const InventoryItem& item2) const;
    void RemoveFromInvetory(const Item& item);
    std::vector<const InventoryItemArchetype*> AllPerks() const;

    // Turning the page: only the current page takes gestures.
    void SetCurrentField(int index);
    int CurrentFieldIndex() const { return currentField; }
    PerksField& CurrentField() { return *fields.at(static_cast<size_t>(currentField)); }
    PerksField& GetField(int page) { return *fields.at(static_cast<size_t>(page)); }
    const std::vector<std::shared_ptr<PerksField>>& Fields() const { return fields; }
    std::weak_ptr<PerksField> WeakField(const PerksField& field) const;

    // The cards in the list, top first.
    const std::vector<Item>& List() const { return list; }
    // A card of the list to its top.
    void MoveToFront(const Item& card);
    // A card of the list to just before `nearCard`, or just after it; to the top without one.
    void PlaceBeside(const Item& card, const Item& nearCard, bool after);
    // A card dropped over the list, beside `nearCard`, merges with it when the two make a next level.
    // Gives the merged card, or null; the dropped card keeps its place in the list otherwise.
    Item MergeInList(Item card, Item nearCard);
    // What the last load put on the board, in load order; the hero's perks are installed from it.
    const std::vector<Item>& InstalledPerks() const { return installedPerks; }

    Inventory& PlayerInventory() { return inventory; }
    const InventoryItemArchetype* KeyArchetype() const { return keyItemArchetype; }

    Event<> OnReloaded;
    // After a key opened a tile, on any page.
    Event<> OnTileUnlocked;

private:
    friend class PerksField;

    std::shared_ptr<PerksField> CreateField();
    void LoadDataField();
    void LoadDataList();
    // A saved perk that has no place goes back to the inventory and the list.
    void GiveBack(const Item& perk);
    void AddToList(Item card, Item nearCard = nullptr);
    void RemoveFromList(Item card);
    void GrowAfterUnlock();
    void BindMessages(bool bind);
    void OnPerkInstallChanged(const GameMessages::PerkAction& action);
    void OnPerksFieldChanged();

    Inventory& inventory;
    const ItemsDatabase& itemsDatabase;
    const InventoryItemArchetype* perkAbstractArchetype;
    const InventoryItemArchetype* keyItemArchetype;
    std::vector<std::shared_ptr<PerksField>> fields;
    std::vector<Item> list;
    std::vector<Item> installedPerks;
    int currentField = -1;
    bool messagesBound = false;
};
