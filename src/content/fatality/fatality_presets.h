// The finishing moves, from assets/timelines/.
#pragma once

#include <string_view>

class FatalityPreset;

namespace content {

// "blade", "blunt", "polearm", "gun" or "magic"; an unknown name throws.
// The first call in a run loads and checks them all.
const FatalityPreset* FatalityPresetNamed(std::string_view name);
void LoadFatalityPresets();

}  // namespace content
