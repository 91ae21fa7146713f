// A scenery piece of the roadside strip. Its origin is the centre of its length along z.
#pragma once

#include "engine/scene/component.h"

class BackgroundItem : public Component {
public:
    float size = 1;         // length along z, local units
    float depthOffset = 0;  // sideways (x) offset of the piece
};
