// Starting the wrappers of outside services, and learning when all of them have answered.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/format.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

enum class InitializationStatus { None, Success, Failed, Warning };
constexpr auto EnumNames(InitializationStatus) { return std::array{"None", "Success", "Failed", "Warning"}; }

// The wrapper of one outside service.
class AbstractInitializable : public Object {
public:
    Event<> OnServiceInitializationStart;
    Event<InitializationStatus> OnServiceInitialized;

    virtual std::string ServiceName() const = 0;
    // The lowest starts first.
    virtual int Priority() const = 0;

    void Initialize(bool isTrackingEnabled) {
        OnServiceInitializationStart();
        StartService(isTrackingEnabled);
    }

private:
    // Ends by raising OnServiceInitialized, at once or frames later.
    virtual void StartService(bool isTrackingEnabled) = 0;
};

// The base of the analytics and advertising managers. No service waits for another.
class ServicesInitializer : public Object {
public:
    Event<InitializationStatus> OnInitialized;

    bool IsInitialized() const { return isInitialized; }
    void InitializeServices(const std::vector<AbstractInitializable*>& services, bool isTrackingEnabled);

    // One of those that have started; an error if it has not.
    template <class T>
    T* GetService() const {
        for (AbstractInitializable* service : availableServices)
            if (T* found = dynamic_cast<T*>(service)) return found;
        LogMissingService(typeid(T));
        return nullptr;
    }

protected:
    std::vector<AbstractInitializable*> availableServices;

private:
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}

    void OnServiceAnswered(AbstractInitializable& service, InitializationStatus status);
    void Complete(InitializationStatus status);
    static void LogMissingService(const std::type_info& type);

    std::vector<AbstractInitializable*> initializingServices;
    bool isAnyServiceInitializationFailed = false;
    bool isInitialized = false;
};

}  // namespace QuorvaleSDK
