// The showcase's two figures: one skinned mesh each on the common skeleton, moved by their animators.
#pragma once

#include "engine/base/maths.h"

class GameObject;

namespace content::showcase {

// Stands at the place and turns to the yaw (degrees; 0 faces +z), breathing and waving.
GameObject& AddDancer(Vec3 position, float yaw);
// The same figure in other clothes, which falls down limp every few seconds and stands up again.
GameObject& AddTumbler(Vec3 position, float yaw);

}  // namespace content::showcase
