#include "game/items/weapons/equipper.h"

#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"

// As it wakes: the enemy builder hands a new enemy its arms before its first frame.
void Equipper::Wake() {
    if (playerEquip) GameLevel::Subscribe(this, &Equipper::OnPlayerEquipWeapon);
    else GameLevel::Subscribe(this, &Equipper::OnEnemyEquip);
}

void Equipper::OnPlayerEquipWeapon(GameMessages::PlayerEquipItemNotification notification) {
    if (!notification.item) {
        equippedItem = nullptr;
        return;
    }
    EquipPlayerWeapon(notification.item);
}

void Equipper::EquipPlayerWeapon(ItemCraft* item) {
    // The board stays open while the fighters close in, so a second weapon may arrive: the first one
    // goes back rather than fighting on unseen in the same hand.
    if (equippedItem && equippedItem != item) PutBackHeldWeapon();
    equippedItem = item;
    ItemWeapon& weapon = item->object->Require<ItemWeapon>();
    weapon.playerWeapon = playerEquip;
    weapon.Equip(playerAnimator);
    GameObject* held = item->object;
    held->SetParent(oneHandedPivot, Keep::WorldPose);
    // The tweens belong to the weapon, so they end with it.
    Tweens::LocalMove(held, weapon.equippedPosition, smoothDuration);
    Tweens::LocalRotate(held, FromEuler(weapon.equippedRotation), smoothDuration);
    Tweens::Scale(held, weapon.equippedScale, smoothDuration);
}

void Equipper::PutBackHeldWeapon() {
    ItemCraft* held = equippedItem;
    equippedItem = nullptr;
    if (ItemWeapon* weapon = held->object->Get<ItemWeapon>()) weapon->Remove();
    if (MergeField* board = MergeField::Instance()) board->PlaceRandomOrDestroy(held);
    else Destroy(held->object);
}

void Equipper::OnEnemyEquip(EnemyEquip message) {
    // A corpse lingers while the next enemy is dressed; what is sent now is not for it.
    const PlayerController* self = object->Get<PlayerController>();
    if (self && !self->IsAlive()) return;
    if (ItemCraft* item = message.item) {
        ItemWeapon& weapon = item->object->Require<ItemWeapon>();
        item->object->SetParent(message.shield ? shieldPivot : oneHandedPivot, Keep::WorldPose);
        if (!message.shield) equippedItem = item;
        weapon.playerWeapon = playerEquip;
        weapon.Equip(playerAnimator);
        weapon.LoadTransforms();
    } else if (!message.shield) {
        // Bare hands: nothing is left in the hand for a magnet to take.
        equippedItem = nullptr;
        if (ItemWeapon* hands = fists) {
            hands->playerWeapon = playerEquip;
            hands->Equip(playerAnimator);
        }
    }
}
