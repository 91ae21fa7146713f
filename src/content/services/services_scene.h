// The services' share of the two scenes.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

// The SDK's root, with every template that it and the stand-ins open.
void BuildServicesRoot();
// The level reports must be built before the levels start the first one.
void BuildLevelReports(GameplayScene& gameplay);
void BuildAdsAndAnalytics(GameplayScene& gameplay);

}  // namespace content
