// An axis-aligned box.
#pragma once

#include "engine/base/maths.h"

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }

    // A default box already holds the origin, and keeps it however many points are added.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Bits 0, 1 and 2 of `index` pick max over min for x, y and z: 5 gives (max.x, min.y, max.z).
    Vec3 Corner(int index) const { return glm::mix(min, max, Vec3(index & 1, index >> 1 & 1, index >> 2 & 1)); }
};
