#include "game/perks_skills/skills/behaviours/strike_skills.h"

#include <cmath>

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
constexpr float kRockScale = 0.5f;      // under the flight's scale, which is the flames'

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

void IcePrisonAnimation::Freeze() {
    PlayerController* on = target.Get();
    // A foe that fell or gave way to the next one in the meantime is spared.
    if (released || !on || !on->IsAlive() || PlayerController::enemy.Get() != on) return;
    frozen = true;
    if (PlayerAI* ai = on->object->GetInChildren<PlayerAI>(Search::IncludeInactive)) ai->SetEnabled(false);
    on->Timescale.AddModifier(this, -1);
    on->DamageMoveAmount = 0;
    auto& processor = object->Add<DamageProcessorMultiplier>();
    processor.damageType = DamageType::Default;
    processor.damageMultiplier = settings.damageMultiplier;
    damageProcessor = &processor;
    on->damageProcessorsList.emplace_back(&processor);
    SpawnEffect("hit_ice", on->object->Position() + kBodyCentre, kNoRotation, 1.6f);
    // The ice shoots up round the foe.
    GameObject& crystals = object->AddChild("Crystals");
    // See-through, so that the foe shows inside, with a cold rim.
    Material& ice = AddModel(crystals, prisonModel).material;
    ice.alpha = 0.9f;
    ice.rimColor = Color::Hex(0xe8fbff, 0.7f);
    ice.rimMin = 0.35f;
    crystals.SetLocalScale({kCrystalsScale, 0.1f, kCrystalsScale});
    Tweens::Scale(&crystals, kCrystalsScale, 0.28f).SetEase(Ease::OutBack);
}

void IcePrisonAnimation::Update() {
    PlayerController* on = target.Get();
    if (released) return;
    if (!on || !on->IsAlive() || Time::UnscaledNow() >= effectEndTime) {
        Release();
        return;
    }
    if (!frozen) return;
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
    released = true;
    Tweens::Kill(this);
    if (PlayerController* on = target.Get(); on && frozen) {
        on->Timescale.RemoveModifier(this);
        on->DamageMoveAmount = 1;
        std::erase_if(on->damageProcessorsList, [&](const Ref<DamageProcessor>& each) {
            return each.Get() == static_cast<DamageProcessor*>(damageProcessor.Get());
        });
        if (PlayerAI* ai = on->object->GetInChildren<PlayerAI>(Search::IncludeInactive)) ai->SetEnabled(true);
    }
    if (frozen) {
        SpawnEffect("ice_shatter", object->Position() + kBodyCentre, kNoRotation, 1.4f);
        if (destroySFX) destroySFX->Play();
    }
    frozen = false;
    OnEnd();
    Destroy(object);
}

void IcePrisonAnimation::OnDestroy() {
    if (!released) Release();
}

void IcePrisonSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void IcePrisonSkillBehaviour::UseSkill() {
    PlayerController* enemy = PlayerController::enemy.Get();
    if (!player || !enemy || !enemy->IsAlive()) return;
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

void AsteroidAnimation::Begin(PlayerController& from, PlayerController& on, const AsteroidSettings& level) {
    dealer = &from;
    target = &on;
    settings = level;
    damage = from.WithStrength(level.baseDamage);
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
    rotationAxis = glm::normalize(glm::cross(glm::normalize(end - start), Vec3(0, 1, 0)));
    AttachEffect("fire", object);
    AttachEffect("fire_trail", object);
    isAnimating = true;
}

void AsteroidAnimation::Update() {
    if (!isAnimating) return;
    elapsedTime += Time::Delta();
    const float t = std::min(elapsedTime / std::max(settings.duration, 0.05f), 1.0f);
    object->SetPosition(start + (end - start) * std::pow(t, 1.6f));  // it gathers speed as it falls
    if (GameObject* model = rock.Get())
        model->SetLocalRotation(AngleAxis(rotationSpeed * Time::Delta(), rotationAxis) * model->LocalRotation());
    if (t < 1) return;
    isAnimating = false;
    SpawnEffect("explosion", end + kBodyCentre, kNoRotation, 1.5f * settings.effectsScale);
    SpawnEffect("ground_slam", end);
    if (explosionSFX) explosionSFX->Play();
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
    OnEnd();
    Destroy(object);
}

void AsteroidSkillBehaviour::AddSkillBehaviour(PlayerController& hero) { player = &hero; }

void AsteroidSkillBehaviour::UseSkill() {
    PlayerController* enemy = PlayerController::enemy.Get();
    if (!player || !enemy || !enemy->IsAlive()) return;
    auto& rock = GameObject::Create("Asteroid").Add<AsteroidAnimation>();
    rock.explosionSFX = explosionSFX;
    rock.OnEnd.Add(this, [this] { ResetSkill(); });
    rock.Begin(*player, *enemy, CurrentSettings());
    asteroidInstance = &rock;
    isActive = true;
    PlayCast(*player, castID);
    if (castSFX) castSFX->Play();
    SkillStarted();
}

void AsteroidSkillBehaviour::ResetSkill() {
    isActive = false;
    SkillEnded();
}

void AsteroidSkillBehaviour::RemoveSkillBehaviour() {
    ResetSkill();
    if (AsteroidAnimation* rock = asteroidInstance.Get()) Destroy(rock->object);
}
