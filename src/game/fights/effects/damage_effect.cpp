/*
 * Runs a status effect from its infliction to its removal. Inflict builds a copy, names its cause
 * and applies it, and Apply either drops it, merges it with a running one or attaches it to the
 * victim. From then on Update drives it until its time runs out or a fighter dies. The ended flag
 * is shared by these paths, so that the effect finishes once however many of them are taken.
 * Damage goes back to DamageService as a new request.
 */
#include "game/fights/effects/damage_effect.h"

#include <map>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"

namespace {

// A death ends every effect; the object lingers a moment so that its particles can fade.
constexpr float kShortestLinger = 0.01f;

}  // namespace

DamageEffect::Summary DamageEffect::Describe(const Template<DamageEffect>& effect) {
    if (!effect) return {};
    // A template's name stands for what it builds, and the badges ask every frame.
    struct Known {
        std::map<std::string, Summary, std::less<>> summaries;
    };
    auto& known = PerRun<Known>().summaries;
    if (const auto found = known.find(effect.name); found != known.end()) return found->second;
    // Built asleep, read and thrown away, so that nothing of it acts.
    GameObject& sample = effect.Build(nullptr, [](GameObject& root) { root.SetActive(false); });
    // The entry is made before the search, so a template without a DamageEffect is remembered with
    // an empty summary and not built again.
    Summary& summary = known[effect.name];
    if (const auto* found = sample.GetInChildren<DamageEffect>(Search::IncludeInactive)) {
        summary.chance = found->chance;
        // An effect that deals no damage of its own still reports its chance.
        if (const auto* damageable = dynamic_cast<const IDamageableEffect*>(found)) {
            summary.totalDamage = damageable->TotalDamage();
            summary.damageType = damageable->GetDamageType();
        }
    }
    DestroyImmediately(&sample);
    return summary;
}

void DamageEffect::Inflict(const Template<DamageEffect>& effect, PlayerController* cause, PlayerController& victim) {
    DamageEffect& copy = effect.Instantiate(victim.object->Position());
    // The cause comes first, because OnApply may already strike or cast in its name.
    copy.Init(cause);
    copy.Apply(victim);
}

void DamageEffect::Init(PlayerController* cause) { owner = cause; }

bool DamageEffect::IsShruggedOff() const {
    if (target->Health <= 0) return true;
    if (target->InBlock() && destroyIfTargetBlock) return true;
    // The hero's critical attack keeps effects off, as it keeps hits off in OnDamage. An enemy's
    // does not.
    return !target->isEnemy && target->InCritAttackState();
}

DamageEffect* DamageEffect::FindSameKind() const {
    // The exact types must match, so a derived effect is another kind. Ended effects that linger
    // for their particles do not count.
    for (DamageEffect* other : target->object->GetAllInChildren<DamageEffect>())
        if (other != this && !other->ended && typeid(*other) == typeid(*this)) return other;
    return nullptr;
}

void DamageEffect::Apply(PlayerController& victim) {
    target = &victim;
    if (IsShruggedOff()) {
        Log::Info("Cast Destroyed");
        Drop();
        return;
    }
    if (DamageEffect* active = FindSameKind()) {
        if (blendType == BlendType::IncreaseLifeTime) {
            // The time starts afresh and is not added up: an effect of 5 begun at 10 and renewed
            // at 13 ends at 18.
            active->deadTime = Time::Now() + active->duration;
            // This runs on the newcomer, which is dropped right after, and not on the active
            // effect.
            if (applyOnBlend) OnApply();
        }
        // Additive lets both run side by side. The other blend types keep just the active one.
        if (blendType != BlendType::Additive) {
            Drop();
            return;
        }
    }
    // Without a chest bone the effect hangs on the victim's own object. Only the position is
    // zeroed next; the template's local rotation and scale stay.
    object->SetParent(parentToChest && victim.chestBone ? victim.chestBone.Get() : victim.object, Keep::LocalPose);
    object->SetLocalPosition(Vec3(0));
    deadTime = Time::Now() + duration;
    victim.OnDeath.Add(this, &DamageEffect::OnTargetDeath);
    if (applySFX) applySFX->Play(1);
    OnApply();
    GameLevel::Subscribe<PlayerDeath>(this, &DamageEffect::OnAnyDeath);
    GameLevel::Subscribe<EnemyDeath>(this, &DamageEffect::OnAnyDeath);
}

// Setting ended here means that OnEffectEnd is not called for an effect that never took hold.
void DamageEffect::Drop() {
    ended = true;
    Destroy(object);
}

void DamageEffect::End() {
    if (ended) return;
    // Raised before the callback, so that a call back into End does nothing. A victim's death can
    // arrive through both OnTargetDeath and OnAnyDeath, and the second one stops at the test
    // above.
    ended = true;
    OnEffectEnd();
}

void DamageEffect::Update() {
    // The victim's object was destroyed, so the effect goes without calling OnEffectEnd.
    if (!target) {
        Destroy(object);
        return;
    }
    if (ended) return;
    // Runs before the time is checked, so the last frame still gets its update.
    OnUpdate();
    if (Time::Now() >= deadTime) {
        End();
        Destroy(object);
    }
}

void DamageEffect::OnAnyDeath() {
    // Detached first, or the effect would vanish with the victim's object before its particles
    // fade.
    object->SetParent(nullptr);
    Destroy(object, destroyDelay > 0 ? destroyDelay : kShortestLinger);
    End();
}

void DamageEffect::OnTargetDeath() {
    Destroy(object, destroyDelay);
    End();
}

void DamageEffect::OnDestroy() {
    // The victim may outlive the effect and must not keep a handler that points to it.
    if (target) target->OnDeath.RemoveAll(this);
    OnEffectDestroy();
}

// The step is skipped if the effect has ended or lost its target in the meantime.
void DamageEffect::After(float seconds, std::function<void()> step) {
    Tweens::DelayedCall(this, seconds, [this, step = std::move(step)] {
        if (!ended && target) step();
    });
}

void DamageEffect::OwnerCasts(int castID) {
    if (owner) owner->Cast(castID);
}

// Does nothing once owner or target is gone, and DamageService also drops the request if either is
// dead. A block does not stop the strike, and it names no status effect to inflict. The downward
// direction is also the one a ragdoll is thrown in if the strike kills.
void DamageEffect::Strike(float amount, DamageType type, bool isCritical, DamageFlags flags) {
    if (!owner || !target) return;
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = owner,
                                                   .Receiver = target,
                                                   .Amount = owner->WithStrength(amount),
                                                   .Type = type,
                                                   .ForceFactor = 1,
                                                   .IsCritical = isCritical,
                                                   .IgnoreBlock = true,
                                                   .Point = object->Position(),
                                                   .Direction = -kUp,
                                                   .Flags = flags});
}
