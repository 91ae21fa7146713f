/*
 * Checks how lootbox contents are rolled, with no running game: a hand-set world answers the
 * questions about the player's progress, and seeded random numbers make the draws repeatable. It
 * goes from the count tables to the single generators, then to the box that joins them, where the
 * guaranteed generators come first and a count table decides how many of the others are drawn. The
 * world is passed into every call, so a field changed between two calls counts from the next one.
 * The archetype pointers are made-up addresses, so nothing rolled here may be dereferenced.
 */
#include <gtest/gtest.h>

#include "game/rewards/lootboxes/lootbox_generators.h"

namespace {

// A player whose progress the test sets by hand.
struct FakeWorld : LootboxWorld {
    int level = 0;
    float upgradesCost = 220;
    bool keys = true, perks = true, skills = true;
    // Empty means that there is no element to deal, and the element generator then declines.
    std::optional<Element> element;
    std::vector<Weighted> perkWeights;
    std::vector<SkillCard> skillCards;

    int CurrentLevelIndex() const override { return level; }
    float NextUpgradesCost() const override { return upgradesCost; }
    bool KeysWillGenerate() const override { return keys; }
    bool PerksWillGenerate() const override { return perks; }
    bool SkillsWillGenerate() const override { return skills; }
    std::optional<Element> NextElement() const override { return element; }
    std::vector<Weighted> PerkWeights() const override { return perkWeights; }
    std::vector<SkillCard> Skills() const override { return skillCards; }
};

// Archetypes are only compared here, never read.
const auto* const kMoney = reinterpret_cast<const InventoryItemArchetype*>(0x10);
const auto* const kGems = reinterpret_cast<const InventoryItemArchetype*>(0x20);
const auto* const kKeys = reinterpret_cast<const InventoryItemArchetype*>(0x30);
const auto* const kPerkA = reinterpret_cast<const InventoryItemArchetype*>(0x40);
const auto* const kPerkB = reinterpret_cast<const InventoryItemArchetype*>(0x50);

TEST(LootboxCountTables, TheDrawCountTakesEqualityAndTheCardTablesDefaultToOne) {
    // Entries are a count and the upper bound of its rolls, not a weight of its own. The first
    // entry that covers the roll wins: 0.3 is within 0.5 and gives 2, 0.7 passes 0.5 but is within
    // 0.9 and gives 1, and 0.95 passes both and gives the fallback.
    const CountTable table{{2, 0.5f}, {1, 0.9f}};
    struct Case {
        float roll;
        // Whether a roll equal to an entry's chance still belongs to that entry.
        bool orEqual;
        int fallback, expect;
    };
    const Case cases[] = {
        {0.3f, true, 0, 2},   {0.7f, true, 0, 1},  {0.95f, true, 0, 0},
        {0.5f, true, 0, 2},   {0.5f, false, 1, 1},  // strictly above: the 0.5 entry does not count
        {0.95f, false, 1, 1},                       // above every entry, a card table still yields one
    };
    for (const Case& c : cases) EXPECT_EQ(RollCount(table, c.roll, c.orEqual, c.fallback), c.expect) << c.roll;
    // Sorting is stable and by chance only.
    const CountTable unsorted{{5, 0.9f}, {3, 0.2f}, {4, 0.2f}};
    // The order of equal chances matters because the first covering entry wins: with 3 ahead of 4
    // at 0.2, a low roll gives 3. The entry for 5, at 0.9, moves from first to last.
    const CountTable sorted = SortedByChance(unsorted);
    EXPECT_EQ(sorted[0].count, 3);
    EXPECT_EQ(sorted[1].count, 4);
    EXPECT_EQ(sorted[2].count, 5);
}

TEST(LootboxGenerators, EachKindYieldsItsAmount) {
    FakeWorld world;
    SeededRandom random(7);

    LootboxMoneyGenerator money;
    money.archetype = kMoney;
    world.upgradesCost = 220;  // next health 100 + next attack 120
    // The range starts at the cost of the next upgrades and ends at one and a half times that: 220
    // * 1.5 = 330. Both ends are allowed as a payout.
    const PossibleLoot moneyLine = money.GetPossibleRewards(world);
    EXPECT_EQ(moneyLine.min, 220);
    EXPECT_EQ(moneyLine.max, 330);
    const int paid = money.Generate(random, world)[0].count;
    EXPECT_GE(paid, 220);
    EXPECT_LE(paid, 330);

    LootboxGemsGenerator gems;
    gems.archetype = kGems;
    // A flat curve gives 0.2 gems wherever the draw lands, so the count of 1 can come only from
    // the lower limit.
    gems.gemsCountCurve = Curve::Linear({{0, 0.2f}, {1, 0.2f}});
    EXPECT_EQ(gems.Generate(random, world)[0].count, 1) << "never 0 gems";
    // The minimum level is inclusive: level 0 is refused and level 3 itself passes.
    gems.minLevelForGenerate = 3;
    EXPECT_FALSE(gems.WillGenerate(world));
    world.level = 3;
    EXPECT_TRUE(gems.WillGenerate(world));

    LootboxKeyGenerator keys;
    keys.archetype = kKeys;
    // The range without a config is 1 to 2, and repeated draws give a value outside it a chance to
    // show.
    for (int i = 0; i < 50; ++i) {
        const int count = keys.Generate(random, world)[0].count;
        EXPECT_TRUE(count == 1 || count == 2) << count;
    }
    // A remote range given upside down yields its minimum instead of breaking the draw.
    keys.SetupConfig(LootboxConfig{.keysConfig = LootboxKeyConfig{4, 2}});
    EXPECT_EQ(keys.Generate(random, world)[0].count, 4);

    LootboxElementGenerator element;
    EXPECT_FALSE(element.WillGenerate(world));
    world.element = LootboxWorld::Element{kPerkA, 0.5f};
    // The count holds the element's fraction in hundredths, so 0.5 comes out as 50. The archetype
    // comes from the world, as none is set on this generator.
    EXPECT_EQ(element.Generate(random, world)[0].count, 50);
    EXPECT_EQ(element.Generate(random, world)[0].archetype, kPerkA);
}

TEST(LootboxGenerators, PerkCardsFollowTheirWeightsAndSkillsSkipThoseAtTheTop) {
    FakeWorld world;
    // A weight of 0 keeps kPerkA out of the draw. The table's chance of 1 covers the roll, so
    // three cards are dealt, and they come back as three entries although all are kPerkB.
    world.perkWeights = {{kPerkA, 0}, {kPerkB, 1}};
    LootboxPerkGenerator perks;
    perks.countChances = {{3, 1}};
    SeededRandom random(1);
    const auto cards = perks.Generate(random, world);
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) EXPECT_EQ(card.archetype, kPerkB);

    LootboxSkillGenerator skills;
    skills.countChances = {{10, 1}};
    // With both skills at their top level there is nothing left to deal, so the generator declines
    // until one of them can still grow.
    world.skillCards = {{kPerkA, true}, {kPerkB, true}};
    EXPECT_FALSE(skills.WillGenerate(world));
    world.skillCards[1].isMaxLevel = false;
    ASSERT_TRUE(skills.WillGenerate(world));
    // Asks for three different skills while only kPerkB is below the top, so the generator has to
    // cope with fewer candidates than wanted. The seeds vary how the ten cards are split.
    skills.differrentCountChances = {{3, 1}};
    for (int seed = 0; seed < 20; ++seed) {
        SeededRandom draw(seed);
        const auto entries = skills.Generate(draw, world);
        int total = 0;
        for (const auto& entry : entries) {
            EXPECT_EQ(entry.archetype, kPerkB);
            EXPECT_GE(entry.count, 1);
            total += entry.count;
        }
        EXPECT_GE(total, 10) << "every entry gets at least one card; the rest goes to the last";
    }
}

class LootboxRoll : public testing::Test {
protected:
    // Money is guaranteed; gems and keys compete for the draws. The table gives one draw for rolls
    // up to 0.5 and two above that, so a roll holds two or three rewards. The tests below rely on
    // the order in which the generators are added.
    LootboxRoll() {
        auto money = std::make_unique<LootboxMoneyGenerator>();
        money->archetype = kMoney;
        box.alwaysGenerators.push_back(std::move(money));
        auto gems = std::make_unique<LootboxGemsGenerator>();
        gems->archetype = kGems;
        gems->gemsCountCurve = Curve::Linear({{0, 1}, {1, 20}});
        box.generators.push_back(std::move(gems));
        auto keys = std::make_unique<LootboxKeyGenerator>();
        keys->archetype = kKeys;
        box.generators.push_back(std::move(keys));
        box.countChances = {{1, 0.5f}, {2, 1}};
    }

    // Reduces rewards to archetype and count, in order, so that two rolls can be compared with ==.
    static std::vector<std::pair<const void*, int>> Flat(const std::vector<LootboxReward>& rewards) {
        std::vector<std::pair<const void*, int>> flat;
        for (const auto& reward : rewards) flat.emplace_back(reward.archetype, reward.count);
        return flat;
    }

    FakeWorld world;
    LootboxItemsGenerator box;
};

TEST_F(LootboxRoll, TheSameSeedRollsTheSameContentsAndCopiesRollAlike) {
    for (int seed : {0, 17, 9999}) {
        const auto first = box.Generate(seed, world);
        EXPECT_EQ(Flat(first), Flat(box.Generate(seed, world)));
        // The generators were added as unique_ptr, so a copy needs objects of its own. Equal rolls
        // show that their settings, such as the gems curve, came along.
        const LootboxItemsGenerator copy = box;
        EXPECT_EQ(Flat(first), Flat(copy.Generate(seed, world)));
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first[0].archetype, kMoney) << "always-generators come first";
    }
    // More draws than willing generators: each is drawn once.
    box.countChances = {{5, 1}};
    // Five draws meet two generators, so the box gives money, gems and keys: 1 + 2 = 3. With keys
    // unwilling it is 1 + 1 = 2.
    EXPECT_EQ(box.Generate(3, world).size(), 3u);
    world.keys = false;
    EXPECT_EQ(box.Generate(3, world).size(), 2u);
    // No table: only the always-generators.
    box.countChances.clear();
    EXPECT_EQ(box.Generate(3, world).size(), 1u);
}

TEST_F(LootboxRoll, AnUnwillingAlwaysGeneratorTakesNoDraw) {
    const auto before = Flat(box.Generate(42, world));
    auto unwilling = std::make_unique<LootboxGemsGenerator>();
    unwilling->minLevelForGenerate = 99;
    // Placed first, where a random number spent on it would shift every later draw for the same
    // seed and change the contents.
    box.alwaysGenerators.insert(box.alwaysGenerators.begin(), std::move(unwilling));
    EXPECT_EQ(Flat(box.Generate(42, world)), before);

    const auto lines = box.GetPossibleLoot(world);
    // The box now has four generators but lists three lines: the one that needs level 99 is left
    // out, and money, gems and keys remain in that order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].isGuaranteed);
    EXPECT_FALSE(lines[1].isGuaranteed);
    EXPECT_EQ(lines[1].min, 1);
    EXPECT_EQ(lines[1].max, 20);
}

}  // namespace
