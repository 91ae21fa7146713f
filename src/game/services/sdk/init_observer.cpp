/*
 * Measures start-up against one zero point, which InitStarted takes and CurrentTime subtracts.
 * Modules and steps report their start on that clock, and their durations gather in one shared
 * record, keyed by module. InitCompleted adds the total and hands the record to the listeners.
 * InitStarted therefore has to come before anything that reads CurrentTime.
 */
#include "game/services/sdk/init_observer.h"

#include "game/services/sdk/locator/services_initializer.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& record : Records)
        if (record.IsUserDependent) sum += record.Time;
    return sum;
}

void InitObserver::InitStarted() {
    Quorvale::Logger().LogInfo("Start QuorvaleSDK initialization");
    info.TimeSinceStartup = static_cast<float>(Time::UnscaledNow());
}

void InitObserver::InitCompleted() {
    info.InitTime = CurrentTime();
    Quorvale::Logger().LogInfo(fmt::format("QuorvaleSDK initialization time {0}", info.InitTime));
    // Listeners get a reference to the live record, which goes on changing if a service answers
    // later. Keep a copy if a snapshot is needed.
    OnInitDataReady.RaiseGuarded(info);
}

float InitObserver::CurrentTime() const { return static_cast<float>(Time::UnscaledNow()) - info.TimeSinceStartup; }

ModuleInfo& InitObserver::InfoOf(ModuleType type) {
    // try_emplace leaves an existing entry alone, so the steps and the module's total may arrive
    // in either order. References into a std::map also stay valid as other modules are added.
    return info.ModuleInfos.try_emplace(type, ModuleInfo{ToText(type) + "Module"}).first->second;
}

void InitObserver::SetModuleInitTime(ModuleType type, float startTime) {
    ModuleInfo& module = InfoOf(type);
    // With startTime 1.5 and a clock at 4.0 the module took 2.5 seconds. A second call replaces
    // this time, whereas unit times are appended.
    module.InitTime = CurrentTime() - startTime;
    Quorvale::Logger().LogInfo(
        fmt::format("{0} Initialization time: (+{1}) {2}", module.Name, module.InitTime, CurrentTime()));
}

void InitObserver::SetModuleUnitInitTime(ModuleType type, const std::string& name, float startTime,
                                         bool isUserDependent) {
    ModuleInfo& module = InfoOf(type);
    const float time = CurrentTime() - startTime;
    module.Records.push_back({isUserDependent, name, time});
    Quorvale::Logger().LogInfo(fmt::format("{0} time in {1} (+{2}) {3}", name, module.Name, time, CurrentTime()));
}

void InitObserver::SubscribeToInitializer(AbstractInitializable* service, ModuleType type) {
    // The 0 is a placeholder that marks the service as watched, so a second subscription before it
    // answers does nothing. Subscribe before the service's Initialize, which raises the start
    // event first.
    if (!service || !serviceStartTimes.emplace(service, 0.0f).second) return;
    service->OnServiceInitializationStart.Add(this, [this, service, type] {
        service->OnServiceInitializationStart.RemoveAll(this);
        serviceStartTimes[service] = CurrentTime();
        service->OnServiceInitialized.Add(this, [this, service, type](InitializationStatus status) {
            // None is not taken as an answer, so the subscription stays for a later status.
            if (status == InitializationStatus::None) return;
            service->OnServiceInitialized.RemoveAll(this);
            // extract reads the start time and removes the entry in one step, after which the
            // service may be subscribed again.
            SetModuleUnitInitTime(type, service->ServiceName(), serviceStartTimes.extract(service).mapped(), false);
        });
    });
}

}  // namespace QuorvaleSDK
