// The wrapper of one analytics vendor. Every event writer ends in its SendEvent.
#pragma once

#include <string>

#include "game/services/sdk/locator/services_initializer.h"
#include "game/services/vendors/analytics_vendors.h"

class GameObject;

namespace QuorvaleSDK {

class IAnalytics : public AbstractInitializable {
public:
    virtual void SendEvent(const std::string& eventName, const EventParams& properties) = 0;
};

// Bound when the analytics module starts.
struct AnalyticsManagerSettings {
    bool IsTrackingEnabled = false;
    Ref<GameObject> ParentObject;  // the vendors put their objects under it
};

}  // namespace QuorvaleSDK
