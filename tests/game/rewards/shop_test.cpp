/*
 * Tests spending gems on money and on skipping a video, and what the shop shows when its list is
 * empty. The fixture registers its own gem item and records the messages that open the shop or
 * show a hint. Each test puts a component on a bare object and calls it directly, so a refusal can
 * be read from those recorded messages.
 */
#include <gtest/gtest.h>

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/shop/shop_screen.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "support/engine_test.h"

namespace {

TEST(GemsExchange, TheRewardIsTheNextUpgradesRoundedToEven) {
    // Both sums end in a half and go to the even neighbour: 120.5 + 100 = 220.5 gives 220, while
    // 121.5 + 100 = 221.5 gives 222. Rounding halves up would give 221 for the first.
    EXPECT_EQ(PremiumCashPurchase::Reward(120.5f, 100, 1), 220);
    EXPECT_EQ(PremiumCashPurchase::Reward(121.5f, 100, 1), 222);
    EXPECT_EQ(PremiumCashPurchase::Reward(100, 100, 0.25f), 50);
}

class ShopTest : public EngineTest {
protected:
    ShopTest() {
        InventoryItemArchetype archetype;
        archetype.name = "Gems";
        archetype.archetypeId = 1002;
        archetype.stackType = InventoryItemArchetype::StackType::STACKABLE;
        gems = ItemsDatabase::Get().Add(std::move(archetype));
        GameLevel::Subscribe<GameMessages::OpenShop>(
            &listener, [this](const GameMessages::OpenShop& m) { shops.push_back(m.Position); });
        GameLevel::Subscribe<GameMessages::HintRequest>(
            &listener, [this](const GameMessages::HintRequest& m) { hints.push_back(m.Text); });
    }

    Inventory inventory{ItemsDatabase::Get()};
    const InventoryItemArchetype* gems = nullptr;
    Object listener;
    std::vector<ShopPosition> shops;
    std::vector<std::string> hints;
};

TEST_F(ShopTest, AnExchangeTakesTheWholePriceOrOnlyHints) {
    auto& purchase = GameObject::Create("Exchange").Add<PremiumCashPurchase>();
    purchase.inventory = &inventory;
    purchase.priceArchetype = gems;
    // The price keeps its default, so 79 gems are one too few, and one more makes the 80 that the
    // second Buy takes down to zero.
    inventory.AddItem(gems, 79);
    purchase.Buy();
    EXPECT_EQ(hints, std::vector<std::string>{"INSUFFICIENT GEMS"});
    EXPECT_EQ(inventory.GetItemsCount(gems), 79);
    inventory.AddItem(gems, 1);
    purchase.Buy();
    EXPECT_EQ(inventory.GetItemsCount(gems), 0);
}

TEST_F(ShopTest, TheSkipButtonPaysOrSendsThePlayerToTheGems) {
    auto& skip = GameObject::Create("Skip").Add<SkipRvButton>();
    skip.inventory = &inventory;
    skip.currencyArchetype = gems;
    int skipped = 0;
    skip.OnRvSkiped.Add(&listener, [&] { ++skipped; });
    // Nine gems are one short of the button's default price of 10.
    inventory.AddItem(gems, 9);
    skip.ProcessClick();
    EXPECT_EQ(shops, std::vector{ShopPosition::GEMS});
    EXPECT_EQ(skipped, 0);
    inventory.AddItem(gems, 1);
    skip.ProcessClick();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(inventory.GetItemsCount(gems), 0);
}

TEST_F(ShopTest, AShopWithNothingToSellSaysSoWithinASecond) {
    GameObject& object = GameObject::Create("Shop");
    auto& shop = object.Add<ShopScreen>();
    shop.itemsRoot = &object.AddChild("Items");
    GameObject& entry = shop.itemsRoot->AddChild("Entry");
    shop.noItemsRoot = &object.AddChild("Nothing");
    shop.Show();
    EXPECT_TRUE(shop.IsShowed && ShopScreen::IsAnyShowed());
    EXPECT_FALSE(shop.noItemsRoot->IsActive());
    // The entry goes only after Show, so the open shop has to notice the change by itself.
    entry.SetActive(false);
    RunSeconds(1.1);
    EXPECT_TRUE(shop.noItemsRoot->IsActiveInHierarchy());
    shop.Hide();
    EXPECT_FALSE(shop.IsShowed || ShopScreen::IsAnyShowed());
}

}  // namespace
