// The fight HUD's rows of the current enemy's perks: an icon for each, on its level's colour, riding
// just above the enemy's health bar while that bar is there. They wrap into lines within the enemy's half
// of the screen, clear of the offer column, and shrink once they would need more lines than a few, or than
// there is room for under the level's progress; where even that leaves them too small, they stand under the
// enemy's feet instead.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/layout.h"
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
    Ref<GridLayout> row;  // the icons in lines, fitted to them; a sibling of the health bars
    float aboveBar = 12;  // the gap between the bar's top and the row's foot
    float iconSize = 72;  // layout units, at its largest
    int maxLines = 3;
    float edgeMargin = 12;  // kept from the screen's side and from the offers
    float topReserve = 0;   // under the screen's top, for the money and the level's progress
    // The icons keep out of the columns of each active child of this: the offers at the screen's side.
    Ref<GameObject> keepClearOf;

    const std::vector<Ref<PerkSimpleDisplay>>& Displays() const { return displays; }

private:
    void Wake() override;
    void LateUpdate() override;
    // A new enemy's perks take the row; the hero's arrival leaves it as it is.
    void OnCharacterSpawned(const GameMessages::CharacterSpawned& spawned);
    HealthBar* EnemyBar() const;
    // The span of x, in the parent's units, that the icons may take on the side of the bar at `barX`.
    Vec2 Room(const Rect& area, float barX) const;
    // Lines as long as the room allows, and smaller icons where there would be too many lines, or more than
    // the room's height takes. Gives the icons' size.
    float Fit(Vec2 room);

    std::vector<Ref<PerkSimpleDisplay>> displays;
    Ref<PlayerController> enemy;
};
