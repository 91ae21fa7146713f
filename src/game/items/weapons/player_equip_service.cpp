/*
 * Answers an equip request by announcing an item that holds a weapon and equipping its other parts
 * directly with the hero's animator.
 */
#include "game/items/weapons/player_equip_service.h"

#include "game/core/game_level.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"

void PlayerEquipService::Start() { GameLevel::Subscribe(this, &PlayerEquipService::ProcessPlayerEquipRequest); }

void PlayerEquipService::ProcessPlayerEquipRequest(GameMessages::PlayerEquipItemRequest request) {
    ItemCraft* item = request.item;
    if (!item) return;
    // Gathered before the notification, so its listeners can't alter this list.
    const std::vector<IEquippable*> parts = item->object->GetAll<IEquippable>();
    if (item->object->Get<ItemWeapon>()) GameLevel::Publish(GameMessages::PlayerEquipItemNotification{.item = item});
    for (IEquippable* part : parts)
        if (part && !dynamic_cast<ItemWeapon*>(part)) part->Equip(playerAnimator);
}
