/*
 * Offers a revive against a countdown. Show needs the metadata set beforehand, picks the free or
 * the normal buttons by it and restarts the timer, which Update then runs down. Each way out
 * publishes a revive request, either requested or cancelled, and then hides the popup.
 */
#include "game/ui/popups/revive_popup_screen.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/sound/sound_play_service.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/services/integration.h"
#include "game/ui/popups/settings_screen.h"

using GameMessages::PlayerReviveRequest;
using Status = PlayerReviveRequest::ReviveRequestStatus;

void RevivePopupScreen::Start() {
    reviveButton->OnClicked.Add(this, [this] { Revive(false, true); });
    reviveFreeButton->OnClicked.Add(this, [this] { Revive(true, false); });
    reviveCancelButton->OnClicked.Add(this, &RevivePopupScreen::ReviveCancelClicked);
    if (SkipRvButton* skip = skipRvButton) skip->OnRvSkiped.Add(this, [this] { Revive(true, false); });
}

void RevivePopupScreen::Show(float duration, float delay) {
    if (!metadata) Log::Error("You must call SetMetadata before invoking Show for RevivePopupScreen");
    // Without metadata the offer falls back to the normal, not free, buttons.
    const bool isFree = metadata && metadata->IsFree;
    reviveFreeButton->object->SetActive(isFree);
    normalButtonsGroup->SetActive(!isFree);
    // Taken from the old timer before the reset. If the last run ended at -0.01 this is 0, and a
    // timer of, say, 10 then differs from it, so the clock ticks on opening.
    oldSeconds = static_cast<int>(timer);
    timer = maxTimer;
    // A step of zero writes the label without using up time.
    CountDown(0);
    ScreenBase::Show(duration, delay);
}

void RevivePopupScreen::Update() {
    // Asks for a video five times a second at most, not each frame; in the editor the button is
    // always usable.
    if (Time::Now() >= nextRVCheckTime) {
        reviveButton->SetInteractable(Application::IsEditor() || Integration::IsRvAvailable());
        nextRVCheckTime = Time::Now() + 0.2;
    }
    CountDown(Time::Delta());
    // Only below zero, so a timer at exactly 0 lasts one more frame.
    if (timer < 0) ReviveCancel();
}

// The label shows whole seconds left, cut toward zero: 9 on the first frame, 0 in the last second.
void RevivePopupScreen::CountDown(float step) {
    timer -= step;
    const int seconds = static_cast<int>(timer);
    timerText->text = fmt::format("{}", seconds);
    // Ticks when the whole second changes: 9.02 to 8.99 ticks, while 0.3 to -0.1 stays at 0 and is
    // silent.
    if (seconds != oldSeconds) SoundPlayService::CommonGameSounds().clockTick->Play();
    oldSeconds = seconds;
}

void RevivePopupScreen::Revive(bool forceFree, bool pause) {
    SoundPlayService::CommonGameSounds().buttonClick->Play();
    // Free if either the metadata or the caller says so; the free button and a skipped video both
    // force it.
    const bool isFree = (metadata && metadata->IsFree) || forceFree;
    GameLevel::Publish(PlayerReviveRequest{.Status = Status::REQUESTED, .IsFree = isFree});
    // A paid video on iOS pauses the game behind the settings, as the store's player does not.
    if (Application::Device().platform == RuntimePlatform::IOS && pause && !forceFree && settingsScreen)
        settingsScreen->Show();
    Hide();
    if (Application::IsDevelopmentBuild())
        Log::Info("Revive invoked in RevivePopupScreen ({}, {})", ToText(forceFree), ToText(pause));
}

void RevivePopupScreen::ReviveCancelClicked() {
    SoundPlayService::CommonGameSounds().buttonClick->Play();
    ReviveCancel();
}

// Shared by the cancel button and the timer; the click sound stays in the button's handler, so
// running out of time makes none.
void RevivePopupScreen::ReviveCancel() {
    GameLevel::Publish(PlayerReviveRequest{.Status = Status::CANCELED, .IsFree = false});
    Hide();
}
