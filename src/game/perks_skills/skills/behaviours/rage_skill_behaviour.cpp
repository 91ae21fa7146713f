/*
 * Gives the hero a timed buff and takes it back. UseSkill raises the damage, lets hits ignore
 * blocks, schedules the growth and lights the effects; Update watches the clock and calls
 * ResetSkill when the time is up. EndBuff undoes the changes to the hero for the timed end,
 * removal and destruction alike, which differ in how fast the body shrinks and whether the end is
 * reported.
 */
#include "game/perks_skills/skills/behaviours/rage_skill_behaviour.h"

#include "engine/particles/effects.h"
#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/perks_skills/skills/behaviours/cast.h"

void RageSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void RageSkillBehaviour::UseSkill() {
    if (!player) return;
    const RageSettings& settings = CurrentSettings();
    GameObject* body = player->object;
    // Only the growth is taken over: the hero's own moves, a lunge or a knock-back, go on.
    tweenScale.Kill();
    // Keyed by this skill, so that EndBuff can take back just this share. The default 2 on a base
    // of 1 gives 3.
    player->OutDamageMultiplier.AddModifier(this, settings.damageMultiplier);
    player->OutDamageIgnoreBlock = true;
    const float scale = settings.playerScale, duration = scaleAnimationDuration;
    // The handle holds first the wait and then the growth, so one Kill stops whichever is pending.
    // With the defaults the hero starts to grow at 0.3 s and is full size at 0.65 s.
    tweenScale = Tweens::DelayedCallInGameTime(this, scaleAnimationDelay, [this, body, scale, duration] {
        tweenScale = Tweens::Scale(body, scale, duration).SetEase(Ease::InOutCubic);
    });
    StopEyes(0);
    if (const auto* bones = body->GetInChildren<PlayerHierarchy>(Search::IncludeInactive)) {
        for (GameObject* eye : {bones->leftEye.Get(), bones->rightEye.Get()})
            if (eye) spawnedParticles.emplace_back(AttachEffect(eyeEffect, eye)->object);
    }
    spawnedParticles.emplace_back(AttachEffect(auraEffect, body)->object);
    SpawnEffect(burstEffect, body->Position());
    // Real time, so slow motion does not stretch the rage.
    skillEndTime = Time::UnscaledNow() + settings.duration;
    isActive = true;
    SkillStarted();
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
}

void RageSkillBehaviour::StopEyes(float after) {
    // The list is emptied as the loop takes it over, so the next cast starts with none. With a
    // positive delay the flames stop first and the objects go later.
    for (const Ref<GameObject>& eye : std::exchange(spawnedParticles, {})) {
        if (!eye) continue;
        if (after <= 0) {
            Destroy(eye.Get());
            continue;
        }
        if (auto* flames = eye->Get<ParticleSystem>()) flames->Stop();
        Destroy(eye.Get(), after);
    }
}

void RageSkillBehaviour::Update() {
    if (isActive && Time::UnscaledNow() >= skillEndTime) ResetSkill();
}

void RageSkillBehaviour::ResetSkill() {
    if (!isActive) return;
    // The buff is gone before SkillEnded is called, so whoever hears of the end finds the hero's
    // damage back to normal.
    EndBuff(scaleAnimationDuration);
    isActive = false;
    SkillEnded();
    StopEyes(1);
}

void RageSkillBehaviour::RemoveSkillBehaviour() {
    // Shrinks in a third of the usual time, about 0.12 s, and reports no end.
    EndBuff(scaleAnimationDuration / 3);
    isActive = false;
    StopEyes(0);
}

void RageSkillBehaviour::OnDestroy() {
    // Zero sets the scale at once, as no tween should be left to outlive the skill.
    if (isActive) EndBuff(0);
    StopEyes(0);
}

void RageSkillBehaviour::EndBuff(float scaleDuration) {
    PlayerController* hero = player.Get();
    if (!hero) return;
    tweenScale.Kill();
    hero->OutDamageMultiplier.RemoveModifier(this);
    hero->OutDamageIgnoreBlock = false;
    if (scaleDuration > 0) tweenScale = Tweens::Scale(hero->object, 1.0f, scaleDuration).SetEase(Ease::InOutCubic);
    else hero->object->SetLocalScale(1.0f);
}
