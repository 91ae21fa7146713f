// What a lootbox can hold. Each generator gives one kind of reward (money, gems, keys, element
// progress, perk cards, skill cards), decides by itself whether it can give anything now, and draws
// from the opening's one seeded generator, so the same seed on the same save rolls the same contents.
// The generators read the player's progress through LootboxWorld, which the scene fills in.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "game/rewards/lootboxes/lootbox_config.h"

class InventoryItemArchetype;

struct LootboxReward {
    const InventoryItemArchetype* archetype = nullptr;
    int count = 0;
};

// One line of the slot popup's list of what the lootbox can hold.
struct PossibleLoot {
    const InventoryItemArchetype* archetype = nullptr;
    int min = 0;
    int max = 0;
    bool isGuaranteed = false;  // from an always-generator
};

class LootboxWorld {
public:
    struct Element {
        const InventoryItemArchetype* progressArchetype = nullptr;
        float progressPerLevel = 0;
    };
    struct Weighted {
        const InventoryItemArchetype* archetype = nullptr;
        float weight = 0;
    };
    struct SkillCard {
        const InventoryItemArchetype* archetype = nullptr;
        bool isMaxLevel = false;
    };

    virtual ~LootboxWorld() = default;
    virtual int CurrentLevelIndex() const = 0;
    // The cost of the next health upgrade plus that of the next attack upgrade.
    virtual float NextUpgradesCost() const = 0;
    virtual bool KeysWillGenerate() const = 0;
    virtual bool PerksWillGenerate() const = 0;
    virtual bool SkillsWillGenerate() const = 0;
    // The first element not yet unlocked; none once all are.
    virtual std::optional<Element> NextElement() const = 0;
    virtual std::vector<Weighted> PerkWeights() const = 0;
    // The skills that lootboxes deal cards of, with their card archetypes.
    virtual std::vector<SkillCard> Skills() const = 0;
};

class LootboxDropGenerator {
public:
    virtual ~LootboxDropGenerator() = default;
    virtual std::unique_ptr<LootboxDropGenerator> Clone() const = 0;
    virtual bool WillGenerate(const LootboxWorld& world) const = 0;
    virtual std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const = 0;
    virtual PossibleLoot GetPossibleRewards(const LootboxWorld& world) const = 0;
    // Takes its own block of the configuration, when that is there.
    virtual void SetupConfig(const LootboxConfig& config) = 0;
    virtual void GetConfig(LootboxConfig& config) const = 0;

    const InventoryItemArchetype* archetype = nullptr;
};

template <class Self>
class LootboxGeneratorOf : public LootboxDropGenerator {
public:
    std::unique_ptr<LootboxDropGenerator> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

class LootboxMoneyGenerator : public LootboxGeneratorOf<LootboxMoneyGenerator> {
public:
    float factorMin = 1;
    float factorMax = 1.5f;

    bool WillGenerate(const LootboxWorld&) const override { return true; }
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

class LootboxGemsGenerator : public LootboxGeneratorOf<LootboxGemsGenerator> {
public:
    Curve gemsCountCurve;  // over a draw of 0 to 1
    int minLevelForGenerate = 0;
    float factor = 1;

    int Min() const;
    int Max() const;
    bool WillGenerate(const LootboxWorld& world) const override;
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

class LootboxKeyGenerator : public LootboxGeneratorOf<LootboxKeyGenerator> {
public:
    int countMin = 1;
    int countMax = 2;

    bool WillGenerate(const LootboxWorld& world) const override { return world.KeysWillGenerate(); }
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

class LootboxElementGenerator : public LootboxGeneratorOf<LootboxElementGenerator> {
public:
    float multiplier = 1;

    std::optional<LootboxReward> GetReward(const LootboxWorld& world) const;
    bool WillGenerate(const LootboxWorld& world) const override { return world.NextElement().has_value(); }
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

class LootboxPerkGenerator : public LootboxGeneratorOf<LootboxPerkGenerator> {
public:
    CountTable countChances;

    bool WillGenerate(const LootboxWorld& world) const override { return world.PerksWillGenerate(); }
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

class LootboxSkillGenerator : public LootboxGeneratorOf<LootboxSkillGenerator> {
public:
    CountTable differrentCountChances;
    CountTable countChances;

    // How the cards are shared among the different skills; drawn from the general random source.
    std::vector<float> GetWeights(SeededRandom& random) const;
    std::vector<LootboxReward> GetRandomSkills(SeededRandom& random, int count, const LootboxWorld& world) const;
    bool WillGenerate(const LootboxWorld& world) const override;
    std::vector<LootboxReward> Generate(SeededRandom& random, const LootboxWorld& world) const override;
    PossibleLoot GetPossibleRewards(const LootboxWorld& world) const override;
    void SetupConfig(const LootboxConfig& config) override;
    void GetConfig(LootboxConfig& config) const override;
};

// Rolls a lootbox: a count of draws, every willing always-generator, then that many different
// regular generators.
class LootboxItemsGenerator {
public:
    LootboxItemsGenerator() = default;
    LootboxItemsGenerator(const LootboxItemsGenerator& other);
    LootboxItemsGenerator& operator=(const LootboxItemsGenerator& other);
    LootboxItemsGenerator(LootboxItemsGenerator&&) = default;
    LootboxItemsGenerator& operator=(LootboxItemsGenerator&&) = default;

    std::vector<std::unique_ptr<LootboxDropGenerator>> alwaysGenerators;
    std::vector<std::unique_ptr<LootboxDropGenerator>> generators;
    CountTable countChances;  // how many regular generators to draw

    std::vector<LootboxReward> Generate(int seed, const LootboxWorld& world) const;
    std::vector<PossibleLoot> GetPossibleLoot(const LootboxWorld& world) const;
    // Every generator of both lists, always-generators first.
    std::vector<LootboxDropGenerator*> All() const;
};

// Amounts taken to the nearest integer go to the even neighbour from exactly halfway. An amount beyond what
// an int holds stops at its end instead of wrapping round.
int RoundToEven(double value);
