// The analytics module: it starts every vendor that is switched on, and each one that succeeds gets
// its event writers.
#pragma once

#include "game/services/sdk/locator/services_initializer.h"

namespace QuorvaleSDK {

class AnalyticsManager : public ServicesInitializer {
public:
    void Initialize();

private:
    void BeforeInitializationCallback(InitializationStatus) override;
    void AfterInitializationCallback(InitializationStatus) override;
};

void ConfigureAnalyticsModule(ServiceLocator& locator);
void ConfigureAnalyticsVendors(ServiceLocator& locator);

}  // namespace QuorvaleSDK
