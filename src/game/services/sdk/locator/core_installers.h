// The three installers that every locator of the SDK begins with.
#pragma once

#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

class LoggerInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(ServiceLocator& locator) override;
};

// Binds the records of the areas that are switched on, and no others.
class SettingsInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(ServiceLocator& locator) override;
};

class ModulesInitializerInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }
    void Install(ServiceLocator& locator) override;
};

}  // namespace QuorvaleSDK
