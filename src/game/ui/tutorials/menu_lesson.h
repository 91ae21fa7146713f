// The menu has room for one lesson at a time: they share the overlay, and the latest request wins. A
// lesson claims the menu before it shows anything there; one that finds it taken waits for another visit.
#pragma once

#include "engine/scene/component.h"

namespace MenuLesson {

// Whether the menu is free for this lesson, or already its own; then it is.
bool Claim(const Component& lesson);
void Release(const Component& lesson);
bool IsTakenByAnother(const Component& lesson);

}  // namespace MenuLesson
