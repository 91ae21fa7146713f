/*
 * Shows the rating popup with a text chosen by platform, and turns its two buttons into review
 * request messages, accepted or declined, for others to act on.
 */
#include "game/ui/popups/rate_us_screen.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"

using Status = GameMessages::ReviewRequest::RequestStatus;

void RateUsScreen::Start() {
    rateButton->OnClicked.Add(this, &RateUsScreen::AcceptRequest);
    declineButton->OnClicked.Add(this, &RateUsScreen::RejectRequest);
    // Anything but Android gets the iOS text, the editor's platform included if it reports
    // another.
    description->text = Application::Device().platform == RuntimePlatform::Android ? androidLabel : iosLabel;
}

void RateUsScreen::Show(float, float) {
    // Both must hold: a bot in a build, or a person in the editor, still sees the popup.
    if (BotSwitch::IsOn() && Application::IsEditor()) return;
    object->SetActive(true);
    IsShowed = true;
    screenAnimation->speed = 1;
    screenAnimation->Play();
}

void RateUsScreen::AcceptRequest() {
    if (Application::IsDevelopmentBuild()) Log::Info("Player clicked Rate button.");
    GameLevel::Publish(GameMessages::ReviewRequest{.Status = Status::ACCEPTED});
}

void RateUsScreen::RejectRequest() { GameLevel::Publish(GameMessages::ReviewRequest{.Status = Status::DECLINED}); }
