// Fills one reward card from an inventory entry: its icon on the card's colour, the count of what
// stacks, the "new" hint, and for a perk the shape it takes on the board. The result screen and the
// lootbox opening fill their cards this way.
#pragma once

#include "engine/scene/component.h"

class DropItemCard;
class InventoryItem;

class DropItemCardSetup : public Component {
public:
    Ref<DropItemCard> dropItemCard;

    // The card waits hidden for its reveal. Throws when the archetype has no card data.
    void Display(const InventoryItem& item);
    void StartAnimation();
};
