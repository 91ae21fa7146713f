/*
 * Keeps the shop's empty notice in step with its entries and exchanges gems for money. The amount
 * paid follows the hero's current upgrade levels, read anew each time it is needed. Requests to
 * open the shop travel as messages, so the sender needs no reference to the screen or its tab.
 */
#include "game/rewards/shop/shop_screen.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/rewards/money/money_spawner.h"

void ShopScreen::Show(float duration, float delay) {
    isAnyShowed = true;
    ScreenBase::Show(duration, delay);
    // Checked after the base call, since entries under an inactive parent count as absent.
    CheckItems();
}

void ShopScreen::Hide(float duration, float delay) {
    isAnyShowed = false;
    ScreenBase::Hide(duration, delay);
    OnHide();
}

// The flag is static and would stay set if the screen were destroyed while shown.
void ShopScreen::OnDestroy() { isAnyShowed = false; }

void ShopScreen::Update() {
    // Entries can be switched on or off without notice, so they are looked at again about once a
    // second.
    if (Time::Now() <= nextCheckTime) return;
    CheckItems();
    nextCheckTime = Time::Now() + 1;
}

void ShopScreen::CheckItems() {
    if (!itemsRoot || !noItemsRoot) return;
    bool any = false;
    // Only direct children count, and an empty root brings up the notice too.
    for (GameObject* child : itemsRoot->Children()) any = any || child->IsActiveInHierarchy();
    noItemsRoot->SetActive(!any);
}

int PremiumCashPurchase::Reward(float nextHealthCost, float nextAttackCost, float factor) {
    // Costs of 120 and 95 with factor 1 give 215. In the default rounding mode a half goes to the
    // even number, so 112.5 becomes 112.
    return static_cast<int>(std::nearbyint((nextHealthCost + nextAttackCost) * factor));
}

int PremiumCashPurchase::Reward() const {
    if (!playerCharacteristicsProgression) return 0;
    const auto& progression = *playerCharacteristicsProgression;
    // The costs are those of the next levels: health 4 and attack 6 look up levels 5 and 7.
    return Reward(
        progression.GetHealthForLevel(CharacterCharacteristicsService::CurrentHealthLevel() + 1)->UpgradeCost(),
        progression.GetAttackForLevel(CharacterCharacteristicsService::CurrentAttackLevel() + 1)->UpgradeCost(),
        RewardFactor);
}

void PremiumCashPurchase::Inject(const Container& container) { FillMissing(container, inventory); }

void PremiumCashPurchase::Start() {
    // An unset button falls back to the one on the same object.
    if (!button) button = object->Get<Button>();
    if (button) button->OnClicked.Add(this, &PremiumCashPurchase::Buy);
}

// Texts are rebuilt at each enabling, because upgrades made in between change the reward.
void PremiumCashPurchase::OnEnable() {
    if (priceLabel) priceLabel->text = Format(priceFormat, price);
    if (rewardAmountLabel) rewardAmountLabel->text = std::to_string(Reward());
}

void PremiumCashPurchase::Buy() {
    // Holding exactly the price is enough: 80 gems pass and 79 don't. A missing inventory is
    // treated like too few gems.
    if (!inventory || inventory->GetItemsCount(priceArchetype) < price) {
        // The hint appears at the centre of this object's rect, or at the origin if it has none.
        Vec3 at{0};
        if (const UiRect* rect = object->Get<UiRect>()) at = Vec3(rect->WorldRect().Center(), 0);
        GameLevel::Publish(GameMessages::HintRequest{.Text = "INSUFFICIENT GEMS", .ScreenPosition = at});
        return;
    }
    inventory->RemoveItem(priceArchetype, price);
    inventory->Save();
    MoneyReceiver::AddMoney(Reward());
}

void ShopOpenUtility::OpenShop(ShopPosition position) {
    GameLevel::Publish(GameMessages::OpenShop{.Position = position});
}

void OpenShopMessageHandler::Start() {
    GameLevel::Subscribe<GameMessages::OpenShopTab>(this, [this] {
        // Clicking the tab sends the request down the same path as a player's tap.
        if (shopTab) shopTab->Click();
    });
}
