/*
 * Signs modules up while the locator's installers run, then starts them in a single coroutine.
 * Install binds a module's services and puts the installer in a map keyed by ModuleType;
 * InitializeAllModules walks that map, waits for each module to end and then announces it. Once
 * the run is over, isInitialized closes the map to newcomers.
 */
#include "game/services/sdk/modules_initializer.h"

#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

void AbstractModuleInstaller::Install(ServiceLocator& locator) {
    if (!IsModuleNeedToBeInstalled(locator)) return;
    InstallModule(locator);
    locator.Require<ModulesInitializer>().AddInitializer(this);
}

// The map keeps the bare pointer and never deletes it, so the installer has to outlive this
// object.
bool ModulesInitializer::AddInitializer(AbstractModuleInstaller* initializer) {
    const Logger& logger = Quorvale::Logger();
    if (isInitialized) logger.LogError("Cannot add module initializer, when modules already initialized.");
    else if (!initializer) logger.LogError("Initializer cannot be null.");
    else if (modulesInitializers.emplace(initializer->Module(), initializer).second) return true;
    else logger.LogError(fmt::format("{0} initializer already added!", initializer->Module()));
    return false;
}

Routine ModulesInitializer::InitializeAllModules() {
    if (isInitialized) co_return;
    InitObserver* observer = serviceLocator->Resolve<InitObserver>();
    // A std::map is walked by key, so the enum's order decides, not the order of sign-up.
    for (const auto& [type, initializer] : modulesInitializers) {
        if (initializer->IsInitialized) continue;
        const float start = observer ? observer->CurrentTime() : 0;
        Quorvale::Logger().LogInfo(fmt::format("{0}Module Initialization", type));
        co_await initializer->Initialize(*serviceLocator);
        // Set before the event, so that a handler asking IsModuleInitialized already gets true.
        initializer->IsInitialized = true;
        if (observer) observer->SetModuleInitTime(type, start);
        OnModuleInitialized.RaiseGuarded(type);
    }
    isInitialized = true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType type) const {
    const auto found = modulesInitializers.find(type);
    return found != modulesInitializers.end() && found->second->IsInitialized;
}

}  // namespace QuorvaleSDK
