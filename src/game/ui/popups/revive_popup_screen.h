// After the hero falls: continue the level, free the first time and later for a video, within a
// countdown that gives up by itself.
#pragma once

#include <optional>

#include "game/core/messages/fight_messages.h"
#include "game/core/screens/screen_base.h"

class Button;
class Label;
class SettingsScreen;
class SkipRvButton;

class RevivePopupScreen : public ScreenBase {
public:
    Ref<Label> timerText;
    float maxTimer = 10;                 // game seconds
    Ref<GameObject> normalButtonsGroup;  // the paid choices
    Ref<Button> reviveButton, reviveFreeButton, reviveCancelButton;
    Ref<SkipRvButton> skipRvButton;  // pays gems instead of the video, which makes the revive free
    Ref<SettingsScreen> settingsScreen;

    void SetMetadata(const GameMessages::PlayerReviveRequest& message) { metadata = message; }
    void Show(float duration = -1, float delay = -1) override;

    void Revive(bool forceFree, bool pause);
    void ReviveCancelClicked();
    void ReviveCancel();

private:
    void Start() override;
    void Update() override;
    void CountDown(float step);

    std::optional<GameMessages::PlayerReviveRequest> metadata;
    int oldSeconds = 0;
    float timer = 0;
    double nextRVCheckTime = 0;
};
