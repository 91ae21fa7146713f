// Lets the auto-play bot press the skills tab only when there is a skill it can unlock or upgrade.
#pragma once

#include "engine/scene/component.h"
#include "game/core/bot_switch.h"

class Inventory;
class PlayerSkillService;

class SkillTabInteractionChecker : public Component, public IBotInteractionProvider {
public:
    Ref<PlayerSkillService> playerSkillsService;
    Ref<Inventory> inventory;

    void Inject(const Container& container) override;
    bool IsInteractable() const override { return CanUpgradeSkill(); }
    // Some skill below its top level has the cards for its next step.
    bool CanUpgradeSkill() const;
};
