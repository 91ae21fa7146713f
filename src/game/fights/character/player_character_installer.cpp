/*
 * Binds the hero's ragdoll and animator in the container; a part that is missing is left unbound
 * rather than bound as null.
 */
#include "game/fights/character/player_character_installer.h"

#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/container.h"
#include "game/fights/character/player_controller.h"

// The search starts at the parent, so a ragdoll that is a sibling of the hero's object is found
// too.
void PlayerCharacterInstaller::InstallBindings(Container& container, PlayerController& hero) {
    // Inactive parts count too: the whole character is searched from its parent.
    GameObject& character = hero.object->Parent() ? *hero.object->Parent() : *hero.object;
    if (Ragdoll* ragdoll = character.GetInChildren<Ragdoll>(Search::IncludeInactive)) container.Bind(ragdoll);
    if (Animator* animator = hero.playerAnimator) container.Bind(animator);
}
