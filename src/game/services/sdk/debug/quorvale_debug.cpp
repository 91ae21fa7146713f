/*
 * Captures log entries into one text, newest first, and tells listeners after each. The installer
 * creates the capturing object at once, in development builds.
 */
#include "game/services/sdk/debug/quorvale_debug.h"

#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/app_state.h"

namespace QuorvaleSDK {

namespace {

struct CapturedLog {
    std::string text;
};

}  // namespace

bool QuorvaleDebug::IsDebug() { return Application::IsDevelopmentBuild(); }

const std::string& QuorvaleDebug::LOG() { return PerRun<CapturedLog>().text; }

void QuorvaleDebug::CleanLog() { PerRun<CapturedLog>().text.clear(); }

QuorvaleDebug::QuorvaleDebug() {
    Log::OnEntry().Add(this, &QuorvaleDebug::Capture);
    // The dispatcher is reached through the locator, so this waits for the instance, unsubscribes
    // itself, and then arranges for capturing to stop when the dispatcher is destroyed.
    Quorvale::OnInstanceCreated.Add(this, [this] {
        Quorvale::OnInstanceCreated.RemoveAll(this);
        auto& appEvents = Quorvale::ServiceLocator().Require<AppEventsDispatcher>();
        appEvents.OnDispatcherDestroy.Add(this, [this] { Log::OnEntry().RemoveAll(this); });
    });
}

void QuorvaleDebug::Capture(const LogEntry& entry) {
    std::string& text = PerRun<CapturedLog>().text;
    text.insert(0, entry.text + "\n");
    // Cuts the tail, where the oldest text is: 4990 characters plus a 20-character entry and its
    // line break make 5011, so the 11 oldest go.
    if (text.size() > MaxLogLength) text.resize(MaxLogLength);
    OnLogMessage();
}

void DebugInstaller::Install(ServiceLocator& locator) {
    if (QuorvaleDebug::IsDebug()) locator.Bind<QuorvaleDebug>().AsSingleton(Creation::AtOnce);
}

void DevelopmentBuild::Start() {
    if (!QuorvaleDebug::IsDebug()) Destroy(object);
}

}  // namespace QuorvaleSDK
