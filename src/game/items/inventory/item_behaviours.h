// What an archetype can be given: a card's look, a drop weight, lootbox texts, or a conversion.
#pragma once

#include <functional>
#include <string>

#include "engine/base/maths.h"
#include "game/core/card_icon_type.h"
#include "game/items/inventory/inventory_item_archetype.h"

class InventoryItem;
class ItemObject;

// The item turns into something else as it is added, and the inventory stores nothing.
class IItemConvertable {
public:
    virtual ~IItemConvertable() = default;
    virtual void Convert(const InventoryItem& item) = 0;
    virtual int GetCount() const = 0;
};

// Decides whether the first item of its archetype is shown as new.
class IItemNewInfo {
public:
    virtual ~IItemNewInfo() = default;
    virtual bool CanBeNew() const = 0;
};

class ItemCardData : public ItemArchetypeBehaviour {
public:
    Color CardBackgroundColor;
    std::string itemName;
    CardIconType iconType = CardIconType::Undefined;
    Sprite cardIcon;
    Color cardColor;
    bool cardsPack = false;
    std::string customProgressFormat;
};

class ItemDropChance : public ItemArchetypeBehaviour {
public:
    float dropChance = 0;  // a weight
};

class ItemLootboxInfoData : public ItemArchetypeBehaviour {
public:
    std::string title = "ITEM";
    std::string amountFormat = "{0}-{1}";
};

// Each item is one percent of the way to unlocking an element.
class ItemElementProgressConvert : public ItemArchetypeBehaviour, public IItemConvertable {
public:
    void Convert(const InventoryItem& item) override;
    int GetCount() const override;

    const ItemObject* itemObject = nullptr;
};

class ItemMoneyConvert : public ItemArchetypeBehaviour, public IItemConvertable {
public:
    void Convert(const InventoryItem& item) override;
    int GetCount() const override;
};

// The archetype of a skill's cards. The first card is shown as new while its skill cannot be used yet.
class ItemSkillContainer : public ItemArchetypeBehaviour, public IItemNewInfo {
public:
    std::string skillName;
    // Whether the skill is unlocked; given by whoever reads the skills, which the items do not know.
    std::function<bool()> skillCanBeUsed;

    bool CanBeNew() const override { return !skillCanBeUsed || !skillCanBeUsed(); }
};
