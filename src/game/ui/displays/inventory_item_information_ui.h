// The words beside a reward as a lootbox gives it up: what it is, and how many, counted up from 0 as
// the card lands.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AlphaGroup;
class InventoryItem;
class InventoryItemArchetype;
class Label;
class PlayerSkillAsset;

class InventoryItemInformationUI : public Component {
public:
    Ref<Label> title;
    Ref<Label> countText;
    Ref<AlphaGroup> canvasGroup;
    // The kinds that tell how an item is named and counted: skill and perk cards and elements by
    // their parents, keys, money and gems as they are.
    const InventoryItemArchetype* skillItemArchetype = nullptr;
    const InventoryItemArchetype* perkItemArchetype = nullptr;
    const InventoryItemArchetype* keyItemArchetype = nullptr;
    const InventoryItemArchetype* moneyItemArchetype = nullptr;
    const InventoryItemArchetype* elementItemArchetype = nullptr;
    const InventoryItemArchetype* gemItemArchetype = nullptr;
    // A skill card is titled with the name of its skill.
    std::vector<const PlayerSkillAsset*> skills;

    // Fades in after the delay; the count runs from 0 to the item's count 0.2 s later.
    void Display(const InventoryItem& item, float animationDelay);

private:
    void AnimateCount(int count, float delay, std::string prefix, std::string suffix);

    Tween animationTween;
    Tween showTween;
};
