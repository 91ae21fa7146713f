// The recipe book. Order matters: the first recipe with the right inputs decides.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/crafting/receipt_object.h"

class ElementsProgression;

class ReceiptsDatabase : public Component {
public:
    using Items = std::vector<const ItemObject*>;
    using Receipts = std::vector<const ReceiptObject*>;

    // The scene's book, woken or not.
    static ReceiptsDatabase* Instance();

    // Null if there is none, or the first match is not valid.
    const ReceiptObject* GetReceipt(const ItemObject* item1, const ItemObject* item2) const;
    bool HasReceipt(const ItemObject* item, const Items& items) const;
    bool HasPotentialMerges(const Items& inventory, const ItemObject* element) const;
    // Every recipe of the element with each item in turn; duplicates are kept.
    Receipts GetPotentialReceipts(const Items& inventory, const ItemObject* element) const;

    // Those of two unlocked elements, and of these the ones that take the item.
    Receipts GetAvailableBasicReceipts() const;
    Receipts GetAvailableReceipts(const ItemObject* withItem) const;
    // Those that turn the item into something with one more unlocked element.
    Receipts GetPossibleReceipts(const ItemObject* withItem) const;
    // The same for several items, each recipe once. With no items, the first gives the basic recipes.
    Receipts GetPossibleReceipts(const Items& withItems) const;
    Receipts GetPossibleReceiptsOnly(const Items& withItems) const;

    Receipts GetAllReceipts() const { return receipts; }
    // Those that make the item.
    Receipts GetAllReceipts(const ItemObject* forItem) const;

    // Takes the easy recipe out, or puts it last.
    void ApplyRemoteConfig();

    Receipts receipts;
    Ref<const ElementsProgression> elementsProgression;
    const ReceiptObject* easyLightsaberReceipt = nullptr;

private:
    void Wake() override;

    bool IsUnlockedElement(const ItemObject* item) const;
};
