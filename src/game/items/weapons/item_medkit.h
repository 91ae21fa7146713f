// Heals whoever it is handed to, and is used up.
#pragma once

#include "engine/scene/template.h"
#include "game/items/weapons/equippable.h"

class ItemMedkit : public Component, public IEquippable {
public:
    void Equip(Animator* playerAnimator) override;
    void Remove() override {}

    float healthAddPercents = 0.5f;  // a share of the maximum
    Template<> effectPrefab;
};
