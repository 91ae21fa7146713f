// The skill button of the fight HUD: its ring fills with the charge, it wakes when the skill is
// charged, and a press fires the skill.
#pragma once

#include "engine/scene/component.h"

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
    Ref<PlayerSkillService> playerSkillService;
    const MultiAudioClip* readySFX = nullptr;

    void Inject(const Container& container) override;

private:
    void Start() override;
    void Refresh();
    void OnChargeChanged(float fraction);
    void OnCharged();
    void OnUsed();
    void OnReset();
    void OnLevelStarted(const GameMessages::LevelStartedNotification&);
    void Pressable();
};
