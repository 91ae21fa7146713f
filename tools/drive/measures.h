// Figures and pictures of the running game.
#pragma once

#include <string>

#include "engine/base/json.h"

class Engine;

namespace Measures {

// frames, objects, subscriptions, tweens, errors, rssMb
Json Statistics();
// Runs and draws that many frames to completion: medianMs, p99Ms, and the most triangles and drawCalls.
Json TimeFrames(Engine& engine, int frames);
void SaveScreenshot(Engine& engine, const std::string& path);

}  // namespace Measures
