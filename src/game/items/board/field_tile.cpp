/*
 * Mirrors the placed item on its tile. SetPlacedItem stores the item, looks up its weapon and
 * redraws face, caption and badges, with null giving the empty look. Update then handles what
 * changes between such calls: the reload icon, the countdown and an item that has vanished.
 */
#include "game/items/board/field_tile.h"

#include "engine/base/format.h"
#include "engine/scene/clock.h"
#include "engine/ui/world_graphics.h"
#include "game/core/utilities/text_utilities.h"
#include "game/items/board/damage_info.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"

void FieldTile::SetPlacedItem(ItemCraft* item) {
    placedItem = item;
    // Lets Update tell a reference that went null from a tile that was empty all along.
    oldHasItem = item != nullptr;
    // Stays null for an item that has no ItemWeapon, which keeps the reload icon and the badges
    // off.
    itemWeapon = item ? item->object->Get<ItemWeapon>() : nullptr;
    if (WorldSprite* face = selfRenderer) face->sprite = Face();
    if (WorldLabel* label = levelText) {
        label->SetEnabled(item && item->itemObject->autoUpgrade);
        label->text = LevelCaption();
    }
    LayOutBadges();
}

void FieldTile::SetCanCraft(bool canCraft) {
    // Two fades at once would both write the overlay's alpha.
    overlayFade.Kill();
    WorldSprite* overlay = canCraftOverlay;
    if (!overlay) return;
    // The overlay dims the tile: clear where the dragged item may go.
    const float alpha = canCraft ? 0.0f : 1.0f;
    // Starts from the present alpha, so a change of mind halfway does not make the overlay jump.
    overlayFade =
        Tweens::Value(overlay, overlay->color.a, alpha, blendDuration, [overlay](float a) { overlay->color.a = a; });
}

void FieldTile::SetLegendary() {
    // Changes the sprite alone, and the next SetPlacedItem picks the face by rarity again.
    if (WorldSprite* face = selfRenderer) face->sprite = legendaryColor;
}

void FieldTile::Start() {
    if (GameObject* icon = reloadIcon) icon->SetActive(false);
    // The board may have been filled while it was closed: show what is there, not an empty tile.
    SetPlacedItem(placedItem);
}

void FieldTile::Update() {
    // Other code may destroy the item without telling the tile.
    if (oldHasItem != (placedItem != nullptr)) SetPlacedItem(nullptr);
    ItemWeapon* weapon = itemWeapon;
    const bool reloading = weapon && weapon->isReloading;
    if (GameObject* icon = reloadIcon) icon->SetActive(reloading);
    if (WorldLabel* label = levelText; label && weapon) {
        label->text = reloading ? TextUtilities::GetSecondsLeft(weapon->reloadedTime - Time::Now()) : LevelCaption();
    }
}

const Sprite& FieldTile::Face() const {
    if (!placedItem) return emptyColor;
    switch (placedItem->Rarity()) {
        case ItemRarity::Default: return defaultColor;
        case ItemRarity::Rare: return rareColor;
        case ItemRarity::Epic: return epicColor;
        case ItemRarity::Legendary: return legendaryColor;
    }
    return defaultColor;
}

std::string FieldTile::LevelCaption() const {
    if (!placedItem) return {};
    // Levels count from 0 inside and from 1 on screen: level 0 reads "1 Lv." in the default
    // format. The format is a field, hence fmt::runtime, and a malformed one throws.
    return fmt::format(fmt::runtime(levelTextFormat), placedItem->level + 1);
}

void FieldTile::LayOutBadges() {
    ItemCraft* item = placedItem;
    ItemWeapon* weapon = itemWeapon;
    const bool shows = item && item->itemObject->equipable && weapon;
    const Vec3 start = damageInfoPos ? damageInfoPos->LocalPosition() : Vec3(0);
    float x = start.x;
    for (auto badge = damageInfos.rbegin(); badge != damageInfos.rend(); ++badge) {
        DamageInfo* info = *badge;
        if (!info) continue;
        // Zero stands for every reason to hide a badge: an empty tile, an item that cannot be
        // equipped, or no damage of this type.
        const float damage = shows ? weapon->GetDamage(info->damageType) : 0;
        info->object->SetActive(damage > 0);
        if (damage <= 0) continue;
        info->object->SetLocalPosition({x, start.y, start.z});
        info->Setup(damage);
        // Only visible badges advance x, so hidden ones leave no gap: after a badge of width 2 at
        // x = 0 with an interval of 0.5, the next sits at 2.5.
        x += info->GetWidth() + damageInfoInterval;
    }
}
