// The finishing move's own track: bound to the QuickTimeEventContext, its clips move the hero up to the
// enemy and back, pose either fighter, and knock the enemy about.
#pragma once

#include "engine/timeline/timeline.h"

// "fatality": clips of "move" (gap), "return", "pose" (state, fade, enemy), "shove" (distance, height,
// enemy), "spin" (turns, enemy).
TrackKinds FatalityTrackKinds();
