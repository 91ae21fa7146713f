// Eye laser: the hero stares the enemy down, a beam leaves both eyes and burns it once.
#pragma once

#include "game/perks_skills/skills/player_skill_behaviour.h"

class Beam;
class ParticleSystem;

struct EyeLaserSettings {
    float duration = 1;
    float laserEnableDelay = 0.1f;
    float damage = 50;
    float scale = 1;  // of the beam and its impact
    float forceMultiplier = 1;
    bool isCrit = false;
    float playerMoveDistance = 0;  // how far the hero is rocked back along the road as the beam opens
};

class EyeLaserSkillBehaviour : public LeveledSkill<EyeLaserSettings> {
public:
    EyeLaserSkillBehaviour() { castID = 2; }

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override;
    void UseSkill() override;
    // Ends the laser, and says so, running or not.
    void ResetSkill() override;
    bool IsActive() const { return isActive; }

private:
    void Update() override;
    void OnDestroy() override;
    void LaserFrame();
    void DestroyEffects();

    Ref<PlayerController> player;
    Ref<PlayerController> enemy;
    Ref<Beam> laserEffectInstance;
    Ref<ParticleSystem> laserImpactEffectInstance;
    Ref<ParticleSystem> beamStream;
    double skillEndTime = 0;
    double enableLaserTime = 0;
    float elapsedTime = 0;
    bool isActive = false;
    bool isLaserEnabled = false;
    bool isDamaged = false;
};
