// What the screens' builders share: the canvases that the screens sit on, and the templates they copy.
#pragma once

#include "content/theme/widgets.h"
#include "engine/scene/template.h"

class DropItemCardSetup;
class SkipRvButton;
class HealthBar;
class SpriteProgressItem;
class UiService;

namespace content {

struct ScreenCanvases {
    GameObject& root;  // always active; the screens' objects come and go below
    Canvas& hud;
    Canvas& menu;
    GameObject& menuArea;    // the menu canvas less the ad banner at its foot
    GameObject& tabBarArea;  // the same over the tabs' screens, for the bar that switches them
    Canvas& result;
    Canvas& popups;
    Canvas& topBar;
    Canvas& system;
};

Template<HealthBar> HealthBarTemplate();
Template<SpriteProgressItem> StageMarkerTemplate();
Template<DropItemCardSetup> RewardCardTemplate();

// A violet button that pays gems instead of a video: what it buys, then its price.
SkipRvButton& AddGemsButton(Node parent, std::string name, std::string text, const Place& place, int price);

void BuildMenuScreens(UiService& ui, const ScreenCanvases& canvases);
void BuildFightScreen(UiService& ui, const ScreenCanvases& canvases);
void BuildResultScreen(UiService& ui, const ScreenCanvases& canvases);
void BuildPopups(UiService& ui, const ScreenCanvases& canvases);

}  // namespace content
