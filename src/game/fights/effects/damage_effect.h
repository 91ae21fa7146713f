// A timed status on a character, brought by a hit or cast as a spell. It lives as a child of its
// target, deals its damage through the pipeline, and ends with its time or with anyone's death.
#pragma once

#include <optional>

#include "game/core/messages/fight_messages.h"

// An effect whose damage is known beforehand, for the board's damage badges.
class IDamageableEffect {
public:
    virtual ~IDamageableEffect() = default;

    virtual float TotalDamage() const = 0;
    virtual DamageType GetDamageType() const = 0;
};

class DamageEffect : public Component {
public:
    // What an arriving copy does when the target already has an effect of its kind.
    enum class BlendType { Off, IncreaseLifeTime, Additive };

    float duration = 5;  // seconds of game time
    BlendType blendType = BlendType::Off;
    bool applyOnBlend = true;  // with IncreaseLifeTime, the arriving copy still runs its OnApply
    bool parentToChest = true;
    float chance = 1;        // its weight among a weapon's spells
    float destroyDelay = 0;  // seconds that the object outlives a death
    bool destroyIfTargetBlock = true;
    const MultiAudioClip* applySFX = nullptr;  // as it takes hold

    Ref<PlayerController> target;
    Ref<PlayerController> owner;  // who caused it

    // What can be asked of a template. `damageType` is set for an IDamageableEffect only.
    struct Summary {
        float chance = 0;
        float totalDamage = 0;
        std::optional<DamageType> damageType;
    };
    // All zero for an empty template.
    static Summary Describe(const Template<DamageEffect>& effect);

    // Makes a copy of the template and applies it.
    static void Inflict(const Template<DamageEffect>& effect, PlayerController* cause, PlayerController& victim);

    void Init(PlayerController* cause);
    // On a fresh copy whose owner is set.
    void Apply(PlayerController& victim);

protected:
    virtual void OnApply() {}
    virtual void OnUpdate() {}
    virtual void OnEffectDestroy() {}
    // Once, when the time is over or someone dies.
    virtual void OnEffectEnd() {}

    // In real time. The step is dropped if the effect has ended or the target is gone by then.
    void After(float seconds, std::function<void()> step);
    // Both do nothing once the owner is gone. The hit comes from above, passes any block and grows
    // with the owner's strength.
    void OwnerCasts(int castID);
    void Strike(float amount, DamageType type, bool isCritical, DamageFlags flags);

private:
    void Update() override;
    void OnDestroy() override;

    bool IsShruggedOff() const;
    DamageEffect* FindSameKind() const;
    void Drop();
    void End();
    void OnTargetDeath();
    void OnAnyDeath();

    double deadTime = 0;
    bool ended = false;
};

constexpr auto EnumNames(DamageEffect::BlendType) { return std::array{"Off", "IncreaseLifeTime", "Additive"}; }
