// A palette, such as one colour for each perk level.
#pragma once

#include <vector>

#include "engine/base/maths.h"

struct ColorsAsset {
    std::vector<Color> colors;
};
