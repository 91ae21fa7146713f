// The hero's one selected skill: its live behaviour, the charge that damage to enemies fills, firing it
// from the skill button, and ending it when a level ends or, for some, when the enemy dies. The charge
// lives in memory only and carries from level to level.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/perks_skills/skills/player_skill_asset.h"

class PlayerController;
struct EnemyDeath;

namespace GameMessages {
struct DamageResult;
struct LevelProcessingFinished;
struct PlayerSkillRequest;
}  // namespace GameMessages

class PlayerSkillService : public Component {
public:
    static constexpr const char* kCurrentSkillIndexKey = "player_current_skill";
    static constexpr float kFirstChargeSpeed = 2.9f;
    static constexpr char kChargeKey = 's';

    float chargeFactor = 0.33f;
    std::vector<const PlayerSkillAsset*> skills;
    Ref<PlayerController> player;

    // -1, or one outside the list, for none. Selecting a locked skill throws PlayerSkillCannotBeUsed.
    int CurrentPlayerSkillIndex() const;
    void SetCurrentPlayerSkillIndex(int index);
    const PlayerSkillAsset* CurrentPlayerSkill() const;
    bool AnySkillSelected() const { return CurrentPlayerSkill() != nullptr; }
    bool FirstSkillCharging() const;
    float SkillChargeSpeed() const { return FirstSkillCharging() ? kFirstChargeSpeed : 1; }
    bool IsCharged() const { return isCharged; }
    bool IsSkillUsing() const { return isSkillUsing; }
    float CurrentCharge() const { return currentCharge; }
    PlayerSkillBehaviour* CurrentSkillBehaviour() const { return currentSkillBehaviour.Get(); }

    // The skills screen's showcase: no charge, enemy or selection is checked.
    void UseCurrentSkill();
    void ResetCurrentSkill();
    // After the selected skill's level changed: its next use takes the new level.
    void OnSkillUpgraded();

    Event<float> OnSkillChargeChanged;  // the charge over what the skill needs, not capped
    Event<> OnSkillCharged;
    Event<> OnSkillUsed;
    Event<> OnSkillReset;
    Event<> OnSkillStarted;
    Event<> OnSkillEnded;

private:
    void Start() override;
    // In the editor only: S fills the charge.
    void Update() override;
    void UpdateSkill();
    void UpdateCharge();
    void SkillReset();
    void OnSkillRequest(const GameMessages::PlayerSkillRequest& request);
    void ProcessDamageResult(const GameMessages::DamageResult& result);
    void OnLevelEnd(const GameMessages::LevelProcessingFinished& finished);
    void OnEnemyDeath(const EnemyDeath& death);
    void OnSkillStartedCallback();
    void OnSkillEndedCallback();

    Ref<PlayerSkillBehaviour> currentSkillBehaviour;
    float currentCharge = 0;
    bool isCharged = false;
    bool isSkillUsing = false;
};
