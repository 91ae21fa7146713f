// What makes an archetype a perk card: its level, texts, shape on the board and what it does in a fight.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/board/shape_object.h"
#include "game/perks_skills/perks/player_perk_behaviour.h"

class InventoryItem;

class PerkItemBehaviour : public ItemArchetypeBehaviour {
public:
    // Throws if the item is no perk card.
    static const PerkItemBehaviour& Of(const InventoryItem& item);
    // "I" to "IV"; empty for anything else.
    static std::string LevelToString(int cardLevel);

    // From 0, as behaviours and palettes count.
    int Level() const { return level - 1; }
    std::string PerkName() const { return perkName + " " + LevelToString(level); }
    float GetBattleRatingForLevel(int levelIndex) const { return battleRatings.at(levelIndex); }

    Template<PlayerPerkBehaviour> playerPerkBehaviourPrefab;
    int level = 1;  // as the card shows it
    std::string perkName;
    std::string perkDescription;  // with this level's numbers
    ShapeObject shape;
    bool canBeOnEnemy = true;
    PerkLevels<float> battleRatings{1, 2, 3, 4};
};
