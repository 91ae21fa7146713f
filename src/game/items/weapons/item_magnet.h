// Pulls the enemy's weapon into the hero's hand and is used up. Against bare fists it is a weapon like any other.
#pragma once

#include "engine/scene/component.h"
#include "game/items/weapons/equippable.h"

class ItemWeapon;

class ItemMagnet : public Component, public IEquippable {
public:
    void Equip(Animator* playerAnimator) override;
    void Remove() override {}

    Ref<ItemWeapon> itemWeapon;
};
