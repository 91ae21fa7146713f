// The SDK's modules, and what starts them strictly one after another.
#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/base/format.h"
#include "engine/scene/routine.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

// In the order they start.
enum class ModuleType { PrivacyPolicy, Att, Analytics, Advertising, WebPresenter };
constexpr auto EnumNames(ModuleType) {
    return std::array{"PrivacyPolicy", "Att", "Analytics", "Advertising", "WebPresenter"};
}

// Binds a module's services and signs it up to be started, if the settings want it at all.
class AbstractModuleInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Module; }
    void Install(ServiceLocator& locator) override;

    virtual ModuleType Module() const = 0;
    // Holds every later module, and the game, until it ends.
    virtual Routine Initialize(ServiceLocator& locator) = 0;

    bool IsInitialized = false;

private:
    virtual bool IsModuleNeedToBeInstalled(ServiceLocator& locator) const = 0;
    virtual void InstallModule(ServiceLocator& locator) = 0;
};

class ModulesInitializer : public IResolvable {
public:
    Event<ModuleType> OnModuleInitialized;

    // Refuses, with an error, a second of one type and any that comes after the run.
    bool AddInitializer(AbstractModuleInstaller* initializer);
    Routine InitializeAllModules();
    bool IsModuleInitialized(ModuleType type) const;

private:
    void ResolveDependencies(ServiceLocator& locator) override { serviceLocator = &locator; }

    std::map<ModuleType, AbstractModuleInstaller*> modulesInitializers;
    ServiceLocator* serviceLocator = nullptr;
    bool isInitialized = false;
};

}  // namespace QuorvaleSDK
