#include "game/perks_skills/skills/ui/player_skill_ui.h"

#include <algorithm>

#include "engine/scene/container.h"
#include "engine/tween/tween.h"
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
    if (!playerSkillService) return;
    playerSkillService->OnSkillChargeChanged.Add(this, &PlayerSkillUI::OnChargeChanged);
    playerSkillService->OnSkillCharged.Add(this, &PlayerSkillUI::OnCharged);
    playerSkillService->OnSkillUsed.Add(this, &PlayerSkillUI::OnUsed);
    playerSkillService->OnSkillReset.Add(this, &PlayerSkillUI::OnReset);
    if (useSkillButton)
        useSkillButton->OnClicked.Add(this, [] { GameLevel::Publish(GameMessages::PlayerSkillRequest{}); });
    GameLevel::Subscribe(this, &PlayerSkillUI::OnLevelStarted);
    OnReset();
    Refresh();
}

// A skill chosen in the menu shows from the next fight.
void PlayerSkillUI::Refresh() {
    const PlayerSkillAsset* skill = playerSkillService->CurrentPlayerSkill();
    if (useSkillButton) useSkillButton->object->SetActive(skill != nullptr);
    if (!skill) return;
    if (progressBackground) progressBackground->sprite = skill->icon;
    if (progressImage) progressImage->sprite = skill->icon;
    OnChargeChanged(skill->minCharge > 0 ? playerSkillService->CurrentCharge() / skill->minCharge : 0);
}

void PlayerSkillUI::OnLevelStarted(const GameMessages::LevelStartedNotification&) { Refresh(); }

void PlayerSkillUI::OnChargeChanged(float fraction) {
    if (progressFill) progressFill->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
    Pressable();
}

void PlayerSkillUI::Pressable() {
    const bool charged = playerSkillService->IsCharged();
    if (useSkillButton) useSkillButton->SetInteractable(charged);
    if (chargedGlow) chargedGlow->SetActive(charged);
}

void PlayerSkillUI::OnCharged() {
    Pressable();
    if (readySFX) readySFX->Play();
    if (!useSkillButton) return;
    GameObject* face = useSkillButton->object;
    Tweens::Kill(face);
    face->SetLocalScale(1.0f);
    Tweens::Scale(face, 1.18f, 0.18f).SetEase(Ease::OutBack).OnComplete(face, [face] {
        Tweens::Scale(face, 1.0f, 0.25f).SetEase(Ease::InOutSine);
    });
}

void PlayerSkillUI::OnUsed() {
    Pressable();
    if (!useSkillButton) return;
    GameObject* face = useSkillButton->object;
    Tweens::Kill(face);
    face->SetLocalScale(0.8f);
    Tweens::Scale(face, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

void PlayerSkillUI::OnReset() {
    if (useSkillButton) {
        Tweens::Kill(useSkillButton->object);
        useSkillButton->object->SetLocalScale(1.0f);
    }
    Pressable();
}
