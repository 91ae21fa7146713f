// A glowing line between two points of the world.
#pragma once

#include "engine/scene/component.h"

class Beam : public Component {
public:
    Vec3 start{0};
    Vec3 end{0};
    float width = 0.15f;
    Color color = Color::Hex(0xff3a2a);
    Color coreColor = kWhite;
};
