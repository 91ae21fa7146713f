// Stops the game while the device has been offline for a while, when the remote settings ask for a
// connection. It is no screen: it switches its own root on and off, and pauses through the time scale.
#pragma once

#include "engine/scene/component.h"

class Button;
class TimescaleService;

class NoInternetPopup : public Component {
public:
    // Offline this long opens the popup, online this long closes it again; unscaled seconds.
    static constexpr float kOpenAfter = 10;
    static constexpr float kCloseAfter = 5;
    // How long the check button looks busy, in real time.
    static constexpr float kCheckingTime = 2;

    // The popup is open exactly while this is active. Keep it apart from the object of this component,
    // which stays active to watch the network.
    Ref<GameObject> root;
    Ref<Button> checkConnectionButton;
    Ref<GameObject> buttonContentDefault;
    Ref<GameObject> buttonContentChecking;
    // What the editor pretends.
    bool simulatedInternetConnection = true;

    bool IsOpen() const { return root && root->IsActive(); }

    // Declines while a connection is not required, or in no-ads mode.
    void Show();
    void Hide();
    void DisablePopup() { Hide(); }

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Update() override;

    void OnCheckClicked();
    void OnNoAdsModeChanged();
    void ShowButtonLook(bool isChecking);
    Routine AnimateChecking();

    Ref<TimescaleService> timescaleService;
    bool hasInternet = false;
    RoutineHandle buttonAnimation;
    float noInternetTimer = 0;
    float internetReturnedTimer = 0;
};
