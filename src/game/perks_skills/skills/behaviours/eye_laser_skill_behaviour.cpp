/*
 * Runs one eye-laser cast from the hero to the current enemy. UseSkill builds a hidden beam with
 * its effects and sets two deadlines, then LaserFrame, called from Update, does the rest each
 * frame: it turns the gaze, stretches the beam from eyes to foe, opens it after the delay and
 * sends a single damage request. ResetSkill is the common way out, whether time ran out, a
 * participant vanished or the skill was removed. The flags set in UseSkill belong to one cast and
 * must be reset together.
 */
#include "game/perks_skills/skills/behaviours/eye_laser_skill_behaviour.h"

#include <algorithm>

#include "engine/particles/beam.h"
#include "engine/particles/effects.h"
#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/fights/character/player_look_ik.h"
#include "game/fights/character/player_tweener.h"
#include "game/perks_skills/skills/behaviours/cast.h"

namespace {

constexpr Vec3 kAimHeight{0, 0.7f, 0};
constexpr float kBeamSpeed = 26;  // as in the effect
constexpr float kStepBackTime = 1;
constexpr float kLookReleaseTime = 0.2f;

// Between the eyes, or the head's height when the model has none.
Vec3 EyesOf(const PlayerController& hero) {
    if (const auto* bones = hero.object->GetInChildren<PlayerHierarchy>(Search::IncludeInactive);
        bones && bones->leftEye && bones->rightEye)
        return (bones->leftEye->Position() + bones->rightEye->Position()) * 0.5f;
    return hero.object->Position() + Vec3(0, 1.6f, 0);
}

}  // namespace

void EyeLaserSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void EyeLaserSkillBehaviour::UseSkill() {
    PlayerController* target = PlayerController::enemy.Get();
    if (!player || !target || !target->IsAlive()) return;
    // A cast made while the last laser still burns must clear it first: the references below are
    // overwritten, and the old beam would stay in the scene with nothing pointing to it.
    DestroyEffects();
    const EyeLaserSettings& settings = CurrentSettings();
    enemy = target;
    GameObject& beamObject = GameObject::Create("EyeLaser");
    Beam& beam = beamObject.Add<Beam>();
    beam.width = 0.2f * settings.scale;
    beam.color = Color::Hex(0xff2a3a);
    laserEffectInstance = &beam;
    // Hidden until the opening delay has passed; LaserFrame switches it on and plays both attached
    // effects then.
    beamObject.SetActive(false);
    // The beam is a stream of light from the eyes, as long as the gaze.
    beamStream = AttachEffect("eye_laser", &beamObject, Vec3(0), false);
    laserImpactEffectInstance = AttachEffect("sparks_electric", &beamObject, Vec3(0), false);
    laserImpactEffectInstance->object->SetLocalScale(settings.scale);
    // Both deadlines count from the cast, so the delay is part of the duration. With the default
    // settings, a cast at 10 s opens at 10.1 s and ends at 11 s.
    skillEndTime = Time::Now() + settings.duration;
    enableLaserTime = Time::Now() + settings.laserEnableDelay;
    elapsedTime = 0;
    isDamaged = isLaserEnabled = false;
    isActive = true;
    PlayCast(*player, castID);
    // Run once right away, so that the gaze and the beam are in place this frame and not only from
    // the next Update.
    LaserFrame();
    SkillStarted();
}

void EyeLaserSkillBehaviour::Update() {
    if (isActive) LaserFrame();
}

void EyeLaserSkillBehaviour::LaserFrame() {
    PlayerController* hero = player.Get();
    PlayerController* target = enemy.Get();
    // The enemy went, or the beam did: the laser ends.
    if (!hero || !target || !laserEffectInstance) {
        ResetSkill();
        return;
    }
    elapsedTime += Time::Delta();
    const Vec3 eyes = EyesOf(*hero);
    const Vec3 aim = target->object->Position() + kAimHeight;
    if (auto* look = hero->object->GetInChildren<PlayerLookIK>(Search::IncludeInactive)) {
        // The release tween of an earlier laser may still be lowering the weight, and it would
        // fight the value set here.
        Tweens::Kill(look);
        look->lookPoint = aim;
        // The stare takes an eighth of a second to reach full weight: 0.05 s gives 0.4, and from
        // 0.125 s on it stays at 1.
        look->LookWeight = std::clamp(elapsedTime * 8, 0.0f, 1.0f);
    }
    Beam& beam = *laserEffectInstance;
    beam.start = eyes;
    beam.end = aim;
    beam.object->SetPosition(eyes);
    const float reach = glm::length(aim - eyes);
    // With eyes and aim almost at one point there is no direction to divide out, so the beam keeps
    // the rotation it had.
    if (reach > 1e-3f) beam.object->SetRotation(LookRotation((aim - eyes) / reach));
    // The light stops at the foe: it lives as long as it takes to get there.
    if (beamStream) beamStream->SetStartLifetime(reach / kBeamSpeed);
    // Opens once per cast, on the first frame at or past the delay; the flag keeps the sound, the
    // effects and the step back from starting again.
    if (!isLaserEnabled && Time::Now() >= enableLaserTime) {
        isLaserEnabled = true;
        beam.object->SetActive(true);
        // The glare's force rocks the hero back a step, which leaves the beam room to show.
        if (PlayerTweener* tweener = hero->playerTweener.Get(); tweener && CurrentSettings().playerMoveDistance > 0)
            tweener->MoveTo(hero->object->Position().z - CurrentSettings().playerMoveDistance, kStepBackTime)
                .SetEase(Ease::OutCubic);
        if (laserImpactEffectInstance) laserImpactEffectInstance->Play();
        if (beamStream) beamStream->Play();
        if (castSFX) castSFX->Play();
    }
    if (laserImpactEffectInstance) laserImpactEffectInstance->object->SetPosition(aim);
    if (isLaserEnabled && !isDamaged) {
        // Raised before the request goes out and lowered only by UseSkill, so one cast asks for
        // damage once however long the beam stays. The hero's strength is applied now, not at the
        // cast.
        isDamaged = true;
        const EyeLaserSettings& settings = CurrentSettings();
        GameLevel::Publish(GameMessages::DamageRequest{.Dealer = hero,
                                                       .Receiver = target,
                                                       .Amount = hero->WithStrength(settings.damage),
                                                       .ForceFactor = settings.forceMultiplier,
                                                       .IsCritical = settings.isCrit,
                                                       .IgnoreBlock = true,
                                                       .Point = aim,
                                                       .Direction = glm::normalize(aim - eyes)});
    }
    // Checked last, so that one long frame which passes both the opening and the end still deals
    // its hit before the laser closes.
    if (Time::Now() >= skillEndTime) ResetSkill();
}

void EyeLaserSkillBehaviour::ResetSkill() {
    DestroyEffects();
    if (PlayerController* hero = player.Get())
        if (auto* look = hero->object->GetInChildren<PlayerLookIK>(Search::IncludeInactive))
            // The head lets go of the stare rather than snap back.
            Tweens::Value(look, look->LookWeight, 0, kLookReleaseTime,
                          [look](float weight) { look->LookWeight = weight; });
    isActive = false;
    SkillEnded();
}

void EyeLaserSkillBehaviour::RemoveSkillBehaviour() { ResetSkill(); }

// The beam is an object of its own, so it has to be removed along with the skill. No end is
// reported here.
void EyeLaserSkillBehaviour::OnDestroy() { DestroyEffects(); }

void EyeLaserSkillBehaviour::DestroyEffects() {
    // The impact and the stream are attached to the beam's object, so that object alone is
    // destroyed and their references are just cleared.
    if (Beam* beam = laserEffectInstance.Get()) Destroy(beam->object);
    laserEffectInstance = {};
    laserImpactEffectInstance = {};
    beamStream = {};
}
