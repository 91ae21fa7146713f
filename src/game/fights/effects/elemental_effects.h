// The status effects of the five elements. Delays are in real time, intervals in game time.
#pragma once

#include "game/fights/effects/damage_effect.h"

class ParticleSystem;

// Burns at once and then steadily. Strength does not raise it.
class FireDamageEffect : public DamageEffect, public IDamageableEffect {
public:
    float startDamage = 30;
    float damagePerSecond = 5;
    DamageFlags damageFlag = DamageFlags::Background;
    DamageType damageType = DamageType::Default;

    float TotalDamage() const override { return duration * damagePerSecond + startDamage; }
    DamageType GetDamageType() const override { return damageType; }

private:
    void OnApply() override { Burn(startDamage); }
    void OnUpdate() override { Burn(damagePerSecond * Time::Delta()); }
    void Burn(float amount);
};

// Slows the target's animation.
class FrostDamageEffect : public DamageEffect {
public:
    float timeMultiplier = 0.35f;
    const MultiAudioClip* frostEffectSFX = nullptr;

private:
    void OnApply() override;
    void OnEffectEnd() override;
    void OnEffectDestroy() override { OnEffectEnd(); }
};

// One critical blow from the spot where it was applied.
class EarthDamageEffect : public DamageEffect {
public:
    float damage = 60;
    float damageDelay = 0.2f;

private:
    void OnApply() override;
};

// Slows the target and wears it down.
class NatureDamageEffect : public DamageEffect {
public:
    static constexpr float damageInterval = 0.2f;

    float damagePerSecond = 5;
    float targetSlowdown = 0.8f;
    Ref<GameObject> vfx;
    int castID = 0;
    float castDelay = 0.2f;
    float vfxDelay = 0.4f;

private:
    void OnApply() override;
    void OnUpdate() override;
    void OnEffectEnd() override;
    void OnEffectDestroy() override { OnEffectEnd(); }

    double nextDamageTime = 0;
    Quat startRotation = kNoRotation;
    bool isActivated = false;
};

// A cloud that follows the target and strikes at random intervals.
class ThunderDamageEffect : public DamageEffect {
public:
    Ref<ParticleSystem> lightningStrike;
    const MultiAudioClip* strikeSFX = nullptr;
    float damage = 30;
    float invervalMin = 1;
    float invervalMax = 2;
    float firstDamageDelay = 1;
    int castID = 0;

private:
    void OnApply() override;
    void OnUpdate() override;

    double nextStrikeTime = 0;
    Quat startRotation = kNoRotation;
};
