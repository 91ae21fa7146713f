// How much money an enemy carries, and in how many pickups it falls; the money spawner pays it out.
#pragma once

#include "engine/scene/component.h"

class MoneyOnDeath : public Component {
public:
    int count = 10;
    int packsCount = 3;  // at least 1
};
