#include "game/perks_skills/skills/behaviours/rage_skill_behaviour.h"

#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/skills/behaviours/cast.h"

void RageSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void RageSkillBehaviour::UseSkill() {
    if (!player) return;
    const RageSettings& settings = CurrentSettings();
    GameObject* body = player->object;
    Tweens::Kill(body);
    player->OutDamageMultiplier.AddModifier(this, settings.damageMultiplier);
    player->OutDamageIgnoreBlock = true;
    const float scale = settings.playerScale, duration = scaleAnimationDuration;
    Tweens::DelayedCallInGameTime(body, scaleAnimationDelay, [body, scale, duration] {
        Tweens::Scale(body, scale, duration).SetEase(Ease::InOutCubic);
    });
    skillEndTime = Time::UnscaledNow() + settings.duration;
    isActive = true;
    SkillStarted();
    PlayCast(*player, castID);
}

void RageSkillBehaviour::Update() {
    if (isActive && Time::UnscaledNow() >= skillEndTime) ResetSkill();
}

void RageSkillBehaviour::ResetSkill() {
    if (!isActive) return;
    EndBuff(scaleAnimationDuration);
    isActive = false;
    SkillEnded();
}

void RageSkillBehaviour::RemoveSkillBehaviour() {
    EndBuff(scaleAnimationDuration / 3);
    isActive = false;
}

void RageSkillBehaviour::OnDestroy() {
    if (isActive) EndBuff(0);
}

void RageSkillBehaviour::EndBuff(float scaleDuration) {
    PlayerController* hero = player.Get();
    if (!hero) return;
    Tweens::Kill(hero->object);
    hero->OutDamageMultiplier.RemoveModifier(this);
    hero->OutDamageIgnoreBlock = false;
    if (scaleDuration > 0) Tweens::Scale(hero->object, 1.0f, scaleDuration).SetEase(Ease::InOutCubic);
    else hero->object->SetLocalScale(1.0f);
}
