/*
 * Rolls what a lootbox gives and works out beforehand the ranges it may give.
 * LootboxItemsGenerator::Generate seeds one SeededRandom and hands it by reference to one
 * generator after another, so the order of the calls is part of the result. The generators hold
 * only their settings and read the player's progress from LootboxWorld when called. SetupConfig
 * takes those settings from a configuration and GetConfig writes them back. Money, gems and keys
 * compute their ranges apart from their rewards, so a changed formula must be changed in both
 * places.
 */
#include "game/rewards/lootboxes/lootbox_generators.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Each call moves the shared generator on, so adding, dropping or reordering calls changes what
// later draws of the same opening give.
float Draw(SeededRandom& random) { return static_cast<float>(random.NextDouble()); }

// The minimum of an empty range is undefined, so a table without entries gives 0. Only the counts
// are compared; the chances play no part.
int SmallestCount(const CountTable& table) {
    if (table.empty()) return 0;
    return std::ranges::min(table, {}, &CountChance::count).count;
}

int LargestCount(const CountTable& table) {
    if (table.empty()) return 0;
    return std::ranges::max(table, {}, &CountChance::count).count;
}

}  // namespace

int RoundToEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint(value), kLowest, kHighest));
}

// Money: a share of what the next two upgrades cost.

std::vector<LootboxReward> LootboxMoneyGenerator::Generate(SeededRandom& random, const LootboxWorld& world) const {
    const float t = Draw(random);
    // The draw slides the factor between its two ends: with upgrades costing 1000, factors of 1
    // and 1.5 and a draw of 0.5, the reward is 1250.
    return {{archetype, RoundToEven(world.NextUpgradesCost() * (factorMin + (factorMax - factorMin) * t))}};
}

// These are the ends of the formula in Generate, at draws of 0 and 1: a cost of 1000 with the
// default factors shows 1000 to 1500.
PossibleLoot LootboxMoneyGenerator::GetPossibleRewards(const LootboxWorld& world) const {
    const float x = world.NextUpgradesCost();
    return {archetype, RoundToEven(x * factorMin), RoundToEven(x * factorMax)};
}

void LootboxMoneyGenerator::SetupConfig(const LootboxConfig& config) {
    if (!config.moneyConfig) return;
    factorMin = config.moneyConfig->factorMin;
    factorMax = config.moneyConfig->factorMax;
}

void LootboxMoneyGenerator::GetConfig(LootboxConfig& config) const { config.moneyConfig = {factorMin, factorMax}; }

// Gems: a draw along the designer's curve.

int LootboxGemsGenerator::Min() const {
    if (gemsCountCurve.keys.empty()) return 0;
    // The lowest key is found by value, wherever it stands on the curve, and scaled by the same
    // factor as in Generate.
    return RoundToEven(std::ranges::min(gemsCountCurve.keys, {}, &Curve::Key::value).value * factor);
}

int LootboxGemsGenerator::Max() const {
    if (gemsCountCurve.keys.empty()) return 0;
    return RoundToEven(std::ranges::max(gemsCountCurve.keys, {}, &Curve::Key::value).value * factor);
}

bool LootboxGemsGenerator::WillGenerate(const LootboxWorld& world) const {
    return world.CurrentLevelIndex() >= minLevelForGenerate;
}

std::vector<LootboxReward> LootboxGemsGenerator::Generate(SeededRandom& random, const LootboxWorld&) const {
    const float v = gemsCountCurve.Evaluate(Draw(random));
    // At least one gem is paid: a curve value of 0.4 with a factor of 1 rounds to 0 and is raised
    // to 1.
    return {{archetype, std::max(1, RoundToEven(v * factor))}};
}

PossibleLoot LootboxGemsGenerator::GetPossibleRewards(const LootboxWorld&) const { return {archetype, Min(), Max()}; }

// The curve is not part of the block, so a configuration can scale the gems and move the level
// they start from, but keeps the shape of the draw.
void LootboxGemsGenerator::SetupConfig(const LootboxConfig& config) {
    if (!config.gemsConfig) return;
    minLevelForGenerate = config.gemsConfig->minLevelForGenerate;
    factor = config.gemsConfig->factor;
}

void LootboxGemsGenerator::GetConfig(LootboxConfig& config) const { config.gemsConfig = {minLevelForGenerate, factor}; }

// Keys: uniform over the range, both ends included. A range given upside down yields its minimum.

std::vector<LootboxReward> LootboxKeyGenerator::Generate(SeededRandom& random, const LootboxWorld&) const {
    // Next leaves out its upper bound, hence the + 1: a range of 1 to 2 asks for Next(1, 3). An
    // upside-down range skips the call and so uses up no draw.
    return {{archetype, countMax < countMin ? countMin : random.Next(countMin, countMax + 1)}};
}

PossibleLoot LootboxKeyGenerator::GetPossibleRewards(const LootboxWorld&) const {
    // Agrees with Generate on an upside-down range: 3 to 1 is shown as 3 to 3.
    return {archetype, countMin, std::max(countMin, countMax)};
}

void LootboxKeyGenerator::SetupConfig(const LootboxConfig& config) {
    if (!config.keysConfig) return;
    countMin = config.keysConfig->min;
    countMax = config.keysConfig->max;
}

void LootboxKeyGenerator::GetConfig(LootboxConfig& config) const { config.keysConfig = {countMin, countMax}; }

// Element progress: a share of a level of the next element still locked. No draw.

std::optional<LootboxReward> LootboxElementGenerator::GetReward(const LootboxWorld& world) const {
    const auto next = world.NextElement();
    if (!next) return std::nullopt;
    // The item is the element's own progress archetype, not this generator's. A progressPerLevel
    // of 0.25 with a multiplier of 1 gives a count of 25.
    return LootboxReward{next->progressArchetype, RoundToEven(next->progressPerLevel * 100 * multiplier)};
}

std::vector<LootboxReward> LootboxElementGenerator::Generate(SeededRandom&, const LootboxWorld& world) const {
    if (auto reward = GetReward(world)) return {*reward};
    return {};
}

PossibleLoot LootboxElementGenerator::GetPossibleRewards(const LootboxWorld& world) const {
    const auto reward = GetReward(world);
    // With no element left the line falls back on the generator's own archetype and a range of 0
    // to 0. GetPossibleLoot skips the generator in that case, because WillGenerate is false.
    if (!reward) return {archetype};
    return {reward->archetype, reward->count, reward->count};
}

void LootboxElementGenerator::SetupConfig(const LootboxConfig& config) {
    if (config.elementConfig) multiplier = config.elementConfig->multiplier;
}

void LootboxElementGenerator::GetConfig(LootboxConfig& config) const { config.elementConfig = {multiplier}; }

// Perk cards: a count, then one weighted pick each.

std::vector<LootboxReward> LootboxPerkGenerator::Generate(SeededRandom& random, const LootboxWorld& world) const {
    const int n = RollCount(countChances, Draw(random), false, 1);
    const auto weights = world.PerkWeights();
    float sum = 0;
    for (const auto& entry : weights) sum += entry.weight;
    std::vector<LootboxReward> cards;
    for (int i = 0; i < n; ++i) {
        // Scaling the draw by the sum means the weights need not add up to 1. With weights 1 and
        // 3, a draw of 0.5 gives 2; that is above 1, so 1 is taken off, and the remaining 1 falls
        // within the second entry.
        float b = static_cast<float>(random.NextDouble()) * sum;
        for (const auto& entry : weights) {
            if (b <= entry.weight) {
                // Each pick is a separate reward of one card, and the weights stay the same
                // between picks, so one perk can appear several times.
                cards.push_back({entry.archetype, 1});
                break;
            }
            b -= entry.weight;
        }
    }
    return cards;
}

PossibleLoot LootboxPerkGenerator::GetPossibleRewards(const LootboxWorld&) const {
    return {archetype, SmallestCount(countChances), LargestCount(countChances)};
}

void LootboxPerkGenerator::SetupConfig(const LootboxConfig& config) {
    // A perks block without a table empties the current one, whereas a missing block leaves it
    // alone.
    if (config.perksConfig) countChances = config.perksConfig->perksCount.value_or(CountTable{});
}

void LootboxPerkGenerator::GetConfig(LootboxConfig& config) const { config.perksConfig = {{countChances}}; }

// Skill cards: a total, shared among a few different skills that are not yet at their top level.

bool LootboxSkillGenerator::WillGenerate(const LootboxWorld& world) const {
    const auto skills = world.Skills();
    // The player's skills are checked before the world's own condition: with no skills, or all of
    // them at the top level, no cards are offered.
    return std::ranges::any_of(skills, [](const auto& skill) { return !skill.isMaxLevel; }) &&
           world.SkillsWillGenerate();
}

std::vector<float> LootboxSkillGenerator::GetWeights(SeededRandom& random) const {
    const int n = RollCount(differrentCountChances, Draw(random), false, 1);
    if (n == 1) return {1};
    std::vector<float> weights;
    float rest = 1;
    for (int i = 0; i < n; ++i) {
        // Each slice is cut from what the earlier ones left. Once next to nothing is left no more
        // are added, so the list can be shorter than n; Generate asks for as many skills as there
        // are weights.
        if (rest > 0 && std::fabs(rest) >= 1e-6f) {
            const float w = Random::Range(0.0f, rest);
            weights.push_back(w);
            rest -= w;
        }
    }
    return weights;
}

std::vector<LootboxReward> LootboxSkillGenerator::GetRandomSkills(SeededRandom& random, int count,
                                                                  const LootboxWorld& world) const {
    const auto skills = world.Skills();
    std::vector<LootboxWorld::SkillCard> candidates;
    for (const auto& skill : skills)
        if (!skill.isMaxLevel) candidates.push_back(skill);
    std::vector<LootboxReward> picks;
    for (int i = 0; i < count && !skills.empty(); ++i) {
        // When every skill is at its top level the full list is used instead, so Next is not asked
        // for an index into an empty list.
        if (candidates.empty()) candidates = skills;
        // The count stays 0 here; Generate fills it in.
        picks.push_back({candidates[random.Next(0, static_cast<int>(candidates.size()))].archetype, 0});
    }
    return picks;
}

std::vector<LootboxReward> LootboxSkillGenerator::Generate(SeededRandom& random, const LootboxWorld& world) const {
    const int total = RollCount(countChances, Draw(random), false, 1);
    const std::vector<float> weights = GetWeights(random);
    std::vector<LootboxReward> entries = GetRandomSkills(random, static_cast<int>(weights.size()), world);
    int remaining = total;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 == entries.size()) {
            // The last entry takes the remainder instead of its weight, which absorbs both the
            // rounding and the part of the whole that GetWeights left uncut.
            entries[i].count = std::max(1, remaining);
        } else {
            // The weight applies to what is still left, not to the total. With 10 cards and
            // weights 0.4, 0.3 and 0.1, the first entry gets 4, the second 2 of the remaining 6,
            // and the last the other 4.
            const int b = std::max(1, RoundToEven(weights[i] * remaining));
            entries[i].count = b;
            remaining -= b;
        }
    }
    return entries;
}

PossibleLoot LootboxSkillGenerator::GetPossibleRewards(const LootboxWorld&) const {
    return {archetype, SmallestCount(countChances), LargestCount(countChances)};
}

void LootboxSkillGenerator::SetupConfig(const LootboxConfig& config) {
    if (!config.skillsConfig) return;
    differrentCountChances = config.skillsConfig->differrentCountChances.value_or(CountTable{});
    countChances = config.skillsConfig->countChances.value_or(CountTable{});
}

void LootboxSkillGenerator::GetConfig(LootboxConfig& config) const {
    config.skillsConfig = {differrentCountChances, countChances};
}

// The roll of a whole lootbox.

LootboxItemsGenerator::LootboxItemsGenerator(const LootboxItemsGenerator& other) { *this = other; }

LootboxItemsGenerator& LootboxItemsGenerator::operator=(const LootboxItemsGenerator& other) {
    if (this == &other) return *this;
    // The lists own their generators through unique_ptr, so a copy has to clone each one.
    // Configuring the copy then leaves the source's settings alone. The lists must hold no null
    // entries.
    const auto clone = [](const auto& list) {
        std::vector<std::unique_ptr<LootboxDropGenerator>> copies;
        copies.reserve(list.size());
        for (const auto& generator : list) copies.push_back(generator->Clone());
        return copies;
    };
    alwaysGenerators = clone(other.alwaysGenerators);
    generators = clone(other.generators);
    countChances = other.countChances;
    return *this;
}

std::vector<LootboxReward> LootboxItemsGenerator::Generate(int seed, const LootboxWorld& world) const {
    SeededRandom random(seed);
    const int count = RollCount(countChances, Draw(random), true, 0);
    std::vector<const LootboxDropGenerator*> regular;
    for (const auto& generator : generators)
        if (generator->WillGenerate(world)) regular.push_back(generator.get());
    std::vector<LootboxReward> rewards;
    const auto append = [&](const LootboxDropGenerator& generator) {
        for (const LootboxReward& reward : generator.Generate(random, world)) rewards.push_back(reward);
    };
    for (const auto& generator : alwaysGenerators)
        if (generator->WillGenerate(world)) append(*generator);
    for (int i = 0; i < count && !regular.empty(); ++i) {
        // An erased entry can't be drawn again, and the loop ends early when the list runs out: a
        // count of 5 with 3 willing generators makes 3 draws.
        const int k = random.Next(0, static_cast<int>(regular.size()));
        append(*regular[k]);
        regular.erase(regular.begin() + k);
    }
    return rewards;
}

std::vector<PossibleLoot> LootboxItemsGenerator::GetPossibleLoot(const LootboxWorld& world) const {
    std::vector<PossibleLoot> lines;
    for (const auto& generator : alwaysGenerators) {
        if (!generator->WillGenerate(world)) continue;
        lines.push_back(generator->GetPossibleRewards(world));
        lines.back().isGuaranteed = true;
    }
    for (const auto& generator : generators)
        if (generator->WillGenerate(world)) lines.push_back(generator->GetPossibleRewards(world));
    return lines;
}

// The pointers are not owned and hold only while the two lists keep their generators. They are not
// const, because LootboxConfigSetupper writes settings through them.
std::vector<LootboxDropGenerator*> LootboxItemsGenerator::All() const {
    std::vector<LootboxDropGenerator*> all;
    for (const auto& generator : alwaysGenerators) all.push_back(generator.get());
    for (const auto& generator : generators) all.push_back(generator.get());
    return all;
}
