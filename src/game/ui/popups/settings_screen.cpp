/*
 * Screens that stop play while they are open, and the component that opens one when the player
 * leaves a fight. SettingsScreen and LightPauseScreen each add a halt to the shared timescale
 * service in Show, with themselves as the key, and take it off in Hide. Slider changes go straight
 * to GameSettings, from which Init reads the starting values. ShowScreenOnPause learns from
 * messages whether a fight is running and reacts to the application's pause and focus events.
 */
#include "game/ui/popups/settings_screen.h"

#include "engine/platform/application.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/game_settings.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/timescale_service.h"
#include "game/services/sdk/privacy/quorvale_privacy_policy.h"

namespace Privacy = QuorvaleSDK::QuorvalePrivacyPolicy;

void SettingsScreen::Inject(const Container& container) { container.Fill(timescaleService); }

void SettingsScreen::OnEnable() {
    // Asked again at each enabling, so the privacy block follows whether a form is available at
    // that moment.
    if (cmpRoot) cmpRoot->SetActive(Privacy::IsConsentFormAvailable());
}

void SettingsScreen::Init() {
    // Set before the handlers, so that the stored values are not written back.
    soundSlider->SetValue(GameSettings::SoundVolume());
    musicSlider->SetValue(GameSettings::MusicVolume());
    // Of each pair of icons exactly one is on: a volume of 0 shows the off image, 0.01 already the
    // on image.
    soundOnImage->SetActive(soundSlider->Value() > 0);
    soundOffImage->SetActive(soundSlider->Value() <= 0);
    musicOnImage->SetActive(musicSlider->Value() > 0);
    musicOffImage->SetActive(musicSlider->Value() <= 0);
    soundSlider->OnValueChanged.Add(this, &SettingsScreen::SoundChanged);
    musicSlider->OnValueChanged.Add(this, &SettingsScreen::MusicChanged);
    closeButton->OnClicked.Add(this, &SettingsScreen::CloseButtonClicked);
    if (cmpButton) cmpButton->OnClicked.Add(this, &SettingsScreen::OpenPrivacySettings);
}

void SettingsScreen::SoundChanged(float value) {
    GameSettings::SetSoundVolume(value);
    soundOnImage->SetActive(value > 0);
    soundOffImage->SetActive(value <= 0);
}

void SettingsScreen::MusicChanged(float value) {
    GameSettings::SetMusicVolume(value);
    musicOnImage->SetActive(value > 0);
    musicOffImage->SetActive(value <= 0);
}

void SettingsScreen::OpenPrivacySettings() { Privacy::ShowUpdateConsentForm(); }

void SettingsScreen::CloseButtonClicked() {
    SoundPlayService::CommonGameSounds().buttonClick->Play();
    Hide();
}

void SettingsScreen::Show(float duration, float delay) {
    ScreenBase::Show(duration, delay);
    timescaleService->ModifiersUnclamped.AddModifier(this, TimescaleService::kHalt);
}

void SettingsScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    // UiService hides this screen once before it was ever shown, so the removal also runs when no
    // halt was added.
    timescaleService->ModifiersUnclamped.RemoveModifier(this);
}

void LightPauseScreen::Inject(const Container& container) { container.Fill(timescaleService); }

void LightPauseScreen::Wake() {
    // The button must go through Hide: switching the object off by other means would leave the
    // halt in place and play stopped.
    continueButton->OnClicked.Add(this, [this] { Hide(); });
}

void LightPauseScreen::Show(float duration, float delay) {
    ScreenBase::Show(duration, delay);
    timescaleService->ModifiersUnclamped.AddModifier(this, TimescaleService::kHalt);
}

void LightPauseScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    timescaleService->ModifiersUnclamped.RemoveModifier(this);
}

void ShowScreenOnPause::Start() {
    GameLevel::Subscribe<GameMessages::FightingStateChange>(
        this, [this](const GameMessages::FightingStateChange& change) { isFighting = change.IsFighting; });
    Application::OnPause().Add(this, &ShowScreenOnPause::OnApplicationPause);
    Application::OnFocus().Add(this, &ShowScreenOnPause::OnApplicationFocus);
}

void ShowScreenOnPause::OnApplicationPause(bool paused) {
    if (paused) PauseFight();
}

void ShowScreenOnPause::OnApplicationFocus(bool focused) {
    if (!focused) PauseFight();
}

void ShowScreenOnPause::PauseFight() {
    // In the editor a click on another window also takes the focus, and the fight goes on there.
    // Before the first FightingStateChange the flag is false and nothing opens.
    if (!Application::IsEditor() && isFighting) screen->Show();
}
