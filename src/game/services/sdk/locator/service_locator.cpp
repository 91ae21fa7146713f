/*
 * Keeps the bindings in a list and finds them by exact type, while installers fill that list. An
 * instant installer runs inside AddInstaller, the others in ProcessInstallers, and a flag keeps
 * each from running twice. Warnings go to the Logger bound here, so until one is bound they are
 * dropped.
 */
#include "game/services/sdk/locator/service_locator.h"

#include <algorithm>
#include <numeric>

#include "game/services/sdk/logger.h"

namespace QuorvaleSDK {

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search starts at the first '<', so scopes inside template arguments are ignored:
    // "A::Box<B::C>" gives "Box<B::C>". Without a '<' it starts from the end.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

ServiceLocator::Binding* ServiceLocator::AddBinding(const std::type_info& contract) {
    if (std::ranges::any_of(dependencies, [&](const auto& each) { return each->contract == contract; })) {
        if (auto* logger = Resolve<Logger>())
            logger->LogWarning(ShortTypeName(contract) + " is already binded! Skipped.");
        return nullptr;
    }
    // Each binding has its own heap allocation, so the pointer kept by BindInfo survives growth of
    // the list.
    return dependencies.emplace_back(new Binding{contract}).get();
}

void* ServiceLocator::Resolve(const std::type_info& contract) {
    for (const auto& binding : dependencies)
        if (binding->contract == contract) return binding->resolve ? binding->resolve() : nullptr;
    return nullptr;
}

std::vector<void*> ServiceLocator::ResolveMany(const std::type_info& contract) {
    std::vector<void*> all;
    // By index: resolving may add bindings.
    for (size_t i = 0; i < dependencies.size(); ++i) {
        const Binding& binding = *dependencies[i];
        if (!binding.resolve) continue;
        if (binding.contract == contract) all.push_back(binding.resolve());
        // The conversion is needed because a base may sit at another address within the object.
        // One object reached through two bindings appears twice.
        for (const auto& [base, convert] : binding.bases)
            if (base == contract) all.push_back(convert(binding.resolve()));
    }
    std::erase(all, nullptr);
    return all;
}

void ServiceLocator::AddInstaller(std::unique_ptr<AbstractServiceInstaller> installer) {
    if (!installer) {
        if (auto* logger = Resolve<Logger>()) logger->LogError("Installer cannot be null.");
        return;
    }
    const AbstractServiceInstaller& added = *installer;
    for (const InstallerInfo& info : serviceInstallers) {
        const AbstractServiceInstaller& known = *info.installer;
        if (typeid(known) != typeid(added)) continue;
        if (auto* logger = Resolve<Logger>())
            logger->LogWarning("Installer already added: " + ShortTypeName(typeid(added)));
        return;
    }
    serviceInstallers.push_back({std::move(installer)});
    // The installer is stored first because Install works by index. The reference stays good after
    // the move, since only the pointer moved.
    if (added.Priority() == InstallerPriority::Instant) Install(serviceInstallers.size() - 1);
}

void ServiceLocator::ProcessInstallers() {
    // Sorts indices, not the list, so positions stay valid if an installer adds another while
    // running. If a Service installer was added before a Module one, the order is {1, 0}; equal
    // priorities keep the order they were added in.
    std::vector<size_t> order(serviceInstallers.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return serviceInstallers[index].installer->Priority(); });
    for (const size_t index : order) Install(index);
}

void ServiceLocator::Install(size_t index) {
    // The flag is set before the call, so a nested ProcessInstallers does not run the same
    // installer again.
    if (!std::exchange(serviceInstallers[index].isInstalled, true)) serviceInstallers[index].installer->Install(*this);
}

// Created objects stay in owned, and installers stay marked as installed, so ProcessInstallers
// will not bind them again.
void ServiceLocator::Dispose() { dependencies.clear(); }

}  // namespace QuorvaleSDK
