// The fight HUD's row of the current enemy's perks: an icon for each, on its level's colour, riding
// just above the enemy's health bar while that bar is there.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "game/perks_skills/perks/ui/perk_views.h"

class HealthBar;
class InventoryItemArchetype;
class PlayerController;

namespace GameMessages {
struct CharacterSpawned;
}

// A perk's icon on the colour of its level.
class PerkSimpleDisplay : public Component {
public:
    PerkPalette colors{};
    Ref<Image> background;
    Ref<Image> icon;

    // `level` from 0; one past the palette takes its last colour.
    void Display(const InventoryItemArchetype& perk, int level);
};

class EnemyPerksList : public Component {
public:
    Template<PerkSimpleDisplay> displayTemplate;
    Ref<UiRect> row;      // laid out, the icons in a line; a sibling of the health bars
    float aboveBar = 12;  // the gap between the bar's top and the row's foot

    const std::vector<Ref<PerkSimpleDisplay>>& Displays() const { return displays; }

private:
    void Wake() override;
    void LateUpdate() override;
    // A new enemy's perks take the row; the hero's arrival leaves it as it is.
    void OnCharacterSpawned(const GameMessages::CharacterSpawned& spawned);
    HealthBar* EnemyBar() const;

    std::vector<Ref<PerkSimpleDisplay>> displays;
    Ref<PlayerController> enemy;
};
