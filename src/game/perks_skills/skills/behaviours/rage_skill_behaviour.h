// Rage: for a few seconds the hero grows, hits through blocks and deals several times the damage.
#pragma once

#include <string>
#include <vector>

#include "game/perks_skills/skills/player_skill_behaviour.h"

struct RageSettings {
    float duration = 5;
    float damageMultiplier = 2;  // added to the hero's multiplier, whose base is 1
    float playerScale = 1.25f;
};

class RageSkillBehaviour : public LeveledSkill<RageSettings> {
public:
    RageSkillBehaviour() { castID = 1; }
    float scaleAnimationDuration = 0.35f;
    float scaleAnimationDelay = 0.3f;
    std::string eyeEffect = "fire_small";
    std::string burstEffect = "ground_slam";
    std::string auraEffect = "rage_aura";

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override;
    void UseSkill() override;
    // Only a running rage ends, and says so.
    void ResetSkill() override;
    bool IsActive() const { return isActive; }

private:
    void Update() override;
    void OnDestroy() override;
    void EndBuff(float scaleDuration);

    void StopEyes(float after);

    Ref<PlayerController> player;
    std::vector<Ref<GameObject>> spawnedParticles;  // at the eyes, and round the body
    double skillEndTime = 0;
    bool isActive = false;
};
