/*
 * Carries out a character's death, either by an animation trigger or by a ragdoll. The ragdoll
 * death works in two steps: RunDeath kills the puppet and raises waitActiveBody, and Update throws
 * the body once physics moves it. Revive lowers that flag and brings the puppet back.
 */
#include "game/fights/deaths/player_death_behaviour.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"

namespace {

// The body stays a while after a ragdoll death, so that the fall can be seen.
constexpr float kCorpseLife = 3;
// A resurrected puppet is told again to follow the animation, once its bodies have settled.
constexpr float kSecondKinematicSwitch = 0.5f;

}  // namespace

void PlayerDeathBehaviour::Init(PlayerController& controller) { playerController = &controller; }

// The copy takes over the controller reference too, so Init must point it at its own controller
// before it runs.
std::shared_ptr<PlayerDeathBehaviour> PlayerAnimationDeath::Clone() const {
    return std::make_shared<PlayerAnimationDeath>(*this);
}

void PlayerAnimationDeath::RunDeath() {
    playerController->playerAnimator->SetTrigger(deathTriggerName);
    if (requestFatality) GameLevel::Publish(GameMessages::RequestFatality{});
}

void PlayerAnimationDeath::Revive() { throw std::logic_error("An animation death cannot be revived"); }

std::shared_ptr<PlayerDeathBehaviour> PlayerRagdollDeath::Clone() const {
    return std::make_shared<PlayerRagdollDeath>(*this);
}

void PlayerRagdollDeath::RunDeath() {
    if (Ragdoll* puppet = playerController->ragdollPuppet) puppet->Kill();
    if (destroyAfter) {
        // The parent goes if there is one, so that the whole character disappears and not just
        // this object.
        GameObject* character = playerController->object->Parent();
        Destroy(character ? character : playerController->object, kCorpseLife);
    }
    waitActiveBody = true;
}

void PlayerRagdollDeath::Update() {
    if (!waitActiveBody) return;
    RigidBody* body = playerController->critKillBody;
    // A kinematic body does not answer to forces, so the throw waits until the body is free.
    if (!body || body->IsKinematic()) return;
    body->AddForce(critKillForce * playerController->deathDamageDirection);
    // One push per death; without this the force would be added again on later frames.
    waitActiveBody = false;
}

void PlayerRagdollDeath::Revive() {
    // Calls off a throw that has not happened yet, or it would hit the revived character.
    waitActiveBody = false;
    Ragdoll* puppet = playerController->ragdollPuppet;
    if (!puppet) return;
    puppet->Resurrect();
    Tweens::DelayedCall(puppet, kSecondKinematicSwitch, [ragdoll = Ref(puppet)] {
        // The puppet may be gone or killed again by now, and a fresh death must not be undone.
        if (ragdoll && !ragdoll->IsDead()) ragdoll->Resurrect();
    });
}
