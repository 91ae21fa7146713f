/*
 * Checks the connection every frame, and opens or closes the popup once the device has been
 * offline or online for long enough. Each timer goes back to 0 when its condition breaks, so short
 * drops and short returns change nothing.
 */
#include "game/core/screens/no_internet_popup.h"

#include "engine/platform/application.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "game/core/settings/global_settings.h"
#include "game/core/timescale_service.h"
#include "game/services/integration.h"

void NoInternetPopup::Inject(const Container& container) { container.Fill(timescaleService); }

void NoInternetPopup::Wake() {
    root->SetActive(false);
    checkConnectionButton->OnClicked.Add(this, &NoInternetPopup::OnCheckClicked);
    if (Integration::NoAdsMode()) Hide();
    Integration::OnNoAdsModeChanged.Add(this, &NoInternetPopup::OnNoAdsModeChanged);
}

void NoInternetPopup::Update() {
    hasInternet = Application::IsEditor() ? simulatedInternetConnection : Application::IsOnline();
    // Unscaled, because the open popup halts scaled time and the wait for closing would not
    // advance.
    const float step = Time::UnscaledDelta();
    noInternetTimer = hasInternet ? 0 : noInternetTimer + step;
    internetReturnedTimer = IsOpen() && hasInternet ? internetReturnedTimer + step : 0;

    if (!IsOpen() && noInternetTimer > kOpenAfter) {
        // Show may decline; the timer starts over all the same, so the next try comes after
        // another kOpenAfter.
        Show();
        noInternetTimer = 0;
    }
    if (IsOpen() && internetReturnedTimer > kCloseAfter) {
        Hide();
        internetReturnedTimer = 0;
    }
}

void NoInternetPopup::Show() {
    if (Integration::NoAdsMode() || !GlobalSettings::InternetRequired.Get()) return;
    // Asked before the root goes on, so that showing an open popup adds no second modifier.
    if (!IsOpen()) timescaleService->ModifiersUnclamped.AddModifier(this, TimescaleService::kHalt);
    root->SetActive(true);
    ShowButtonLook(false);
    buttonAnimation.Stop();
}

void NoInternetPopup::Hide() {
    // Also asked before the switch: afterwards IsOpen is false, and the game would stay halted.
    if (IsOpen()) timescaleService->ModifiersUnclamped.RemoveModifier(this);
    root->SetActive(false);
}

// The button does not test the network itself: it only shows that something is happening.
void NoInternetPopup::OnCheckClicked() {
    // Uses the last Update's result and skips the wait of kCloseAfter.
    if (hasInternet) return Hide();
    if (!buttonAnimation.IsRunning()) buttonAnimation = StartRoutine(AnimateChecking());
}

void NoInternetPopup::OnNoAdsModeChanged() {
    if (Integration::NoAdsMode()) Hide();
}

void NoInternetPopup::ShowButtonLook(bool isChecking) {
    buttonContentDefault->SetActive(!isChecking);
    buttonContentChecking->SetActive(isChecking);
}

Routine NoInternetPopup::AnimateChecking() {
    ShowButtonLook(true);
    co_await RealSeconds(kCheckingTime);
    ShowButtonLook(false);
}
