/*
 * Runs a cycle around the saved levels: SetupUpgrades reads them, has the progression build
 * current and next values, listens to the current ones and publishes all six. When a current value
 * fires OnUpgraded, its handler saves a level one higher and calls SetupUpgrades again, so each
 * round replaces the value objects. The progression must be set before the first round, which
 * comes at Start or with an earlier recalculation request.
 */
#include "game/levels/upgrades/character_characteristics_service.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "game/core/game_level.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/profile/profile.h"

namespace {

struct ReportedLevels {
    // The views own no text, so the characters of the keys must outlive this set.
    std::set<std::string_view> keys;
};

}  // namespace

// Below 0 an upgrade would cost less than nothing; near the top of an int the next level would overflow.
int CharacterCharacteristicsService::ReadSavedLevel(const EasyPrefsInt& slot) {
    const int saved = slot.Get();
    // A saved -5 counts as 0 and a saved 2000000 as 1000000. The save itself is not rewritten
    // here.
    const int level = std::clamp(saved, 0, kHighestLevel);
    // The insert succeeds only the first time for a key, which limits the warning to one for each
    // slot in a run.
    if (level != saved && PerRun<ReportedLevels>().keys.insert(slot.key).second)
        Log::Warning("The saved \"{}\" is {}, out of range; it counts as {}", slot.key, saved, level);
    return level;
}

int CharacterCharacteristicsService::CurrentHealthLevel() { return ReadSavedLevel(Profile::HealthLevel); }
int CharacterCharacteristicsService::CurrentAttackLevel() { return ReadSavedLevel(Profile::AttackLevel); }
int CharacterCharacteristicsService::CurrentEarningsLevel() { return ReadSavedLevel(Profile::EarningsLevel); }
// The setters store the number as given; the range is applied on reading.
void CharacterCharacteristicsService::SetCurrentHealthLevel(int level) { Profile::HealthLevel.Set(level); }
void CharacterCharacteristicsService::SetCurrentAttackLevel(int level) { Profile::AttackLevel.Set(level); }
void CharacterCharacteristicsService::SetCurrentEarningsLevel(int level) { Profile::EarningsLevel.Set(level); }

void CharacterCharacteristicsService::Wake() {
    GameLevel::Subscribe<GameMessages::RecalculatePlayerCharacteristicsRequest>(
        this, &CharacterCharacteristicsService::SetupUpgrades);
}

void CharacterCharacteristicsService::Start() { SetupUpgrades(); }

void CharacterCharacteristicsService::Detach() {
    // Others may still hold the values of the last round. Without this, upgrading such an old
    // value would raise the saved level again. On the first round the pointers are null.
    if (HealthCharacteristic) HealthCharacteristic->OnUpgraded.RemoveAll(this);
    if (AttackCharacteristic) AttackCharacteristic->OnUpgraded.RemoveAll(this);
    if (EarningsCharacteristic) EarningsCharacteristic->OnUpgraded.RemoveAll(this);
}

void CharacterCharacteristicsService::SetupUpgrades() {
    // Checked before Detach, so a missing progression leaves the present values and their handlers
    // in place.
    if (!playerUpgradeGenerator) throw std::logic_error("CharacterCharacteristicsService has no progression");
    const PlayerCharacteristicsProgression& progression = *playerUpgradeGenerator;
    Detach();
    HealthCharacteristic = progression.GetHealthForLevel(CurrentHealthLevel());
    AttackCharacteristic = progression.GetAttackForLevel(CurrentAttackLevel());
    EarningsCharacteristic = progression.GetEarningsForLevel(CurrentEarningsLevel());
    // The next values get no handler: they carry the price and preview, and upgrading one would
    // save nothing.
    auto nextHealth = progression.GenerateHealthUpgrade(CurrentHealthLevel());
    auto nextAttack = progression.GenerateAttackUpgrade(CurrentAttackLevel());
    auto nextEarnings = progression.GenerateEarningsUpgrade(CurrentEarningsLevel());
    HealthCharacteristic->OnUpgraded.Add(this, &CharacterCharacteristicsService::HealthUpgrade_OnUpgradeEvent);
    AttackCharacteristic->OnUpgraded.Add(this, &CharacterCharacteristicsService::AttackUpgrade_OnUpgradeEvent);
    EarningsCharacteristic->OnUpgraded.Add(this, &CharacterCharacteristicsService::EarningUpgrade_OnUpgradeEvent);
    if (enableLogging && Application::IsDevelopmentBuild())
        Log::Info("Player characteristics updated. \nCurrent " + HealthCharacteristic->ToString() + "\nCurrent " +
                  AttackCharacteristic->ToString() + "\nCurrent " + EarningsCharacteristic->ToString() + "\n\nNext " +
                  nextHealth->ToString() + "\nNext " + nextAttack->ToString() + "\nNext " + nextEarnings->ToString());
    // Published last, when the handlers are attached, so a subscriber that upgrades a value
    // straight away is heard.
    GameLevel::Publish(GameMessages::PlayerCharacteristicsUpdate{
        .CurrentAttack = AttackCharacteristic,
        .CurrentHealth = HealthCharacteristic,
        .CurrentEarnings = EarningsCharacteristic,
        .NextAttack = nextAttack,
        .NextHealth = nextHealth,
        .NextEarnings = nextEarnings,
    });
}

namespace {

void PlayIfSet(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

// The saved level goes up by one, whatever level the value was given.
void CharacterCharacteristicsService::HealthUpgrade_OnUpgradeEvent() {
    // The level is clamped before one is added, so a damaged save of -5 becomes 1. At the top,
    // 1000001 is stored but reads back as 1000000.
    SetCurrentHealthLevel(CurrentHealthLevel() + 1);
    PlayIfSet(healthLvlUpVFX);
    // At this point the saved level is already raised, but the characteristic pointers still lead
    // to the old objects.
    GameLevel::Publish(GameMessages::PlayerUpgraded{});
    // This runs inside the old value's own event and drops the service's pointer to it, so the
    // caller of Upgrade must hold its own.
    SetupUpgrades();
}

void CharacterCharacteristicsService::AttackUpgrade_OnUpgradeEvent() {
    SetCurrentAttackLevel(CurrentAttackLevel() + 1);
    PlayIfSet(attackLvlUpVFX);
    GameLevel::Publish(GameMessages::PlayerUpgraded{});
    SetupUpgrades();
}

void CharacterCharacteristicsService::EarningUpgrade_OnUpgradeEvent() {
    SetCurrentEarningsLevel(CurrentEarningsLevel() + 1);
    PlayIfSet(moneyLvlUpVFX);
    GameLevel::Publish(GameMessages::PlayerUpgraded{});
    // The rebuild has to follow the save, because it reads the level back from the profile.
    SetupUpgrades();
}
