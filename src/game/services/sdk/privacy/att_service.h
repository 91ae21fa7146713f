// Permission to track the player. Android asks for none, so the module is never installed, no service
// is bound, and analytics and advertising start with tracking off.
#pragma once

#include "game/services/sdk/modules_initializer.h"

namespace QuorvaleSDK {

class AttService {
public:
    bool IsTrackingEnabled() const { return true; }
    Routine RequestAttAuthorization() { co_return; }
};

class AttModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Att; }
    bool IsModuleNeedToBeInstalled(ServiceLocator&) const override { return false; }
    void InstallModule(ServiceLocator& locator) override { locator.Bind<AttService>().AsSingleton(); }
    Routine Initialize(ServiceLocator& locator) override {
        return locator.Require<AttService>().RequestAttAuthorization();
    }
};

inline bool IsTrackingEnabled(ServiceLocator& locator) {
    const auto* att = locator.Resolve<AttService>();
    return att && att->IsTrackingEnabled();
}

}  // namespace QuorvaleSDK
