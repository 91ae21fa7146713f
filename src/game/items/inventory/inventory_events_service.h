// Tells the menus, over the bus, when skill cards, perk cards or keys reach the inventory.
#pragma once

#include "engine/scene/component.h"
#include "game/items/inventory/inventory.h"

class InventoryEventsService : public Component {
public:
    bool enableLogging = false;
    const InventoryItemArchetype* skillArchetype = nullptr;
    const InventoryItemArchetype* perksArchetype = nullptr;
    const InventoryItemArchetype* keysArchetype = nullptr;

private:
    void Inject(const Container& container) override;
    void Start() override;

    void OnItemAdded(const Inventory::Entry& item, int count);
    void Trace(std::string_view text) const;

    Ref<Inventory> inventory;
};
