/*
 * Keeps one behaviour alive under the hero for the selected skill and decides when it may fire.
 * Damage to enemies raises currentCharge, UpdateCharge turns that into the charged state and its
 * events, and a skill request spends it by calling UseSkill. The behaviour's start and end events
 * come back through the two callbacks, which set isSkillUsing and so pause charging while the
 * skill runs. UpdateSkill must run whenever the selection changes, since it swaps the behaviour.
 */
#include "game/perks_skills/skills/player_skill_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/fights/character/player_controller.h"

int PlayerSkillService::CurrentPlayerSkillIndex() const {
    const auto& record = Profile::Skills().Data;
    // With no skill record yet, the choice comes from the preferences, and is -1 if none is stored
    // there.
    return record ? record->CurrentSkillIndex() : Prefs::GetInt(kCurrentSkillIndexKey, -1);
}

const PlayerSkillAsset* PlayerSkillService::CurrentPlayerSkill() const {
    const int index = CurrentPlayerSkillIndex();
    if (index < 0 || index >= static_cast<int>(skills.size())) return nullptr;
    // A saved choice of a skill that is locked now counts as none.
    const PlayerSkillAsset* skill = skills[static_cast<size_t>(index)];
    return skill->CanBeUsed() ? skill : nullptr;
}

void PlayerSkillService::SetCurrentPlayerSkillIndex(int index) {
    const bool inList = index >= 0 && index < static_cast<int>(skills.size());
    // Thrown before anything is written, so a refused choice leaves the saved one as it was.
    if (inList && skills[static_cast<size_t>(index)]->CurrentLevel() < 1)
        throw GameExceptions::PlayerSkillCannotBeUsed();
    // Read before the record is created or changed, as either can alter the answer.
    const int before = CurrentPlayerSkillIndex();
    auto& record = Profile::Skills();
    if (!record.Data) record.Data.emplace();
    record.Data->currentSkillIndex = index;
    record.Save();
    if (index != before) UpdateSkill();
}

bool PlayerSkillService::FirstSkillCharging() const { return Profile::IsFirstSkillUse.Get(); }

void PlayerSkillService::Start() {
    GameLevel::Subscribe(this, &PlayerSkillService::OnSkillRequest);
    GameLevel::Subscribe(this, &PlayerSkillService::ProcessDamageResult);
    GameLevel::Subscribe(this, &PlayerSkillService::OnLevelEnd);
    GameLevel::Subscribe(this, &PlayerSkillService::OnEnemyDeath);
    UpdateSkill();
    UpdateCharge();
}

void PlayerSkillService::Update() {
    if (!Application::IsEditor() || !Input::KeyPressed(kChargeKey)) return;
    currentCharge = 1;
    UpdateCharge();
}

void PlayerSkillService::UpdateSkill() {
    if (PlayerSkillBehaviour* old = currentSkillBehaviour.Get()) {
        // Unsubscribed before the removal, which can raise OnSkillEnded; isSkillUsing is therefore
        // cleared by hand below.
        old->OnSkillStarted.RemoveAll(this);
        old->OnSkillEnded.RemoveAll(this);
        old->RemoveSkillBehaviour();
        Destroy(old->object);
        currentSkillBehaviour = {};
    }
    isSkillUsing = false;
    const PlayerSkillAsset* skill = CurrentPlayerSkill();
    if (!skill || !player || !skill->playerSkillBehaviour) return;
    PlayerSkillBehaviour& behaviour = skill->playerSkillBehaviour.Instantiate(player->object);
    currentSkillBehaviour = &behaviour;
    behaviour.AddSkillBehaviour(*player);
    behaviour.OnSkillStarted.Add(this, &PlayerSkillService::OnSkillStartedCallback);
    behaviour.OnSkillEnded.Add(this, &PlayerSkillService::OnSkillEndedCallback);
    // CurrentPlayerSkill returns only unlocked skills, so this is never below 0: level 1 takes the
    // first settings.
    behaviour.Level = skill->CurrentLevel() - 1;
}

void PlayerSkillService::OnSkillUpgraded() {
    const PlayerSkillAsset* skill = CurrentPlayerSkill();
    if (!skill) return;
    if (currentSkillBehaviour) currentSkillBehaviour->Level = skill->CurrentLevel() - 1;
    else UpdateSkill();
}

void PlayerSkillService::UpdateCharge() {
    const PlayerSkillAsset* skill = CurrentPlayerSkill();
    if (!skill) {
        OnSkillChargeChanged(0.0f);
        return;
    }
    const bool wasCharged = isCharged;
    isCharged = skill->IsCharged(currentCharge);
    // Only the step from uncharged to charged counts, so further hits on a full charge do not
    // announce it again. The first such step also ends the faster first charging.
    if (isCharged && !wasCharged) {
        Profile::IsFirstSkillUse.Set(false);
        OnSkillCharged();
    }
    OnSkillChargeChanged(currentCharge / skill->minCharge);
}

void PlayerSkillService::UseCurrentSkill() {
    if (currentSkillBehaviour) currentSkillBehaviour->UseSkill();
}

void PlayerSkillService::ResetCurrentSkill() {
    if (currentSkillBehaviour) currentSkillBehaviour->ResetSkill();
}

void PlayerSkillService::SkillReset() {
    if (currentSkillBehaviour) currentSkillBehaviour->ResetSkill();
    OnSkillReset();
}

void PlayerSkillService::OnSkillRequest(const GameMessages::PlayerSkillRequest&) {
    const PlayerSkillAsset* skill = CurrentPlayerSkill();
    PlayerController* enemy = PlayerController::enemy.Get();
    // A refused request returns before the charge is spent, so the player keeps it.
    if (!skill || !skill->IsCharged(currentCharge) || !enemy || !enemy->IsAlive()) return;
    if (player) player->PreventAttacks();
    if (currentSkillBehaviour) currentSkillBehaviour->UseSkill();
    currentCharge = 0;
    UpdateCharge();
    OnSkillUsed();
}

void PlayerSkillService::ProcessDamageResult(const GameMessages::DamageResult& result) {
    const PlayerController* receiver = result.Receiver.Get();
    // Nothing is gained while a skill runs, so its own damage does not refill the charge.
    if (!receiver || !receiver->isEnemy || isSkillUsing || !CurrentPlayerSkill()) return;
    const PlayerController* enemy = PlayerController::enemy.Get();
    if (!enemy || enemy->MaxHealth() <= 0) return;
    // A hit for a quarter of the enemy's full health adds 0.25 * 0.33 = 0.0825, or about 0.24 at
    // the first-charge speed of 2.9. The clamp keeps one hit from counting for more than a whole
    // enemy, and the check above keeps the division from zero.
    currentCharge +=
        std::clamp(result.ClampedAmount / enemy->MaxHealth(), 0.0f, 1.0f) * chargeFactor * SkillChargeSpeed();
    UpdateCharge();
}

void PlayerSkillService::OnLevelEnd(const GameMessages::LevelProcessingFinished&) {
    SkillReset();
    // The reset leaves the charge alone; this announces it again to the listeners.
    UpdateCharge();
}

void PlayerSkillService::OnEnemyDeath(const EnemyDeath&) {
    // A behaviour that opts out is left to end by itself.
    if (currentSkillBehaviour && currentSkillBehaviour->resetOnEnemyDeath) SkillReset();
}

void PlayerSkillService::OnSkillStartedCallback() {
    // Set before the event goes out, so listeners that ask IsSkillUsing see the new state.
    isSkillUsing = true;
    OnSkillStarted();
}

void PlayerSkillService::OnSkillEndedCallback() {
    isSkillUsing = false;
    OnSkillEnded();
}
