// Sits on a button that opens the privacy policy.
#pragma once

#include "engine/scene/component.h"
#include "game/services/sdk/privacy/quorvale_privacy_policy.h"

class PrivacyPolicyButton : public Component {
public:
    void OpenPrivacyPolicyUrl() { QuorvaleSDK::QuorvalePrivacyPolicy::ShowPrivacyPolicy(); }
};
