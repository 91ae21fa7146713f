// Reads the shape of one part of a model recipe.
#pragma once

#include "engine/base/data.h"
#include "engine/render/model/surface.h"

struct PartShape {
    Surface surface;
    bool isRound = false;  // smooth unless the recipe says otherwise
};

// Tapered, skewed and roughened, but not yet placed. Fails when the part names no shape. Without `builds` it only
// reads the part, and its surface is empty.
PartShape ReadPartShape(const DataNode& part, unsigned roughSeed, bool builds = true);
