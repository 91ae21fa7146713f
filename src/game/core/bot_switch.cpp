#include "game/core/bot_switch.h"

#include "engine/base/per_run.h"
#include "engine/platform/application.h"

namespace {

struct BotState {
    bool isOn = false;
    bool popupFinished = true;  // the popup clears it for as long as it asks
};

}  // namespace

bool BotSwitch::IsOn() {
    return Application::IsDevelopmentBuild() && Application::Device().platform != RuntimePlatform::IOS &&
           PerRun<BotState>().isOn;
}

void BotSwitch::Set(bool isOn) { PerRun<BotState>().isOn = isOn; }

bool& BotSwitch::BotPopupFinished() { return PerRun<BotState>().popupFinished; }
