/*
 * Tells whether the player has the cards to unlock or upgrade some skill, from the service's
 * skills and the inventory.
 */
#include "game/perks_skills/skills/ui/skill_tab_interaction_checker.h"

#include <algorithm>

#include "engine/scene/container.h"
#include "game/items/inventory/inventory.h"
#include "game/perks_skills/skills/player_skill_service.h"

void SkillTabInteractionChecker::Inject(const Container& container) {
    if (!playerSkillsService) playerSkillsService = container.Find<PlayerSkillService>();
    if (!inventory) inventory = container.Find<Inventory>();
}

bool SkillTabInteractionChecker::CanUpgradeSkill() const {
    if (!playerSkillsService || !inventory) return false;
    return std::ranges::any_of(playerSkillsService->skills, [this](const PlayerSkillAsset* skill) {
        // The top level is ruled out first, so CardsToUpgrade is asked only where a step is left.
        // AbilitiesScreen::UpdateDisplays applies the same test to its cards.
        return !skill->IsMaxLevel() && inventory->GetItemsCount(skill->itemArchetype) >= skill->CardsToUpgrade();
    });
}
