// What the rewards' builders share.
#pragma once

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "engine/scene/template.h"

class DropItemCardSetup;
class UiService;
class LootboxDataService;

namespace content {

// The canvases that the game's screens are on, found by name.
struct RewardCanvases {
    GameObject& menu;
    GameObject& result;
    GameObject& popups;
    GameObject& shop;
    GameObject& opening;
};

RewardCanvases FindRewardCanvases(GameplayScene& gameplay);
Template<DropItemCardSetup> RewardCard();

void BuildLootboxes(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases);
void BuildOfflineEarnings(GameplayScene& gameplay, const RewardCanvases& canvases);
void BuildSkins(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases);
void BuildShop(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases);
void BuildOffers(GameplayScene& gameplay);

}  // namespace content
