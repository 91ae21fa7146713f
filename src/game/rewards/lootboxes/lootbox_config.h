// What one lootbox type gives and costs. A lootbox carries the configuration it dropped with, so a later
// change of the remote lists does not touch lootboxes already owned. The saved record and the remote
// block spell a count entry differently: {"Chance", "Count"} in the save, {"count", "chance"} remotely.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

class Json;

struct CountChance {
    int count = 0;
    float chance = 0;  // a threshold, 0 to 1: tables are searched after sorting by it
};
using CountTable = std::vector<CountChance>;

// The count of the first entry, by rising chance, whose chance is above the roll. `orEqual` also takes
// an entry whose chance is approximately the roll; `fallback` is the count when no entry qualifies.
int RollCount(const CountTable& table, float roll, bool orEqual, int fallback);
CountTable SortedByChance(CountTable table);

struct LootboxMoneyConfig {
    float factorMin = 1;
    float factorMax = 1.5f;
};
struct LootboxGemsConfig {
    int minLevelForGenerate = 0;
    float factor = 0;
};
struct LootboxPerkConfig {
    std::optional<CountTable> perksCount;
};
struct LootboxElementConfig {
    float multiplier = 0;
};
struct LootboxSkillsConfig {
    std::optional<CountTable> differrentCountChances;  // how many different skills
    std::optional<CountTable> countChances;            // how many cards in all
};
struct LootboxKeyConfig {
    int min = 0;
    int max = 0;
};

struct LootboxConfig {
    int lootboxID = 0;
    std::string lootboxName;
    std::vector<float> lootboxColor;  // red, green, blue, alpha; four of them when well formed
    float dropChance = 0;
    int openTime = 0;      // seconds
    int gemsOpenCost = 0;  // for the whole opening time
    bool canOpenForRV = false;
    std::optional<CountTable> itemsCount;
    std::optional<LootboxMoneyConfig> moneyConfig;
    std::optional<LootboxGemsConfig> gemsConfig;
    std::optional<LootboxPerkConfig> perksConfig;
    std::optional<LootboxElementConfig> elementConfig;
    std::optional<LootboxSkillsConfig> skillsConfig;
    std::optional<LootboxKeyConfig> keysConfig;

    // None unless the colour has its four numbers.
    std::optional<Color> LootboxColor() const;

    enum class Form { Saved, Remote };
    // Members that the form lacks are left at their defaults; a value of the wrong kind throws JsonError.
    static LootboxConfig FromJson(const Json& json, Form form);
    Json ToJson(Form form) const;
};
using LootboxConfigPtr = std::shared_ptr<const LootboxConfig>;
