// Pays gems instead of watching a rewarded video. With too few gems it sends the player to the shop's
// gems section and pays nothing.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

class Button;
class Inventory;
class InventoryItemArchetype;

class SkipRvButton : public Component {
public:
    int defaultPrice = 10;
    const InventoryItemArchetype* currencyArchetype = nullptr;
    Ref<Button> button;
    Ref<Inventory> inventory;

    Event<> OnRvSkiped;  // the price was paid

    int Price() const { return defaultPrice; }
    void ProcessClick();
    static void OpenShop();

private:
    void Inject(const Container& container) override;
    void Wake() override;
};
