#include "game/items/weapons/item_magnet.h"

#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/equipper.h"
#include "game/items/weapons/item_weapon.h"

void ItemMagnet::Equip(Animator*) {
    PlayerController* enemy = PlayerController::enemy;
    PlayerController* hero = PlayerController::player;
    Equipper* enemyHands = enemy ? enemy->object->Get<Equipper>() : nullptr;
    Equipper* heroHands = hero ? hero->object->Get<Equipper>() : nullptr;
    ItemCraft* taken = enemyHands ? enemyHands->equippedItem.Get() : nullptr;
    // Against bare fists, or nobody, the magnet stays in the hand as a weapon.
    if (!taken || !heroHands) return;
    if (ItemWeapon* theirs = taken->object->Get<ItemWeapon>()) theirs->Remove();
    if (ItemWeapon* own = itemWeapon) own->Remove();
    enemyHands->equippedItem = nullptr;
    heroHands->equippedItem = nullptr;  // the magnet is used up, not put back
    Destroy(object);
    heroHands->EquipPlayerWeapon(taken);
    GameLevel::Publish(EnemyEquip{.shield = false, .item = nullptr});
    GameLevel::Publish(ReplacePlayerEquipment{.item = taken});
}
