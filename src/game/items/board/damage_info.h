// A tile's badge for one type of damage.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/damage_types.h"

class WorldLabel;

class DamageInfo : public Component {
public:
    void Setup(float damage);
    float GetWidth() const;

    Ref<WorldLabel> badgeLabel;
    DamageType damageType = DamageType::Default;
    float singleCharWidth = 0;
    float doubleCharWidth = 0;
};
