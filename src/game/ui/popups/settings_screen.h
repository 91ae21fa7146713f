// Sound and music volumes, the privacy choices, and a close button. Play stops while it is open.
#pragma once

#include "game/core/screens/screen_base.h"

class Button;
class Slider;
class TimescaleService;

class SettingsScreen : public ScreenBase {
public:
    Ref<Slider> soundSlider, musicSlider;
    Ref<Button> closeButton;
    Ref<GameObject> cmpRoot;
    Ref<Button> cmpButton;
    Ref<GameObject> soundOnImage, soundOffImage, musicOnImage, musicOffImage;

    void Init() override;
    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

    void SoundChanged(float value);
    void MusicChanged(float value);
    void CloseButtonClicked();
    // The consent platform's form to change the choices made.
    void OpenPrivacySettings();

private:
    void Inject(const Container& container) override;
    void OnEnable() override;

    Ref<TimescaleService> timescaleService;
};

// A plain pause with a button to go on. Play stops while it is open.
class LightPauseScreen : public ScreenBase {
public:
    Ref<Button> continueButton;

    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

private:
    void Inject(const Container& container) override;
    void Wake() override;

    Ref<TimescaleService> timescaleService;
};

// Pauses a fight when the game goes to the background or loses focus. Play resumes only through the
// screen's own button.
class ShowScreenOnPause : public Component {
public:
    Ref<ScreenBase> screen;

private:
    void Start() override;
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void PauseFight();

    bool isFighting = false;
};
