/*
 * Shows damage as a whole number and gives a width by its character count, for laying badges side
 * by side.
 */
#include "game/items/board/damage_info.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/ui/world_graphics.h"

void DamageInfo::Setup(float damage) { badgeLabel->text = fmt::format("{:.0f}", std::round(damage)); }

float DamageInfo::GetWidth() const {
    switch (badgeLabel->text.size()) {
        case 1: return singleCharWidth;
        case 2: return doubleCharWidth;
        default: return 3 * doubleCharWidth;
    }
}
