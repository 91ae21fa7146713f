// The windows of the services SDK and of the stand-ins.
#pragma once

#include "content/theme/widgets.h"
#include "engine/scene/template.h"

struct StandInViews;

namespace content {

// Sorting orders, all above the game's own screens.
enum ServiceLayer {
    kBannerLayer = 1000,
    kPrivacyLayer = 1010,
    kSdkDebugLayer = 1020,
    kAdLayer = 1100,
    kPhoneLayer = 1110,
};

Template<> PrivacyWindowTemplate();
void FillTestAds(StandInViews& views);
void FillPhoneDialogs(StandInViews& views);
void AddSdkDebugWidget(GameObject& sdkRoot);

// Dark text with no outline, for light paper.
Label& Printed(Label& label, Color ink = theme::kDeep);
// Fills its parent with a gradient, and stops touches.
Image& AddBackdrop(Node parent, UiGradient colors);

}  // namespace content
