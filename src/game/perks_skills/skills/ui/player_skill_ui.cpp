/*
 * Keeps the skill button of the fight in step with PlayerSkillService. Start subscribes to the
 * service's events, and each handler plays its clip or sets the fill, then asks the service anew
 * whether the button may be pressed. A press only publishes a request; the button changes when the
 * service reports back.
 */
#include "game/perks_skills/skills/ui/player_skill_ui.h"

#include <algorithm>

#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/perks_skills/skills/player_skill_service.h"

void PlayerSkillUI::Inject(const Container& container) {
    if (!playerSkillService) playerSkillService = container.Find<PlayerSkillService>();
}

void PlayerSkillUI::Start() {
    // Without a service nothing is subscribed, which is why the handlers below use it unchecked.
    if (!playerSkillService) return;
    playerSkillService->OnSkillChargeChanged.Add(this, &PlayerSkillUI::PlayerSkillService_OnSkillChargeChanged);
    playerSkillService->OnSkillCharged.Add(this, &PlayerSkillUI::PlayerSkillService_OnSkillCharged);
    playerSkillService->OnSkillUsed.Add(this, &PlayerSkillUI::PlayerSkillService_OnSkillUsed);
    playerSkillService->OnSkillReset.Add(this, &PlayerSkillUI::PlayerSkillService_OnSkillReset);
    if (useSkillButton) useSkillButton->OnClicked.Add(this, &PlayerSkillUI::OnUseSkillClicked);
    // The resting pose comes first and Refresh last, so that the icon and the charge are set over
    // the pose.
    Play(skillResetAnimation);
    GameLevel::Subscribe(this, &PlayerSkillUI::OnLevelStarted);
    Refresh();
}

void PlayerSkillUI::OnUseSkillClicked() { GameLevel::Publish(GameMessages::PlayerSkillRequest{}); }

// A skill chosen in the menu shows from the next fight, with the charge it has, even one carried over.
void PlayerSkillUI::Refresh() {
    const PlayerSkillAsset* skill = playerSkillService->CurrentPlayerSkill();
    // With no skill chosen the button is hidden and its old icon and fill are left as they are.
    if (useSkillButton) useSkillButton->object->SetActive(skill != nullptr);
    if (!skill) return;
    if (progressBackground) progressBackground->sprite = skill->icon;
    if (progressImage) progressImage->sprite = skill->icon;
    // A charge of 30 with a minCharge of 120 gives 0.25. Calling the handler directly sends a
    // carried charge down the same path as a fresh one.
    PlayerSkillService_OnSkillChargeChanged(playerSkillService->CurrentCharge() / skill->minCharge);
}

void PlayerSkillUI::OnLevelStarted(const GameMessages::LevelStartedNotification&) { Refresh(); }

void PlayerSkillUI::PlayerSkillService_OnSkillChargeChanged(float fraction) {
    // Charge may run past the need: 150 of 120 is 1.25 and shows as a full icon.
    if (progressFill) progressFill->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
    RefreshPressable();
}

// Asks the service and not the fill, so the button and the glow agree with each other whichever
// event came last.
void PlayerSkillUI::RefreshPressable() {
    const bool charged = playerSkillService->IsCharged();
    if (useSkillButton) useSkillButton->SetInteractable(charged);
    if (chargedGlow) chargedGlow->SetActive(charged);
}

void PlayerSkillUI::Play(const UiClip& clip) {
    if (ClipPlayer* player = uiAnimation.Get()) player->Play(clip);
}

void PlayerSkillUI::PlayerSkillService_OnSkillCharged() {
    Play(skillChargedAnimation);
    if (readySFX) readySFX->Play();
    RefreshPressable();
}

void PlayerSkillUI::PlayerSkillService_OnSkillUsed() {
    Play(skillUsedAnimation);
    RefreshPressable();
}

// Play takes the clip's first pose at once, so the button is at rest before this returns.
void PlayerSkillUI::PlayerSkillService_OnSkillReset() {
    Play(skillResetAnimation);
    RefreshPressable();
}
