/*
 * Prepares the canvases for the rewards once, then runs the builders in turn and hands the same
 * set to those that draw on a canvas. The lookup expects the screens object with its menu, result
 * and popup canvases to exist already, but adds the shop and opening canvases itself, so it
 * belongs in a single pass.
 */
#include "content/rewards/rewards.h"

#include "content/rewards/reward_parts.h"
#include "content/screens/screen_parts.h"
#include "game/rewards/drop_item_card_setup.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {

RewardCanvases FindRewardCanvases(GameplayScene& gameplay) {
    GameObject& screens = *Ref(gameplay.services.FindChild("Screens"));
    const auto find = [&](std::string_view name) -> GameObject& { return *Ref(screens.FindChild(name)); };
    return {
        // Above the banner, as the rest of the menu: the bottom bar of tabs rises with it.
        .menu = *Ref(find("MenuCanvas").FindChild("AboveBanner")),
        .result = find("ResultCanvas"),
        .popups = find("PopupCanvas"),
        .shop = *AddCanvas("ShopCanvas", theme::kShopLayer, &screens).object,
        .opening = *AddCanvas("LootboxOpeningCanvas", theme::kOpeningLayer, &screens).object,
    };
}

Template<DropItemCardSetup> RewardCard() { return RewardCardTemplate(); }

void BuildRewards(GameplayScene& gameplay) {
    UiService& ui = gameplay.Find<UiService>();
    // One set serves the whole pass, since this call adds canvases as well as finding them.
    const RewardCanvases canvases = FindRewardCanvases(gameplay);
    BuildLootboxes(gameplay, ui, canvases);
    BuildOfflineEarnings(gameplay, canvases);
    BuildSkins(gameplay, ui, canvases);
    BuildShop(gameplay, ui, canvases);
    BuildOffers(gameplay);
}

}  // namespace content
