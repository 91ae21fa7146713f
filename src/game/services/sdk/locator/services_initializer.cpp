/*
 * Starts a set of services and raises OnInitialized once the last has answered. InitializeServices
 * lists them, subscribes and starts them by priority; OnServiceAnswered crosses them off. Answers
 * after that still update availableServices but do not raise the event again.
 */
#include "game/services/sdk/locator/services_initializer.h"

#include <algorithm>

#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

void ServicesInitializer::InitializeServices(const std::vector<AbstractInitializable*>& services,
                                             bool isTrackingEnabled) {
    // With nothing to wait for, it completes at once with None, and AfterInitializationCallback is
    // not called.
    if (services.empty()) return Complete(InitializationStatus::None);

    // All are listed before any starts, or one that answers at once would seem to be the last.
    std::vector<AbstractInitializable*> starting;
    for (AbstractInitializable* service : services) {
        if (std::ranges::count(initializingServices, service) > 0) continue;
        initializingServices.push_back(service);
        starting.push_back(service);
    }
    // Stable, so services of equal priority start in the order given.
    std::ranges::stable_sort(starting, {}, &AbstractInitializable::Priority);
    for (AbstractInitializable* service : starting) {
        // Subscribed before Initialize, since a service may answer during that call.
        service->OnServiceInitialized.Add(
            this, [this, service](InitializationStatus status) { OnServiceAnswered(*service, status); });
        service->Initialize(isTrackingEnabled);
    }
}

void ServicesInitializer::OnServiceAnswered(AbstractInitializable& service, InitializationStatus status) {
    if (status == InitializationStatus::Success) {
        if (std::ranges::count(availableServices, &service) == 0) availableServices.push_back(&service);
    } else if (status == InitializationStatus::Failed) {
        // Stays set even if the service later succeeds. Answers of Success, Failed, Success from
        // three services give Failed overall, with two available.
        isAnyServiceInitializationFailed = true;
        Quorvale::Logger().LogError(
            fmt::format("Service {} initialized with status {}", ShortTypeName(typeid(service)), status));
        std::erase(availableServices, &service);
    }
    // Any status ends the wait, including None and Warning, though those two leave
    // availableServices as it was.
    std::erase(initializingServices, &service);
    if (!initializingServices.empty() || isInitialized) return;

    const auto overall =
        isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    Complete(overall);
    AfterInitializationCallback(overall);
}

void ServicesInitializer::Complete(InitializationStatus status) {
    // Runs before IsInitialized turns true, so the subclass can prepare before listeners hear of
    // it.
    BeforeInitializationCallback(status);
    isInitialized = true;
    OnInitialized(status);
}

void ServicesInitializer::LogMissingService(const std::type_info& type) {
    Quorvale::Logger().LogError(fmt::format("Service with type {0} is empty", ShortTypeName(type)));
}

}  // namespace QuorvaleSDK
