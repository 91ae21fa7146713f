// Turns the hero's saved upgrade levels into current and next values, publishes them, and raises a
// saved level when its current value reports an upgrade.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/profile/easy_prefs.h"
#include "game/levels/upgrades/upgradable_value.h"

class ParticleSystem;

class CharacterCharacteristicsService : public Component {
public:
    Ref<ParticleSystem> healthLvlUpVFX;
    Ref<ParticleSystem> attackLvlUpVFX;
    Ref<ParticleSystem> moneyLvlUpVFX;
    bool enableLogging = false;
    const PlayerCharacteristicsProgression* playerUpgradeGenerator = nullptr;

    std::shared_ptr<UpgradableValue> HealthCharacteristic;
    std::shared_ptr<UpgradableValue> AttackCharacteristic;
    std::shared_ptr<UpgradableValue> EarningsCharacteristic;

    // Saved at once. A saved level out of the range that play can reach is a damaged save: it counts as
    // the nearest end of that range, and is reported once a run.
    static int CurrentHealthLevel();
    static int CurrentAttackLevel();
    static int CurrentEarningsLevel();
    static void SetCurrentHealthLevel(int level);
    static void SetCurrentAttackLevel(int level);
    static void SetCurrentEarningsLevel(int level);
    static int ReadSavedLevel(const EasyPrefsInt& slot);
    // Far beyond any player, and below the levels at which the prices would wrap.
    static constexpr int kHighestLevel = 1'000'000;

    void SetupUpgrades();

private:
    void Wake() override;
    void Start() override;

    void HealthUpgrade_OnUpgradeEvent();
    void AttackUpgrade_OnUpgradeEvent();
    void EarningUpgrade_OnUpgradeEvent();
    void Detach();
};
