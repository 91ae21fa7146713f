// Levitation, and the spell that is nothing but data. Delays are in real time.
#pragma once

#include "engine/base/curve.h"
#include "game/fights/effects/damage_effect.h"

// Holds the target helpless in the air.
class MagicFlyingDamageEffect : public DamageEffect {
public:
    Curve heightCurve;  // metres above the start, over one loop from 0 to 1
    Ref<GameObject> vfx;
    float heightLoop = 1;  // seconds
    int castID = 0;
    float castDelay = 0.2f;
    float vfxDelay = 0.4f;

private:
    void OnApply() override;
    void OnUpdate() override;
    void OnEffectEnd() override;
    void SetTargetHeight(float height);

    float elapsedTime = 0;
    float startHeight = 0;
    bool isActivated = false;
};

// Any mix of timed hits and a stun.
class UniversalDamageEffect : public DamageEffect {
public:
    struct EffectDamage {
        float amount = 0;
        bool isCritical = false;
        float delay = 0;
    };

    float totalDelay = 0;  // before the spell runs; the other delays count from there
    Ref<GameObject> vfx;
    float vfxDelay = 0;
    std::vector<EffectDamage> damages;
    bool clearParent = false;
    bool spawnFromOwner = false;
    bool targetStun = false;
    float stunDelay = 0;
    float stunDuration = 1;
    int castID = -1;  // none

private:
    void OnApply() override;
    // A stun outlasting the effect would hold the target for good, so the end lifts it.
    void OnEffectEnd() override { EndStun(); }
    void OnEffectDestroy() override { EndStun(); }
    void RunSpell();
    void Stun();
    void EndStun();
    void NowOrAfter(float seconds, std::function<void()> step);

    bool isStunning = false;
};
