// The hero's three characteristics: one value at one level, with the price stored for that level, and
// the linear progression that makes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"

class UpgradableValue {
public:
    UpgradableValue(int level, float value, float upgradeCost, float upgradeAmount, std::string name)
        : level(level), upgradeCost(upgradeCost), upgradeAmount(upgradeAmount), value(value), name(std::move(name)) {}

    int Level() const { return level; }
    float Value() const { return value; }
    float UpgradeCost() const { return upgradeCost; }
    float UpgradeAmount() const { return upgradeAmount; }
    const std::string& Name() const { return name; }

    // The level moves; whoever listens raises the saved one.
    void Upgrade(int newLevel) {
        level = newLevel;
        OnUpgraded();
    }
    std::string ToString() const;

    Event<> OnUpgraded;

private:
    int level;
    float upgradeCost;
    float upgradeAmount;
    float value;
    std::string name;
};

// Four designer integers for each characteristic. Values and prices grow linearly with the level.
class PlayerCharacteristicsProgression {
public:
    struct CharacteristicParameters {
        int32_t BaseValue = 0;
        int32_t UpgradeAmount = 0;
        int32_t CostBase = 0;
        int32_t CostFactor = 0;
    };

    CharacteristicParameters HealthParams;
    CharacteristicParameters AttackParams;
    CharacteristicParameters EarningsParams;

    // In 32-bit integers that wrap, as the saved tables always were.
    static std::shared_ptr<UpgradableValue> GenerateUpgradedValueForLevel(int level,
                                                                          const CharacteristicParameters& params,
                                                                          const std::string& name);

    std::shared_ptr<UpgradableValue> GetHealthForLevel(int level) const;
    std::shared_ptr<UpgradableValue> GetAttackForLevel(int level) const;
    std::shared_ptr<UpgradableValue> GetEarningsForLevel(int level) const;
    // For the level after the one given.
    std::shared_ptr<UpgradableValue> GenerateHealthUpgrade(int currentLevel) const;
    std::shared_ptr<UpgradableValue> GenerateAttackUpgrade(int currentLevel) const;
    std::shared_ptr<UpgradableValue> GenerateEarningsUpgrade(int currentLevel) const;
};

class DataNode;
// {"health": {"BaseValue": ..., "UpgradeAmount": ..., "CostBase": ..., "CostFactor": ...}, "attack": ..., "earnings":
// ...}
void ReadValue(const DataNode& node, PlayerCharacteristicsProgression& progression);
