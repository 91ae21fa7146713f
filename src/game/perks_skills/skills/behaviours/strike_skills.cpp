/*
 * Holds two strikes that each live on an object of their own: an ice prison that freezes the enemy
 * and wears it down, and an asteroid that falls on it. The skill behaviours only check that there
 * is a living enemy, create the object, hand it its sounds and an end listener, and call Begin.
 * From there the animation runs itself in Update and raises OnEnd when it is over, which the skill
 * passes on as its own end. Strength is read from the hero once, in Begin, so later changes to the
 * hero do not alter a strike under way.
 */
#include "game/perks_skills/skills/behaviours/strike_skills.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/particles/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/damage/damage_processor.h"
#include "game/fights/tactics/player_ai.h"
#include "game/perks_skills/skills/behaviours/cast.h"

namespace {

constexpr Vec3 kBodyCentre{0, 0.5f, 0};
constexpr float kCrystalsScale = 0.5f;  // the prison's object is drawn at twice the size
constexpr float kRockScale = 0.5f;
constexpr Color kFrozenTint{0.72f, 0.92f, 1, 0.5f};  // under the flight's scale, which is the flames'

}  // namespace

void IcePrisonAnimation::Begin(PlayerController& from, PlayerController& on, const IcePrisonSettings& level) {
    dealer = &from;
    target = &on;
    settings = level;
    strength = from.WithStrength(level.damagePerSecond);
    // On the real clock: the prison holds its seconds even while the fight runs in slow motion.
    effectEndTime = Time::UnscaledNow() + impactDelay + level.prisonTime;
    object->SetPosition(on.object->Position());
    object->SetLocalScale(2.0f);
    AttachEffect("frost", object, kBodyCentre * 0.5f);
    // The ice closes a moment after the cast; a prison ended before that never freezes anyone.
    Tweens::DelayedCall(this, impactDelay, [this] { Freeze(); });
}

// Everything done to the foe here has its counterpart in Release, and a new effect on the foe
// needs one there too.
void IcePrisonAnimation::Freeze() {
    PlayerController* on = target.Get();
    // A foe that fell or gave way to the next one in the meantime is spared.
    if (released || !on || !on->IsAlive() || PlayerController::enemy.Get() != on) return;
    // Tells Release that there is something to undo; a prison that ends earlier leaves the foe's
    // settings alone.
    frozen = true;
    if (PlayerAI* ai = on->object->GetInChildren<PlayerAI>(Search::IncludeInactive)) ai->SetEnabled(false);
    on->Timescale.AddModifier(this, -1);
    on->DamageMoveAmount = 0;
    // The processor sits on the prison's object while the foe's list only refers to it, so Release
    // must take it off the list. It is set to the Default type, whereas the prison's own damage is
    // sent as Frost.
    auto& processor = object->Add<DamageProcessorMultiplier>();
    processor.damageType = DamageType::Default;
    processor.damageMultiplier = settings.damageMultiplier;
    damageProcessor = &processor;
    on->damageProcessorsList.emplace_back(&processor);
    SpawnEffect("hit_ice", on->object->Position() + kBodyCentre, kNoRotation, 1.6f);
    // The foe turns to ice, and the ice shoots up round it.
    for (MeshRenderer* renderer : on->object->GetAllInChildren<MeshRenderer>()) {
        // The old flash is kept before it is overwritten, so that each renderer gets its own
        // colour back.
        tinted.push_back({renderer, renderer->material.flash});
        renderer->material.flash = kFrozenTint;
    }
    GameObject& ice = object->AddChild("Crystals");
    crystals = &ice;
    // See-through, so that the foe shows inside, with a cold rim.
    Material& look = AddModel(ice, prisonModel).material;
    look.alpha = 0.9f;
    look.rimColor = Color::Hex(0xe8fbff, 0.7f);
    look.rimMin = 0.35f;
    // Starts as a flat sheet and springs up to full height. Under the prison's scale of 2, the
    // height goes from 0.2 to 1 and the width stays at 1.
    ice.SetLocalScale({kCrystalsScale, 0.1f, kCrystalsScale});
    Tweens::Scale(&ice, kCrystalsScale, 0.28f).SetEase(Ease::OutBack);
}

void IcePrisonAnimation::Update() {
    PlayerController* on = target.Get();
    if (released || inert) return;
    // Must come before the next check, which would release a dead foe, give it back its timescale
    // and enable its AI.
    if (on && frozen && !on->IsAlive()) {
        ShatterOnDeath(*on);
        return;
    }
    // Ends the prison when the foe is gone, died before the ice closed, or has served its time.
    if (!on || !on->IsAlive() || Time::UnscaledNow() >= effectEndTime) {
        Release();
        return;
    }
    if (!frozen) return;
    // Damage is sent in slices by frame time: a strength of 20 per second over a 0.05 s frame asks
    // for 1.
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = dealer,
                                                   .Receiver = on,
                                                   .Amount = Time::Delta() * strength,
                                                   .Type = DamageType::Frost,
                                                   .ForceFactor = 1,
                                                   .IgnoreBlock = true,
                                                   .Point = on->object->Position() + kBodyCentre,
                                                   .Direction = {0, 0, 1},
                                                   .Flags = DamageFlags::Background});
}

void IcePrisonAnimation::Release() {
    if (released) return;
    // Set before anything else, so that a call that comes back through OnEnd or OnDestroy finds
    // the work done and returns.
    released = true;
    // Cancels a freeze that is still waiting for its delay.
    Tweens::Kill(this);
    if (PlayerController* on = target.Get(); on && frozen) {
        on->Timescale.RemoveModifier(this);
        on->DamageMoveAmount = 1;
        // Matched by identity, so processors that others put on the foe stay.
        std::erase_if(on->damageProcessorsList, [&](const Ref<DamageProcessor>& each) {
            return each.Get() == static_cast<DamageProcessor*>(damageProcessor.Get());
        });
        if (PlayerAI* ai = on->object->GetInChildren<PlayerAI>(Search::IncludeInactive)) ai->SetEnabled(true);
    }
    for (const auto& [renderer, flash] : std::exchange(tinted, {}))
        if (renderer) renderer->material.flash = flash;
    if (frozen) {
        SpawnEffect("ice_shatter", object->Position() + kBodyCentre, kNoRotation, 1.4f);
        if (destroySFX) destroySFX->Play();
    }
    frozen = false;
    // Listeners are told while the object still exists; it is destroyed last.
    OnEnd();
    Destroy(object);
}

// A foe that dies frozen falls as it is, pale and stiff: the ice bursts off it, and what is left of the
// prison rests with the body, which the level clears away. The skill ends with the enemy's death.
void IcePrisonAnimation::ShatterOnDeath(PlayerController& corpse) {
    // Stops Update and keeps OnDestroy from calling Release, so the corpse keeps its frozen tint
    // and pose. OnEnd is not raised on this path.
    inert = true;
    Tweens::Kill(this);
    SpawnEffect("ice_shatter", object->Position() + kBodyCentre, kNoRotation, 1.4f);
    if (destroySFX) destroySFX->Play();
    for (ParticleSystem* frost : object->GetAllInChildren<ParticleSystem>()) frost->Stop();
    if (GameObject* ice = crystals.Get()) Destroy(ice);
    // Laid beside the body under the same parent, or under the body itself when it has none.
    object->SetParent(corpse.object->Parent() ? corpse.object->Parent() : corpse.object);
}

void IcePrisonAnimation::OnDestroy() {
    // Covers a prison destroyed from outside before its time: without this the foe would stay
    // frozen.
    if (!released && !inert) Release();
}

void IcePrisonSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void IcePrisonSkillBehaviour::UseSkill() {
    PlayerController* enemy = PlayerController::enemy.Get();
    if (!player || !enemy || !enemy->IsAlive()) return;
    // The old prison goes first, so its end is reported before the new start, and the foe has its
    // own colours back before the new prison stores them.
    if (IcePrisonAnimation* old = icePrisonInstance.Get()) old->Release();
    auto& prison = GameObject::Create("IcePrison").Add<IcePrisonAnimation>();
    prison.destroySFX = destroySFX;
    prison.OnEnd.Add(this, [this] { SkillEnded(); });
    prison.Begin(*player, *enemy, CurrentSettings());
    icePrisonInstance = &prison;
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
    SkillStarted();
}

void IcePrisonSkillBehaviour::RemoveSkillBehaviour() {
    if (IcePrisonAnimation* prison = icePrisonInstance.Get()) prison->Release();
    ResetSkill();
}

void IcePrisonSkillBehaviour::OnDestroy() {
    if (IcePrisonAnimation* prison = icePrisonInstance.Get()) prison->Release();
}

// The first factor fades the sound in over the first 15% of the flight, the second raises it from
// 0.45 to 1. A share of 0 gives 0, 0.15 gives about 0.53, and 1 gives 1.
float AsteroidAnimation::FlightVolume(float share) {
    // Comes in from far off and grows to a roar as the rock nears the ground.
    return std::clamp(share / 0.15f, 0.0f, 1.0f) * (0.45f + 0.55f * std::clamp(share, 0.0f, 1.0f));
}

void AsteroidAnimation::Begin(PlayerController& from, PlayerController& on, const AsteroidSettings& level) {
    dealer = &from;
    target = &on;
    settings = level;
    damage = from.WithStrength(level.baseDamage);
    // The landing point is fixed at the cast, so the rock does not follow a foe that moves.
    end = on.object->Position();
    start = end + startOffset;
    object->SetPosition(start);
    object->SetLocalScale(flightScale * level.effectsScale);
    GameObject& model = object->AddChild("Rock");
    model.SetLocalScale(kRockScale);
    AddModel(model, rockModel);
    model.SetLocalRotation(
        FromEuler({Random::Range(0.0f, 359.0f), Random::Range(0.0f, 359.0f), Random::Range(0.0f, 359.0f)}));
    rock = &model;
    // The axis lies across the flight path, so the rock tumbles along its course. It needs a start
    // that is not straight above the end, as the cross product would then be zero.
    rotationAxis = glm::normalize(glm::cross(glm::normalize(end - start), Vec3(0, 1, 0)));
    AttachEffect("fire", object);
    AttachEffect("fire_trail", object);
    // Starts silent, since the curve is 0 at the beginning of the flight; Update raises it.
    if (flySFX) flySource = &StartSkillLoop(*object, *flySFX, FlightVolume(0));
    isAnimating = true;
}

void AsteroidAnimation::Update() {
    if (!isAnimating) return;
    elapsedTime += Time::Delta();
    // The floor of 0.05 s keeps a zero duration from dividing by zero, and the cap of 1 makes the
    // rock land exactly on the end point after a long frame.
    const float t = std::min(elapsedTime / std::max(settings.duration, 0.05f), 1.0f);
    // Halfway through the time, 0.5 to the power 1.6 is about 0.33, so the rock has covered only a
    // third of the way.
    object->SetPosition(start + (end - start) * std::pow(t, 1.6f));  // it gathers speed as it falls
    if (GameObject* model = rock.Get())
        model->SetLocalRotation(AngleAxis(rotationSpeed * Time::Delta(), rotationAxis) * model->LocalRotation());
    AudioSource* fly = flySource.Get();
    // The sound set can be used without a check, as a source exists only if Begin had one.
    if (fly) fly->volume = SkillLoopVolume(*flySFX, FlightVolume(t));
    if (t < 1) return;
    // Cleared first, so that the landing below happens once.
    isAnimating = false;
    SpawnEffect("explosion", end + kBodyCentre, kNoRotation, 1.5f * settings.effectsScale);
    SpawnEffect("ground_slam", end);
    if (explosionSFX) explosionSFX->Play();
    if (fly) fly->Stop();
    // The one it was cast on: a foe that took its place meanwhile is spared.
    if (PlayerController* on = target.Get(); on && on->IsAlive())
        GameLevel::Publish(GameMessages::DamageRequest{.Dealer = dealer,
                                                       .Receiver = on,
                                                       .Amount = damage,
                                                       .ForceFactor = 1,
                                                       .IsCritical = true,
                                                       .IgnoreBlock = true,
                                                       .Point = end + Vec3(0, 0.7f, 0),
                                                       .Direction = {1, 0, 0}});
    // Raised whether or not the foe was still there to be hit, so the skill ends in both cases.
    OnEnd();
    Destroy(object);
}

void AsteroidSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void AsteroidSkillBehaviour::UseSkill() {
    PlayerController* enemy = PlayerController::enemy.Get();
    if (!player || !enemy || !enemy->IsAlive()) return;
    auto& rock = GameObject::Create("Asteroid").Add<AsteroidAnimation>();
    // The sounds and the listener go in before Begin, which already reads the flight sound to
    // start its loop.
    rock.explosionSFX = explosionSFX;
    rock.flySFX = loopSFX;
    rock.OnEnd.Add(this, [this] { ResetSkill(); });
    rock.Begin(*player, *enemy, CurrentSettings());
    asteroidInstance = &rock;
    isActive = true;
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
    SkillStarted();
}

void AsteroidSkillBehaviour::ResetSkill() {
    // Only the skill's state changes here; a rock in flight is left to land.
    isActive = false;
    SkillEnded();
}

void AsteroidSkillBehaviour::RemoveSkillBehaviour() {
    ResetSkill();
    // A rock taken away in flight does not reach its landing, so it deals no blow and raises no
    // OnEnd; the end is reported by the call above.
    if (AsteroidAnimation* rock = asteroidInstance.Get()) Destroy(rock->object);
}
