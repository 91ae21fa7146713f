// Super speed: for a few seconds the hero moves faster and the enemy slower.
#pragma once

#include <string>

#include "game/perks_skills/skills/player_skill_behaviour.h"

class ParticleSystem;

struct SuperSpeedSettings {
    float duration = 5;
    float playerSpeed = 1.5f;  // added to the hero's animation speed
    float enemySpeed = 0.7f;   // taken from the enemy's
    float particlesSpeed = 2;  // of the hero's trail
    float particlesCount = 1;  // times the trail's own rate
};

class SuperSpeedSkillBehaviour : public LeveledSkill<SuperSpeedSettings> {
public:
    std::string trailEffect = "speed_streaks";

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override { ResetSkill(); }
    void UseSkill() override;
    void ResetSkill() override;
    bool IsActive() const { return isActive; }

private:
    void Update() override;
    void OnDestroy() override;

    Ref<PlayerController> player;
    Ref<ParticleSystem> particles;
    double skillEndTime = 0;
    bool isActive = false;
};
