/*
 * Runs one coroutine that first initializes the cloud services and then signs in, looking at the
 * connection before each attempt. Await turns the vendor's callbacks into something a coroutine
 * can wait for, with errors as exceptions. IsInited and IsSignedIn steer the loops as well as
 * answering callers.
 */
#include "game/services/cloud_services_manager.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/services/vendors/cloud.h"

namespace {

constexpr float kRetrySeconds = 3;
constexpr float kSignInRetrySeconds = 6;

// Makes the request and waits for its answer; a failure is thrown.
Routine Await(void (ICloudServices::*request)(ICloudServices::Completion)) {
    struct Answer {
        bool hasCome = false;
        std::optional<VendorError> error;
    };
    // Shared with the callback, so an answer that arrives after this coroutine is gone still has
    // somewhere to be written.
    const auto answer = std::make_shared<Answer>();
    (Vendor<ICloudServices>().*request)([answer](std::optional<VendorError> error) { *answer = {true, error}; });
    while (!answer->hasCome) co_await NextFrame();
    if (answer->error) throw std::runtime_error(answer->error->message);
}

}  // namespace

CloudServicesManager& CloudServicesManager::Instance() {
    auto& instance = PerRun<CloudServicesManager>();
    // The flag is set before the routine starts, so a call to Instance from inside Initialize
    // cannot start a second one.
    if (!std::exchange(instance.hasStarted, true)) Routines::Start(&instance, instance.Initialize());
    return instance;
}

bool CloudServicesManager::IsInited() const {
    return servicesAsyncInitializationFinished && Vendor<ICloudServices>().State() == CloudState::Initialized;
}

bool CloudServicesManager::IsSignedIn() const {
    return servicesAsyncInitializationFinished && Vendor<ICloudServices>().IsSignedIn();
}

// What escapes from here is logged, and ends the attempts for this run.
Routine CloudServicesManager::Initialize() {
    while (!IsInited()) {
        if (Application::IsOnline()) co_await InitializeServices();
        if (!IsInited()) co_await RealSeconds(kRetrySeconds);
    }
    while (!IsSignedIn()) {
        // Remembered from before the attempt, so the wait fits what was done: 6 seconds after a
        // failed sign-in, 3 when offline and nothing was tried.
        const bool isOnline = Application::IsOnline();
        if (isOnline) co_await SignInAnonymouslyAsync();
        if (!IsSignedIn()) co_await RealSeconds(isOnline ? kSignInRetrySeconds : kRetrySeconds);
    }
}

Routine CloudServicesManager::InitializeServices() {
    co_await Await(&ICloudServices::Initialize);
    const CloudState state = Vendor<ICloudServices>().State();
    // An answer without an error is not enough. In any other state the flag stays false, and
    // Initialize comes round again after 3 seconds.
    if (state == CloudState::Initialized) servicesAsyncInitializationFinished = true;
    if (!Application::IsDevelopmentBuild()) co_return;
    Log::Info("Initialization completed. State is {0}", state);
    if (!IsInited()) Log::Warning("Cloud services are not initialized. Trying again.");
}

Routine CloudServicesManager::SignInAnonymouslyAsync() {
    try {
        co_await Await(&ICloudServices::SignInAnonymously);
        if (Application::IsDevelopmentBuild()) {
            Log::Info("Sign in anonymously succeeded!");
            Log::Info("PlayerID: " + Vendor<ICloudServices>().PlayerId());
        }
    } catch (const std::exception& exception) {
        // Caught here so that the loop in Initialize goes on; the token is dropped before the next
        // attempt.
        Log::Exception(exception);
        Vendor<ICloudServices>().ClearSignInToken();
    }
}
