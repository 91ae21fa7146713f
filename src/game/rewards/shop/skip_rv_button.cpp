/*
 * Turns a click into a payment: the handler added in Wake compares the injected inventory with the
 * price, then takes the currency or opens the shop.
 */
#include "game/rewards/shop/skip_rv_button.h"

#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/data/fill_missing.h"

void SkipRvButton::Inject(const Container& container) { FillMissing(container, inventory); }

void SkipRvButton::Wake() {
    if (!button) button = object->Get<Button>();
    if (button) button->OnClicked.Add(this, &SkipRvButton::ProcessClick);
}

void SkipRvButton::ProcessClick() {
    // Exactly the price is enough: with 10 held and a price of 10, 0 are left.
    if (!inventory || inventory->GetItemsCount(currencyArchetype) < Price()) {
        OpenShop();
        return;
    }
    inventory->RemoveItem(currencyArchetype, Price());
    inventory->Save();
    // Raised last, so listeners find the payment already saved.
    OnRvSkiped();
}

void SkipRvButton::OpenShop() { GameLevel::Publish(GameMessages::OpenShop{.Position = ShopPosition::GEMS}); }
