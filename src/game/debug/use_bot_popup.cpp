/*
 * Decides once per start whether the bot plays. Start opens the question or marks it finished at
 * once, Update answers yes when the time runs out, and the button answers no. Both answers go
 * through SetBotState, whose isFinished flag stops the countdown.
 */
#include "game/debug/use_bot_popup.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/bot_switch.h"
#include "game/services/sdk/privacy/privacy_policy_controller.h"

void UseBotPopup::Start() {
    // Unscaled time keeps the countdown running while the game's own clock is slowed or stopped.
    startTime = Time::UnscaledNow();
    const bool asks = Application::IsDevelopmentBuild() && !Application::IsEditor() &&
                      Application::Device().platform != RuntimePlatform::IOS;
    // Where nothing is asked, the bot switch itself stays as it was.
    isFinished = !asks;
    BotSwitch::BotPopupFinished() = !asks;
    if (PopupRoot) PopupRoot->SetActive(asks);
    if (asks && DisableBotButton) DisableBotButton->OnClicked.Add(this, [this] { SetBotState(false); });
}

void UseBotPopup::Update() {
    // With a DecisionTime of 5 and a start at 2.0, the first frame after 7.0 switches the bot on.
    if (!isFinished && Time::UnscaledNow() > startTime + DecisionTime) SetBotState(true);
}

void UseBotPopup::SetBotState(bool state) {
    isFinished = true;
    BotSwitch::BotPopupFinished() = true;
    BotSwitch::Set(state);
    Log::Info("The auto-play bot is {}", state ? "on" : "off");
    if (PopupRoot) PopupRoot->SetActive(false);
    if (!state) return;
    if (auto* privacy = Scenes::Find<QuorvaleSDK::PrivacyPolicyController>(Search::ActiveOnly))
        privacy->AcceptPrivatePolicy();
}
