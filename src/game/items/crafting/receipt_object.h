// A recipe: two kinds of item, in either order, make a third.
#pragma once

class ItemObject;

class ReceiptObject {
public:
    bool IsResultFrom(const ItemObject* a, const ItemObject* b) const {
        return (item1 == a && item2 == b) || (item1 == b && item2 == a);
    }
    bool ContainsObject(const ItemObject* item, bool includeResult) const {
        return item1 == item || item2 == item || (includeResult && result == item);
    }
    // All three are set and have a template.
    bool IsValid() const;

    const ItemObject* item1 = nullptr;
    const ItemObject* item2 = nullptr;
    const ItemObject* result = nullptr;
    bool badResult = false;  // a joke: the board jeers at it
};
