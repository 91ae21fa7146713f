/*
 * Follows the owner every frame and, while a fight is on, runs two clocks: nextAttackTime opens a
 * volley and nextFireTime paces the shots within it. Every change of the fighting state cancels
 * the current volley and restarts the opening delay. Each shot publishes a damage request straight
 * at the target; the particles are only for show.
 */
#include "game/fights/ranged/defend_drone.h"

#include "engine/particles/particle_system.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"

void DefendDrone::Wake() { GameLevel::Subscribe(this, &DefendDrone::OnFightingStateChange); }

void DefendDrone::Activate(PlayerController* newOwner, GameMessages::FightingStateChange currentState) {
    owner = newOwner;
    // The drone may be brought in after the fight's start was announced, so the current state is
    // replayed to it as if it had just changed.
    OnFightingStateChange(currentState);
}

void DefendDrone::OnFightingStateChange(GameMessages::FightingStateChange change) {
    fightingState = change;
    isFire = false;
    nextAttackTime = Time::Now() + startAttackDelay;
}

PlayerController* DefendDrone::GetTarget() const {
    if (!owner) return nullptr;
    return owner->isEnemy ? PlayerController::player.Get() : PlayerController::enemy.Get();
}

void DefendDrone::Update() {
    if (!owner) return;
    const GameObject* head = owner->head ? owner->head.Get() : owner->object;
    // velocity is carried from frame to frame by the smoothing and belongs to it alone.
    object->SetPosition(
        SmoothDamp(object->Position(), head->Position() + offsetOnOwner, velocity, moveTime, Time::Delta()));
    if (!fightingState.IsFighting) return;
    const double now = Time::Now();
    // With the defaults the shots fall at about 0, 0.1, 0.2, 0.3 and 0.4 s, and the next volley
    // opens at 5 s. If attackInterval is shorter than a volley, the next one waits until the last
    // shot is out.
    if (!isFire && now >= nextAttackTime) {
        isFire = true;
        // Makes the first shot due in this same update.
        nextFireTime = now;
        bulletsCount = bullets;
        nextAttackTime = now + attackInterval;
    }
    if (isFire && now >= nextFireTime) Fire();
}

void DefendDrone::Fire() {
    // The volley goes on at its pace; a shot with nobody to hit is simply not fired.
    if (PlayerController* target = GetTarget()) ShootAt(*target);
    nextFireTime = Time::Now() + gunFireInterval;
    // Counts shots that had no target too, so a volley ends on time either way.
    if (--bulletsCount <= 0) isFire = false;
}

void DefendDrone::ShootAt(PlayerController& target) {
    const Vec3 origin = fireOrigin ? fireOrigin->Position() : object->Position();
    // Without a chest bone the aim falls on the object's own position.
    const Vec3 chest = (target.chestBone ? target.chestBone.Get() : target.object)->Position();
    const Vec3 dir = Normalized(chest - origin);
    for (ParticleSystem* particles : fireParticles) {
        if (!particles) continue;
        particles->object->SetRotation(LookRotation(dir));
        particles->Emit(1);
    }
    if (fireSFX) fireSFX->Play(1);
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = owner,
                                                   .Receiver = &target,
                                                   .Amount = owner->WithStrength(damage),
                                                   .Type = DamageType::Default,
                                                   .ForceFactor = 1,
                                                   .Point = chest,
                                                   .Direction = dir,
                                                   .Flags = damageFlags,
                                                   .impactEffect = impactEffectPrefab});
}
