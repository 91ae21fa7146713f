// The shop: gems exchanged for money, and the small pieces that open it at a section.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/screens/screen_base.h"

class Button;
class CharacterCharacteristicsService;
class Inventory;
class InventoryItemArchetype;
class Label;
class PlayerCharacteristicsProgression;

class ShopScreen : public ScreenBase {
public:
    // Whether a shop is shown, for those who hold none. A name of its own, so that the screen's IsShowed
    // stays the screen's.
    static bool IsAnyShowed() { return isAnyShowed; }
    Event<> OnHide;

    Ref<GameObject> noItemsRoot;  // shown when no entry is
    Ref<GameObject> itemsRoot;

    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;
    void CheckItems();

private:
    void Update() override;
    void OnDestroy() override;

    double nextCheckTime = -1;
    static inline bool isAnyShowed = false;
};

// Pays the price of the hero's next health and attack upgrades, times a factor, for gems.
class PremiumCashPurchase : public Component {
public:
    float RewardFactor = 1;
    int price = 80;
    const InventoryItemArchetype* priceArchetype = nullptr;
    Ref<Label> priceLabel;
    std::string priceFormat = "{0} <sprite=1>";
    Ref<Label> rewardAmountLabel;
    Ref<Button> button;
    Ref<Inventory> inventory;
    const PlayerCharacteristicsProgression* playerCharacteristicsProgression = nullptr;

    int Reward() const;
    static int Reward(float nextHealthCost, float nextAttackCost, float factor);
    void Buy();

private:
    void Inject(const Container& container) override;
    void Start() override;
    void OnEnable() override;
};

class ShopOpenUtility : public Component {
public:
    ShopPosition DefaultPosition = ShopPosition::TOP;

    static void OpenShop(ShopPosition position);
    void OpenDefault() { OpenShop(DefaultPosition); }
};

// Opens the shop's tab when asked to.
class OpenShopMessageHandler : public Component {
public:
    Ref<Button> shopTab;  // the bar's shop tab

private:
    void Start() override;
};
