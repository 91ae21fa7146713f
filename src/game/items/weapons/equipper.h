// Mounts weapons and shields on a character. It sits beside the controller.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/fight_messages.h"

class Animator;
class ItemWeapon;

class Equipper : public Component {
public:
    // Moves the weapon into the hero's hand. One that is there already goes back to the board.
    void EquipPlayerWeapon(ItemCraft* item);

    Ref<ItemCraft> equippedItem;

    bool playerEquip = false;  // this is the hero's
    Ref<GameObject> oneHandedPivot;
    Ref<GameObject> shieldPivot;
    float smoothDuration = 0.3f;
    Ref<ItemWeapon> fists;  // for an enemy without a weapon
    Ref<Animator> playerAnimator;

private:
    void Wake() override;

    void OnPlayerEquipWeapon(GameMessages::PlayerEquipItemNotification notification);
    void OnEnemyEquip(EnemyEquip message);
    void PutBackHeldWeapon();
};
