#include "content/screens/screens.h"

#include "content/screens/screen_parts.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/fatality/fatality_ui_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/layout/screen_fitting.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/tab_badges.h"
#include "game/ui/screens/ui_helper_service.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// The menu steps up while a banner shows, over a strip of its own colour.
GameObject& AddAboveBanner(Canvas& canvas) {
    Image& strip = AddImage(canvas, "", Place{{0, 0}, {1, 0}}, theme::kInk);
    strip.object->name = "BannerBackground";
    GameObject& area = AddNode(canvas, "AboveBanner");
    auto& offseter = canvas.object->Add<BannerOffseter>();
    offseter.BannerUiBackground = &UiRect::Of(*strip.object);
    offseter.UiContainer = &UiRect::Of(area);
    return area;
}

}  // namespace

SkipRvButton& AddGemsButton(Node parent, std::string name, std::string text, const Place& place, int price) {
    const ButtonParts parts = AddButton(parent, std::move(name), "", place, theme::kViolet);
    auto& skip = parts.object.Add<SkipRvButton>();
    skip.button = &parts.button;
    skip.defaultPrice = price;
    skip.currencyArchetype = ItemsDatabase::Get().Find("Gems");
    // With a word beside it, the price leaves it room.
    const float priceWidth = text.empty() ? 200 : 170;
    if (!text.empty())
        AddLabel(parts.face, std::move(text), Left({20, 10}, {80, 80}), theme::kButtonText, theme::kGoldText);
    AddPrice(parts.face, price, true, Right({-20, 10}, {priceWidth, 70}), theme::kBodyText);
    return skip;
}

void BuildScreens(GameplayScene& gameplay) {
    UiService& ui = gameplay.AddService<UiService>("UiService");
    GameObject& root = AddNode(gameplay.services, "Screens");
    Canvas& menu = AddCanvas("MenuCanvas", theme::kMenuLayer, &root);
    // The bar of tabs, and its back button, stay over the screens that the tabs open.
    Canvas& tabBar = AddCanvas("TabBarCanvas", theme::kTabScreenLayer + 1, &root);
    Canvas& hud = AddCanvas("HudCanvas", theme::kHudLayer, &root);
    const ScreenCanvases canvases{
        .root = root,
        .hud = hud,
        .hudArea = AddAboveBanner(hud),
        .menu = menu,
        .menuArea = AddAboveBanner(menu),
        .tabBarArea = AddAboveBanner(tabBar),
        .result = AddCanvas("ResultCanvas", theme::kResultLayer, &root),
        .popups = AddCanvas("PopupCanvas", theme::kPopupLayer, &root),
        .topBar = AddCanvas("TopBarCanvas", theme::kTopBarLayer, &root),
        .system = AddCanvas("PauseCanvas", theme::kSystemLayer - 1, &root),
    };
    BuildFightScreen(ui, canvases);
    BuildMenuScreens(ui, canvases);
    BuildResultScreen(ui, canvases);
    BuildPopups(ui, canvases);
    // The finishing move's offer clears the top of the screen for itself.
    if (auto* fatality = Scenes::Find<FatalityUIService>(Search::IncludeInactive))
        fatality->moneyDisplayScreen = ui.moneyDisplayScreen.Get();

    // The shop's tab leads the bar; the shop's sections come with the shop.
    auto& helper = gameplay.AddService<UiHelperService>("UiHelperService");
    helper.ShopTabButton = ui.bottomMenuScreen->tabs.front();

    // The badges of the menu's tabs and of the bar's.
    gameplay.AddService<MainTabsControlService>("MainTabsControlService").mainMenuScreen = ui.mainMenuScreen;
    auto& notifications = gameplay.AddService<MenuTabsNotificationsService>("MenuTabsNotificationsService");
    for (BottomMenuTab* tab : ui.bottomMenuScreen->tabs) {
        if (tab->object->name == "PerksTab") notifications.perksTab = tab;
        if (tab->object->name == "SkillsTab") notifications.skillsTab = tab;
    }
    notifications.skillAssets = Skills::All();
}

}  // namespace content
