/*
 * Speeds the hero up and slows the current enemy through one modifier on each one's Timescale,
 * keyed by this behaviour, and takes both back when the time runs out. UseSkill starts the effect
 * and sets its end, Update watches for that end, and ResetSkill undoes the effect and reports it
 * over.
 */
#include "game/perks_skills/skills/behaviours/super_speed_skill_behaviour.h"

#include "engine/particles/effects.h"
#include "engine/scene/clock.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/skills/behaviours/cast.h"

void SuperSpeedSkillBehaviour::AddSkillBehaviour(PlayerController& hero) {
    player = &hero;
    particles = AttachEffect(trailEffect, object, Vec3(0, 0.9f, 0), false);
}

void SuperSpeedSkillBehaviour::UseSkill() {
    if (!player) return;
    const SuperSpeedSettings& settings = CurrentSettings();
    player->Timescale.AddModifier(this, settings.playerSpeed);
    if (PlayerController* enemy = PlayerController::enemy.Get())
        enemy->Timescale.AddModifier(this, -settings.enemySpeed);
    // Counted on the unscaled clock, so a change of game speed neither stretches nor shortens the
    // effect.
    skillEndTime = Time::UnscaledNow() + settings.duration;
    isActive = true;
    SkillStarted();
    if (ParticleSystem* trail = particles.Get()) {
        trail->simulationSpeed = settings.particlesSpeed;
        trail->rateMultiplier = settings.particlesCount;
        trail->Play();
    }
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
}

void SuperSpeedSkillBehaviour::Update() {
    if (isActive && Time::UnscaledNow() >= skillEndTime) ResetSkill();
}

// The enemy may have changed meanwhile: a share is taken back from whoever holds it.
void SuperSpeedSkillBehaviour::ResetSkill() {
    if (player) player->Timescale.RemoveModifier(this);
    if (PlayerController* enemy = PlayerController::enemy.Get()) enemy->Timescale.RemoveModifier(this);
    // Cleared so that Update does not end the same use again on the next frame.
    isActive = false;
    if (particles) particles->Stop();
    SkillEnded();
}

// Takes the modifiers back from characters that may outlive this behaviour, but raises no end
// event.
void SuperSpeedSkillBehaviour::OnDestroy() {
    if (player) player->Timescale.RemoveModifier(this);
    if (PlayerController* enemy = PlayerController::enemy.Get()) enemy->Timescale.RemoveModifier(this);
}
