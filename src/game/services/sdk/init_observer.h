// Times the SDK's start-up, module by module and step by step, for analytics. All in real seconds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/services/sdk/modules_initializer.h"

namespace QuorvaleSDK {

class AbstractInitializable;

struct TimeRecord {
    bool IsUserDependent = false;  // spent waiting for the player
    std::string Name;
    float Time = 0;
};

struct ModuleInfo {
    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;

    float UserDependentTime() const;
};

struct QuorvaleInitInfo {
    float TimeSinceStartup = 0;  // when the start-up began
    float InitTime = 0;
    std::map<ModuleType, ModuleInfo> ModuleInfos;
};

class InitObserver : public Object {
public:
    Event<const QuorvaleInitInfo&> OnInitDataReady;

    void InitStarted();
    void InitCompleted();
    // Since InitStarted; the start times below are read from this.
    float CurrentTime() const;

    void SetModuleInitTime(ModuleType type, float startTime);
    void SetModuleUnitInitTime(ModuleType type, const std::string& name, float startTime, bool isUserDependent);
    // Records the service's start, under its name, as a step of the module.
    void SubscribeToInitializer(AbstractInitializable* service, ModuleType type);

private:
    ModuleInfo& InfoOf(ModuleType type);

    QuorvaleInitInfo info;
    std::map<const AbstractInitializable*, float> serviceStartTimes;
};

}  // namespace QuorvaleSDK
