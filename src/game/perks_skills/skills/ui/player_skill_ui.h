// The skill button of the fight HUD: its icon fills with the charge, it wakes when the skill is
// charged, and a press fires the skill. A clip plays as it charges, as it fires and as it resets.
#pragma once

#include "engine/ui/clip_player.h"

class Button;
class Image;
class MultiAudioClip;
class PlayerSkillService;

namespace GameMessages {
struct LevelStartedNotification;
}

class PlayerSkillUI : public Component {
public:
    Ref<Image> progressBackground;  // both show the skill's icon
    Ref<Image> progressImage;
    Ref<Image> progressFill;
    Ref<Button> useSkillButton;
    Ref<GameObject> chargedGlow;  // shown while it can be pressed
    Ref<ClipPlayer> uiAnimation;
    UiClip skillChargedAnimation;
    UiClip skillUsedAnimation;
    // Also played while still charged, when a level ends with the charge kept.
    UiClip skillResetAnimation;
    Ref<PlayerSkillService> playerSkillService;
    const MultiAudioClip* readySFX = nullptr;

    void Inject(const Container& container) override;

private:
    void Start() override;
    void Refresh();
    void OnUseSkillClicked();
    void PlayerSkillService_OnSkillChargeChanged(float fraction);
    void PlayerSkillService_OnSkillCharged();
    void PlayerSkillService_OnSkillUsed();
    void PlayerSkillService_OnSkillReset();
    void OnLevelStarted(const GameMessages::LevelStartedNotification&);
    void Play(const UiClip& clip);
    void RefreshPressable();
};
