/*
 * Reads the designer's numbers for health, attack and earnings and turns a level into a value and
 * a price, both on a straight line. The getters differ only in the parameters and name they pass
 * to GenerateUpgradedValueForLevel. Each call makes a new object, so upgrading one leaves the
 * others unchanged.
 */
#include "game/levels/upgrades/upgradable_value.h"

#include "engine/base/data.h"
#include "engine/base/format.h"

std::string UpgradableValue::ToString() const {
    return fmt::format("{} value: {}, upgradeCost: {}, upgradeAmount:{}, level: {}", name, value, upgradeCost,
                       upgradeAmount, level);
}

namespace {

// Wraps as 32-bit arithmetic does, without the undefined behaviour of a signed overflow.
int32_t Linear(int32_t base, int32_t factor, int32_t level) {
    // Unsigned multiplication keeps the same low 32 bits for negative factors too: base 100,
    // factor -10 and level 3 give 70.
    const uint32_t product = static_cast<uint32_t>(factor) * static_cast<uint32_t>(level);
    return static_cast<int32_t>(static_cast<uint32_t>(base) + product);
}

}  // namespace

static void ReadValue(const DataNode& node, PlayerCharacteristicsProgression::CharacteristicParameters& params) {
    node.Require("BaseValue", params.BaseValue);
    node.Require("UpgradeAmount", params.UpgradeAmount);
    node.Require("CostBase", params.CostBase);
    node.Require("CostFactor", params.CostFactor);
    // Only prices are limited; a negative UpgradeAmount is accepted and makes the value fall with
    // each level.
    node.Check(params.CostBase >= 0 && params.CostFactor >= 0, "prices may not be negative");
}

std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GenerateUpgradedValueForLevel(
    int level, const CharacteristicParameters& params, const std::string& name) {
    // BaseValue 100, UpgradeAmount 10, CostBase 50 and CostFactor 25 give, at level 2, the value
    // 120 and the price 100. As floats, whole numbers above 16777216 may be rounded.
    const auto value = static_cast<float>(Linear(params.BaseValue, params.UpgradeAmount, level));
    const auto cost = static_cast<float>(Linear(params.CostBase, params.CostFactor, level));
    return std::make_shared<UpgradableValue>(level, value, cost, static_cast<float>(params.UpgradeAmount), name);
}

std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GetHealthForLevel(int level) const {
    return GenerateUpgradedValueForLevel(level, HealthParams, "Health");
}
std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GetAttackForLevel(int level) const {
    return GenerateUpgradedValueForLevel(level, AttackParams, "Attack");
}
std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GetEarningsForLevel(int level) const {
    return GenerateUpgradedValueForLevel(level, EarningsParams, "Earnings");
}
std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GenerateHealthUpgrade(int currentLevel) const {
    // From level 0 this is the level 1 object, priced CostBase + CostFactor; CostBase alone is the
    // price stored at level 0.
    return GetHealthForLevel(currentLevel + 1);
}
std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GenerateAttackUpgrade(int currentLevel) const {
    return GetAttackForLevel(currentLevel + 1);
}
std::shared_ptr<UpgradableValue> PlayerCharacteristicsProgression::GenerateEarningsUpgrade(int currentLevel) const {
    return GetEarningsForLevel(currentLevel + 1);
}

void ReadValue(const DataNode& node, PlayerCharacteristicsProgression& progression) {
    node.Require("health", progression.HealthParams);
    node.Require("attack", progression.AttackParams);
    node.Require("earnings", progression.EarningsParams);
}
