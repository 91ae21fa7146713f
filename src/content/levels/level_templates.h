// The chest, the finishing move's offer and the bonus level's button.
#pragma once

#include <map>
#include <string>

#include "engine/scene/template.h"

class BonusChest;
class BonusLevelButton;
class FatalityUIService;
class QuickTimeEventContext;

namespace content {

// The chest model with its swinging lid, three item places above it and three choice buttons.
Template<BonusChest> ChestTemplate();
// The slider, the accept, video and skip buttons and the two result panels, on a canvas of its own.
void BuildFatalityOverlay(FatalityUIService& offer);
// The finishing moves' cameras, the mark that follows the enemy, and the weapon's switch to the X-ray layer,
// each bound to the timelines by its token.
void BuildFatalityStage(QuickTimeEventContext& context, GameObject& hero, GameObject& levels);
// What a finishing move's gore markers may name.
std::map<std::string, Template<>> FatalityGoreEffects();
// On the left of the main menu, over nothing else.
BonusLevelButton& BuildBonusLevelButton(GameObject& service);

}  // namespace content
