/*
 * Tells whether a recipe is complete, testing the three pointers before reading any template
 * through them.
 */
#include "game/items/crafting/receipt_object.h"

#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"

bool ReceiptObject::IsValid() const {
    return item1 && item2 && result && item1->prefab && item2->prefab && result->prefab;
}
