// The log that the SDK's debug window shows. It is kept in development builds only.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

class QuorvaleDebug : public Object {
public:
    static constexpr size_t MaxLogLength = 5000;

    static inline Event<> OnLogMessage;
    static bool IsDebug();
    // Newest first.
    static const std::string& LOG();
    static void CleanLog();

    QuorvaleDebug();

private:
    void Capture(const LogEntry& entry);
};

class DebugInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(ServiceLocator& locator) override;
};

// Takes its object out of release builds.
class DevelopmentBuild : public Component {
    void Start() override;
};

}  // namespace QuorvaleSDK
