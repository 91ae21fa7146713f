// The timelines' "animation" track: each clip poses the bound animator's bones from one of its clips, and
// the animator leaves its states while any plays. A clip in the file: {"start": 0, "duration": 1.2,
// "clip": "dazed", "speed": 1}.
#pragma once

#include <memory>

#include "engine/timeline/timeline.h"

std::unique_ptr<TimelineTrack> MakeAnimationTrack();
