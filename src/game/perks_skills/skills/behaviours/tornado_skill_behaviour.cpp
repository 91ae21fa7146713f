/*
 * Lifts the enemy as a ragdoll into a whirlwind, hurts it over time and puts it back on its feet.
 * The skill behaviour creates a world object with a TornadoAnimation, whose Begin saves what it
 * changes on the target. From then on Update moves the pull point and deals the damage, while
 * FixedUpdate drags the body after that point. Finish, or OnDestroy if the object goes first,
 * hands the target back through Release and is guarded by isActive, so the ending runs once.
 */
#include "game/perks_skills/skills/behaviours/tornado_skill_behaviour.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/fight_assets.h"
#include "game/fights/tactics/player_ai.h"
#include "game/perks_skills/skills/behaviours/cast.h"

namespace {

constexpr Vec3 kBodyCentre{0, 0.5f, 0};
constexpr float kPointRadius = 0.55f;
constexpr float kPointHeight = 1.9f;
constexpr float kPointBob = 0.35f;
constexpr float kFadeTime = 5;  // what is still in the air when the wind drops

Ragdoll* RagdollOf(PlayerController& target) { return target.ragdollPuppet.Get(); }

PlayerAI* AIOf(PlayerController& target) { return target.object->GetInChildren<PlayerAI>(Search::IncludeInactive); }

}  // namespace

// Ramps linearly: at 0.25 s the pull is at half, so a force of 18000 acts as 9000.
float TornadoAnimation::AttractionCurve(float time) {
    // Gathers for half a second, then holds.
    return std::clamp(time / 0.5f, 0.0f, 1.0f);
}

// The lower of the two ramps wins: a share of 0.05 gives 0.5 on the way in, and 0.9 gives 0.5 on
// the way out. Over 5 seconds that is half a second of swelling and one second of fading.
float TornadoAnimation::LoopVolume(float share) {
    // Swells in, roars, and dies away over the last fifth.
    return std::clamp(std::min(share / 0.1f, (1 - share) / 0.2f), 0.0f, 1.0f);
}

void TornadoAnimation::Begin(PlayerController& from, PlayerController& on, const TornadoSettings& level) {
    dealer = &from;
    target = &on;
    settings = level;
    strength = from.WithStrength(level.damagePerSecond);
    position = on.object->Position();
    object->SetPosition(position);
    effectEndTime = Time::Now() + effectDuration;
    isActive = true;

    // The same place Update computes for a turn of zero, so the point does not jump on the first
    // frame.
    attractPoint = &object->AddChild("AttractPoint", {kPointRadius, kPointHeight, 0});
    particles = AttachEffect("tornado", object);
    if (particles) particles->simulationSpeed = level.speed;
    if (ParticleSystem* dust = AttachEffect("dust", object)) dust->simulationSpeed = level.speed;
    // The wind blows for longer than its clip lasts.
    if (loopClip) loopSource = &StartSkillLoop(*object, *loopClip, LoopVolume(0));

    if (PlayerAI* ai = AIOf(on)) ai->SetEnabled(false);
    // Must be read before the tornado's own death behaviour replaces it below, or Release would
    // have nothing to restore.
    oldPlayerDeathBehaviour = on.playerDeathBehaviour;
    Ragdoll* ragdoll = RagdollOf(on);
    // Without a ragdoll or any bodies targetBody stays empty: FixedUpdate then pulls nothing and
    // the camera gets no target, but the damage still runs.
    if (ragdoll && !ragdoll->Bodies().empty()) {
        ragdoll->Kill(1);
        targetBody = ragdoll->Bodies().front().Get();
    }
    on.SetDeathBehaviour(FightAssets::Get().Death("tornado"));
    if (Collider* collider = on.attachedCollider.Get()) collider->SetEnabled(false);
    if (RigidBody* body = targetBody.Get()) {
        // Saved first, for Release to put back on a living target.
        oldDrag = body->drag;
        body->drag = linearDrag;
        GameLevel::Publish(GameMessages::AddFightCamTargetRequest{.target = body->object, .radius = 1});
    }
    held = true;
    on.ResetAnimation();
}

void TornadoAnimation::Update() {
    if (!isActive) return;
    elapsedTime += Time::Delta();
    if (AudioSource* source = loopSource.Get())
        source->volume = SkillLoopVolume(*loopClip, LoopVolume(elapsedTime / effectDuration));
    if (GameObject* point = attractPoint.Get()) {
        // An angle in radians: at a pointSpeed of 1 the point makes 0.7 turns a second, or 3.5 in
        // 5 seconds. The bob runs at 0.6 of that rate and keeps the height between 1.55 and 2.25.
        const float turn = elapsedTime * settings.pointSpeed * 2 * std::numbers::pi_v<float> * 0.7f;
        point->SetLocalPosition({kPointRadius * std::cos(turn), kPointHeight + kPointBob * std::sin(turn * 0.6f),
                                 kPointRadius * std::sin(turn)});
    }
    PlayerController* on = target.Get();
    // Without a living foe the wind has nothing to do: it drops, and the camera turns to the next fight
    // rather than follow a corpse.
    if (!on || !on->IsAlive() || Time::Now() >= effectEndTime) {
        Finish();
        return;
    }
    // Scaled by the frame time, so the total does not hang on the frame rate: a strength of 20
    // asks for about 100 over 5 seconds.
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = dealer,
                                                   .Receiver = on,
                                                   .Amount = Time::Delta() * strength,
                                                   .ForceFactor = 1,
                                                   .Point = on->object->Position() + kBodyCentre,
                                                   .Direction = {1, 0, 0},
                                                   .Flags = DamageFlags::Background});
}

void TornadoAnimation::FixedUpdate() {
    RigidBody* body = targetBody.Get();
    GameObject* point = attractPoint.Get();
    if (!isActive || !body || !point) return;
    const Vec3 toPoint = point->Position() - body->object->Position();
    const float distance = glm::length(toPoint);
    // At the point itself there is no direction, and dividing by the distance would give invalid
    // numbers.
    if (distance < 1e-4f) return;
    // The direction is normalised, so the force is the same near and far; the raised drag is what
    // damps the swing.
    body->AddForce(toPoint / distance * (AttractionCurve(elapsedTime) * settings.attractionForce));
}

void TornadoAnimation::Finish() {
    if (!isActive) return;
    if (RigidBody* body = targetBody.Get())
        GameLevel::Publish(GameMessages::RemoveFightCamTargetRequest{.target = body->object});
    Release();
    // Cleared before the listeners run and the component is destroyed, so that neither a second
    // Finish nor OnDestroy repeats the ending.
    isActive = false;
    if (ParticleSystem* wind = particles.Get()) wind->Stop();
    for (ParticleSystem* each : object->GetAllInChildren<ParticleSystem>()) each->Stop();
    if (AudioSource* source = loopSource.Get()) source->Stop();
    OnEnd();
    // What is still in the air settles before the object goes.
    Destroy(this);
    Destroy(object, kFadeTime);
}

// Undoes Begin, once for each hold. For a foe that is dead, the AI, collider, drag and death
// behaviour all stay as the wind left them.
void TornadoAnimation::Release() {
    if (!held) return;
    held = false;
    PlayerController* on = target.Get();
    if (!on || !on->IsAlive()) return;  // a foe that died in the wind stays a ragdoll
    if (Ragdoll* ragdoll = RagdollOf(*on)) {
        ragdoll->Resurrect();
        ragdoll->Teleport({position.x, position.y, object->Position().z}, on->object->Rotation());
    } else {
        on->object->SetPosition({position.x, position.y, object->Position().z});
    }
    if (PlayerAI* ai = AIOf(*on)) ai->SetEnabled(true);
    on->SetDeathBehaviour(oldPlayerDeathBehaviour);
    if (Collider* collider = on->attachedCollider.Get()) collider->SetEnabled(true);
    if (RigidBody* body = targetBody.Get()) body->drag = oldDrag;
}

// For an object destroyed before Finish ran: the camera and the target are still let go, but OnEnd
// is not raised.
void TornadoAnimation::OnDestroy() {
    if (!isActive) return;
    if (AudioSource* source = loopSource.Get()) source->Stop();
    if (RigidBody* body = targetBody.Get())
        GameLevel::Publish(GameMessages::RemoveFightCamTargetRequest{.target = body->object});
    Release();
    isActive = false;
}

void TornadoSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void TornadoSkillBehaviour::UseSkill() {
    PlayerController* enemy = PlayerController::enemy.Get();
    if (!player || !enemy || !enemy->IsAlive()) return;
    // The old wind must let go before Begin runs again, or Begin would save the tornado's death
    // behaviour and the raised drag as the enemy's own. Its OnEnd also reports the old use over
    // before the new one starts.
    if (TornadoAnimation* old = tornadoAnimationInstance.Get()) old->Finish();
    auto& tornado = GameObject::Create("Whirlwind").Add<TornadoAnimation>();
    tornado.loopClip = loopSFX;
    tornado.OnEnd.Add(this, [this] { ResetSkill(); });
    tornado.Begin(*player, *enemy, CurrentSettings());
    tornadoAnimationInstance = &tornado;
    isActive = true;
    SkillStarted();
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
}

// Also the handler of the whirlwind's OnEnd, so it only reports the end and does not call Finish.
void TornadoSkillBehaviour::ResetSkill() {
    isActive = false;
    SkillEnded();
}

void TornadoSkillBehaviour::RemoveSkillBehaviour() {
    if (TornadoAnimation* tornado = tornadoAnimationInstance.Get()) {
        // Unsubscribed first, so that Finish does not report the end and ResetSkill below reports
        // it once.
        tornado->OnEnd.RemoveAll(this);
        tornado->Finish();
        // Removes the object now rather than after the fade time that Finish allows.
        Destroy(tornado->object);
    }
    ResetSkill();
}

void TornadoSkillBehaviour::OnDestroy() {
    if (TornadoAnimation* tornado = tornadoAnimationInstance.Get()) {
        // This behaviour is going away, so the whirlwind must not call back into it.
        tornado->OnEnd.RemoveAll(this);
        tornado->Finish();
    }
}
