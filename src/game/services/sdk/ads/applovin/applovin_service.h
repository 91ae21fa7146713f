// The wrapper that configures and starts the ad mediation, and then its ad modules.
#pragma once

#include "game/services/sdk/ads/ad_modules.h"

namespace QuorvaleSDK {

class AppLovinAdvertisingServiceImplementor : public IAdvertisingService {
public:
    std::string ServiceName() const override;
    std::string ServiceVersion() const override { return "6.1.1"; }
    int Priority() const override { return 0; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    void ValidateIntegration() override;

private:
    void StartService(bool isTrackingEnabled) override;
    void OnSdkInitialized(bool isSuccessful);

    bool isInitialized = false;
};

// One of the mediated networks needs its own library started first.
class FacebookAdsAdapter {
public:
    void Initialize();
    void SetDataProcessingOptions();

private:
    bool isInitialized = false;
};

}  // namespace QuorvaleSDK
