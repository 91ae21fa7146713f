#include "content/screens/screens.h"

#include "content/screens/screen_parts.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_helper_service.h"
#include "game/ui/screens/ui_service.h"

namespace content {

void BuildScreens(GameplayScene& gameplay) {
    UiService& ui = gameplay.AddService<UiService>("UiService");
    GameObject& root = AddNode(gameplay.services, "Screens");
    const ScreenCanvases canvases{
        .root = root,
        .hud = AddCanvas("HudCanvas", theme::kHudLayer, &root),
        .menu = AddCanvas("MenuCanvas", theme::kMenuLayer, &root),
        .result = AddCanvas("ResultCanvas", theme::kResultLayer, &root),
        .popups = AddCanvas("PopupCanvas", theme::kPopupLayer, &root),
        .topBar = AddCanvas("TopBarCanvas", theme::kTopBarLayer, &root),
        .system = AddCanvas("PauseCanvas", theme::kSystemLayer - 1, &root),
    };
    BuildFightScreen(ui, canvases);
    BuildMenuScreens(ui, canvases);
    BuildResultScreen(ui, canvases);
    BuildPopups(ui, canvases);

    // The shop's tab leads the bar; the shop's sections come with the shop.
    auto& helper = gameplay.AddService<UiHelperService>("UiHelperService");
    helper.ShopTabButton = ui.bottomMenuScreen->tabs.front();
}

}  // namespace content
