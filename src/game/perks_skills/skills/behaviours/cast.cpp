#include "game/perks_skills/skills/behaviours/cast.h"

#include "engine/animation/animator.h"
#include "game/fights/character/player_controller.h"

void PlayCast(PlayerController& hero, int castID) {
    Animator* animator = hero.playerAnimator.Get();
    if (!animator) return;
    animator->SetInteger("Cast ID", castID);
    animator->SetTrigger("Cast");
}
