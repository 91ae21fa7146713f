/*
 * Fires the hero's cast animation and runs a skill's looped sound, whose level comes from the
 * sound set's volume, the skill's curve and whether game time is running.
 */
#include "game/perks_skills/skills/behaviours/cast.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"

void PlayCast(PlayerController& hero, int castID) {
    Animator* animator = hero.playerAnimator.Get();
    if (!animator) return;
    // The ID goes in before the trigger, so that it is already set when the trigger is acted on.
    animator->SetInteger("Cast ID", castID);
    animator->SetTrigger("Cast");
}

float SkillLoopVolume(const MultiAudioClip& sound, float curve) {
    // A scale of all but nothing is a stopped game.
    if (Time::Scale() < 1e-4f) return 0;
    return sound.volume * curve;
}

AudioSource& StartSkillLoop(GameObject& on, const MultiAudioClip& sound, float curve) {
    auto& source = on.Add<AudioSource>();
    source.loop = true;
    sound.PlayOn(source);
    // Set after PlayOn, so that this level is the one that stands when the source is handed back.
    source.volume = SkillLoopVolume(sound, curve);
    return source;
}
