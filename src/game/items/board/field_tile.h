// One cell of the merge board. It shows the rarity, level and damage of the item that it holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

class DamageInfo;
class ItemCraft;
class ItemWeapon;
class WorldLabel;
class WorldSprite;

class FieldTile : public Component {
public:
    enum class ItemType {
        Default,
        RV,  // an offer's preview: it takes up the tile but is not the player's
    };

    ItemCraft* PlacedItem() const { return placedItem; }
    // Only refreshes the tile; MergeField::Place is what moves an item here.
    void SetPlacedItem(ItemCraft* item);
    bool IsEmpty() const { return !placedItem; }

    // Dims the tile unless the dragged item may go here.
    void SetCanCraft(bool canCraft);
    void SetLegendary();

    // While set, a press or a drop on the tile runs this and nothing else.
    std::function<void()> OverridenLogic;
    ItemType CurrentItemType = ItemType::Default;

    Ref<WorldSprite> selfRenderer;
    Ref<WorldSprite> canCraftOverlay;
    float blendDuration = 0.25f;
    Sprite emptyColor, defaultColor, rareColor, epicColor, legendaryColor;
    Ref<WorldLabel> levelText;
    std::string levelTextFormat = "{0} Lv.";
    std::vector<Ref<DamageInfo>> damageInfos;  // laid out from the last to the first
    Ref<GameObject> damageInfoPos;
    float damageInfoInterval = 0;
    Ref<GameObject> reloadIcon;

private:
    void Start() override;
    void Update() override;

    const Sprite& Face() const;
    std::string LevelCaption() const;
    void LayOutBadges();

    Ref<ItemCraft> placedItem;
    Ref<ItemWeapon> itemWeapon;
    Tween overlayFade;
    bool oldHasItem = false;
};
