/*
 * Turns the perks data into inventory cards, one for each level of each perk, and adds them to the
 * items database. An entry's numbers and shapes are read and checked first; its kind then picks a
 * behaviour template and a function that writes the card's text. Kinds are looked up among the
 * event perks and then among the plain stats, which share PerkStatBehaviour. A value that breaks a
 * rule is reported on the data node it came from while the data loads, not when the perk is used.
 */
#include "game/perks_skills/perks/perk_cards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/data.h"
#include "engine/particles/effects.h"
#include "game/core/utilities/particle_intensity_control.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/behaviours/event_perks.h"
#include "game/perks_skills/perks/behaviours/perk_stat_behaviour.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

namespace {

enum class EventKind {
    vampir,
    healthAura,
    battleThirst,
    berserk,
    damageMultiplier,
    ninja,
    magicShield,
    damageChancer,
    greedyDwarf,
    masterCrafter,
    scientist,
};
// The names stand in the order of the enumerators and are what `kind` may say in the data. A new
// event perk needs an entry in both lists and a case in ReadEventKind.
constexpr auto EnumNames(EventKind) {
    return std::array{"vampir",      "healthAura",    "battleThirst", "berserk",       "damageMultiplier", "ninja",
                      "magicShield", "damageChancer", "greedyDwarf",  "masterCrafter", "scientist"};
}

// What one perk's data makes: the template shared by its four cards, and each card's text.
struct PerkKind {
    Template<PlayerPerkBehaviour> perkTemplate;
    // Takes an index from 0, one less than the card's level. The functions stored here hold the
    // data node by reference, so they may be called only while the data is being read.
    std::function<std::string(int level)> describe;
};

// Rounds rather than truncates, so that 0.07 reads 7 even if the float product falls just short of
// it.
long Percent(float value) { return std::lround(value * 100); }

// Both numbers go to each text, even for a perk that has only one to show, because fmt ignores an
// argument that the text doesn't use. A text that asks for {2} or has a broken brace throws, and
// the error is reported on the perk's description.
std::string Fill(const DataNode& node, const std::string& format, long first, std::string_view second = {}) {
    try {
        return fmt::format(fmt::runtime(format), first, second);
    } catch (const fmt::format_error&) {
        node["description"].Fail("the text takes the level's numbers as {0} and {1}");
    }
}

// The name of an effect file that the perk plays; checked here, so that a typo fails at start.
std::string ReadEffect(const DataNode& node, const char* member) {
    std::string name;
    node.Require(member, name);
    try {
        // The effect isn't kept: the call is made for the exception it throws on a bad name.
        Effect::Get(name);
    } catch (const std::exception& error) {
        node[member].Fail(error.what());
    }
    return name;
}

// A boost's glow: nothing without a boost, and the effect as drawn at the cap.
Template<ParticleIntensityControl> IntensityEffect(const std::string& name) {
    return {name, [effect = &Effect::Get(name)](GameObject& root) {
                auto& system = root.Add<ParticleSystem>(*effect);
                auto& control = root.Add<ParticleIntensityControl>();
                // The effect needs at least one emitter, and only the first sets the range. With a
                // rate of 20 and a size of 0.4 at its midpoint, the glow goes from rate 0 and size
                // 0.2 up to rate 20 and size 0.4.
                const Emitter& first = effect->emitters.front();
                control.pSystem = &system;
                control.settingsMax = {first.rate, first.perMetre, first.size.At(0.5f)};
                control.settingsMin = {0, 0, first.size.At(0.5f) * 0.5f};
            }};
}

// An effect under the perk that waits, hidden, to be played.
ParticleSystem* HiddenEffect(GameObject& perk, const std::string& name) {
    ParticleSystem* effect = AttachEffect(name, &perk, Vec3(0), false);
    effect->object->SetActive(false);
    return effect;
}

// The lambda copies the levels, the ratings and `tune`, since perks are made from the template
// after the data has been read. `tune` runs on each new perk once its levels and ratings are set,
// and it is where a kind fills in its own fields.
template <class Perk, class Value>
Template<PlayerPerkBehaviour> PerkTemplate(const std::string& name, PerkLevels<Value> values,
                                           const PerkLevels<float>& ratings, std::function<void(Perk&)> tune = {}) {
    return {name, [=](GameObject& root) {
                auto& perk = root.Add<Perk>();
                perk.levels = values;
                perk.LevelsBattleRatings = ratings;
                if (tune) tune(perk);
            }};
}

PerkKind ReadEventKind(const DataNode& node, EventKind kind, const std::string& stem, const std::string& format,
                       const PerkLevels<float>& values, const PerkLevels<float>& ratings) {
    // Pairs the level's number from `values`, as x, with its number from another member, as y. If
    // the first level has 0.2 in `values` and 3 in `intervals`, its pair is (0.2, 3).
    const auto second = [&](const char* member) {
        PerkLevels<float> more{};
        node.Require(member, more);
        PerkLevels<Vec2> pairs{};
        for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {values[i], more[i]};
        return pairs;
    };
    // The text of the kinds whose `values` are fractions: 0.15 reads 15.
    const auto percent = [&node, format, values](int level) { return Fill(node, format, Percent(values[level])); };
    switch (kind) {
        case EventKind::vampir: return {PerkTemplate<PerkVampirBehaviour>(stem, values, ratings), percent};
        case EventKind::healthAura: {
            const PerkLevels<Vec2> settings = second("intervals");
            const std::string glow = ReadEffect(node, "effect");
            return {PerkTemplate<PerkHealthAuraBehaviour>(
                        stem, settings, ratings,
                        std::function<void(PerkHealthAuraBehaviour&)>([glow](PerkHealthAuraBehaviour& perk) {
                            perk.healParticle = AttachEffect(glow, perk.object, Vec3(0), false);
                        })),
                    [&node, format, settings](int level) {
                        // The interval is shown as written, without trailing zeros: 2.0 reads 2
                        // and 1.5 reads 1.5.
                        return Fill(node, format, Percent(settings[level].x), fmt::format("{:g}", settings[level].y));
                    }};
        }
        case EventKind::battleThirst:
        case EventKind::berserk: {
            const float maxBoost = node.Get("maxBoost", 1.0f);
            node.Check(maxBoost > 0, "the boost needs room to grow: maxBoost above 0");
            // The two kinds share one behaviour and the same data; only this flag tells them
            // apart.
            const bool speed = kind == EventKind::berserk;
            const Template<ParticleIntensityControl> glow = IntensityEffect(ReadEffect(node, "effect"));
            return {PerkTemplate<PerkBattleThirstBehaviour>(
                        stem, values, ratings,
                        std::function<void(PerkBattleThirstBehaviour&)>([=](PerkBattleThirstBehaviour& perk) {
                            perk.boostsSpeed = speed;
                            perk.maxBoost = maxBoost;
                            perk.effectPrefab = glow;
                        })),
                    percent};
        }
        // The data holds the whole multiplier and the text shows the gain alone, so 1.25 reads 25.
        // A value of 1 would change nothing, which is why the check asks for more.
        case EventKind::damageMultiplier: {
            DamageType type = DamageType::Fire;
            node.Require("damageType", type);
            node["values"].Check(std::ranges::all_of(values, [](float v) { return v > 1; }),
                                 "a multiplier above 1, or it would weaken");
            return {PerkTemplate<PerkDamageProcessorMultiplierBehaviour>(
                        stem, values, ratings,
                        std::function<void(PerkDamageProcessorMultiplierBehaviour&)>(
                            [type](PerkDamageProcessorMultiplierBehaviour& perk) { perk.damageType = type; })),
                    [&node, format, values](int level) { return Fill(node, format, Percent(values[level] - 1)); }};
        }
        case EventKind::ninja: {
            const PerkLevels<Vec2> settings = second("slowdowns");
            node["slowdowns"].Check(std::ranges::all_of(settings, [](Vec2 v) { return v.y < 0; }),
                                    "a slowdown takes from the time scale: below 0");
            // The text gets only the number from `values`; the slowdown isn't passed to it.
            return {PerkTemplate<PerkNinjaBehaviour>(stem, settings, ratings), percent};
        }
        case EventKind::damageChancer: {
            DamageType type = DamageType::Fire;
            node.Require("damageType", type);
            const PerkLevels<Vec2> settings = second("amounts");
            return {PerkTemplate<PerkDamageChancerBehaviour>(
                        stem, settings, ratings,
                        std::function<void(PerkDamageChancerBehaviour&)>(
                            [type](PerkDamageChancerBehaviour& perk) { perk.damageType = type; })),
                    [&node, format, settings](int level) {
                        // Both numbers are fractions here, so an amount of 0.3 reads 30.
                        return Fill(node, format, Percent(settings[level].x),
                                    std::to_string(Percent(settings[level].y)));
                    }};
        }
        case EventKind::greedyDwarf: {
            const float spawnChance = node.Get("spawnChance", 0.5f);
            PerkLevels<int> counts{};
            // The cast drops the fraction: 2.9 counts as 2, and 0.5 becomes 0, which the next
            // check turns down. The check therefore looks at the counts and not at the raw values.
            for (size_t i = 0; i < counts.size(); ++i) counts[i] = static_cast<int>(values[i]);
            node["values"].Check(std::ranges::all_of(counts, [](int n) { return n > 0; }), "whole items, one or more");
            return {PerkTemplate<PerkGreedyDwarfBehaviour>(
                        stem, counts, ratings,
                        std::function<void(PerkGreedyDwarfBehaviour&)>(
                            [spawnChance](PerkGreedyDwarfBehaviour& perk) { perk.spawnChance = spawnChance; })),
                    [&node, format, counts, spawnChance](int level) {
                        // The order differs from the other kinds: {0} is the spawn chance, the
                        // same on each level, and {1} is the level's number from `values`.
                        return Fill(node, format, Percent(spawnChance), std::to_string(counts[level]));
                    }};
        }
        case EventKind::masterCrafter:
            return {PerkTemplate<PerkMasterCrafterBehaviour>(stem, values, ratings), percent};
        case EventKind::scientist: return {PerkTemplate<PerkScientistBehaviour>(stem, values, ratings), percent};
        // The values are plain amounts and not fractions, so the text shows them rounded, without
        // the factor of 100. The two effects are attached when a perk is made, so each perk has
        // its own pair.
        case EventKind::magicShield: {
            const std::string bubble = ReadEffect(node, "effect"), burst = ReadEffect(node, "burst");
            return {PerkTemplate<PerkMagicShieldBehaviour>(
                        stem, values, ratings,
                        std::function<void(PerkMagicShieldBehaviour&)>([=](PerkMagicShieldBehaviour& perk) {
                            perk.shieldEffect = HiddenEffect(*perk.object, bubble);
                            perk.shieldExplosion = HiddenEffect(*perk.object, burst);
                        })),
                    [&node, format, values](int level) { return Fill(node, format, std::lround(values[level])); }};
        }
    }
    // Each kind returns from its case, so this is met only when an enumerator has been added
    // without one.
    node.Fail("no such perk");
}

PerkKind ReadKind(const DataNode& node, const std::string& stem, const std::string& format,
                  const PerkLevels<float>& values, const PerkLevels<float>& ratings) {
    const DataNode kind = node["kind"];
    const auto& stats = EnumNames(PerkStatBehaviour::Stat{});
    const auto& events = EnumNames(EventKind{});
    const std::string name = kind.As<std::string>();
    // The name is checked against both lists before it is converted, so an unknown one fails with
    // the message below. A name found in both would be taken as an event perk.
    if (std::ranges::find(events, name) != events.end()) {
        return ReadEventKind(node, kind.As<EventKind>(), stem, format, values, ratings);
    }
    kind.Check(std::ranges::find(stats, name) != stats.end(), "no perk does that");
    const auto stat = kind.As<PerkStatBehaviour::Stat>();
    // Bodybuilder is the one stat whose values are limited here.
    if (stat == PerkStatBehaviour::Stat::Bodybuilder)
        node["values"].Check(std::ranges::all_of(values, [](float v) { return v > 0; }), "a boost is above 0");
    return {PerkTemplate<PerkStatBehaviour>(
                stem, values, ratings,
                std::function<void(PerkStatBehaviour&)>([stat](PerkStatBehaviour& perk) { perk.stat = stat; })),
            [&node, stat, format, values](int level) {
                // The same sum as in PerkStatBehaviour::GetDescription, but through Fill, so that
                // a bad text is reported on the data. A critStrength of 0.5 reads 5. The two
                // should change together.
                return Fill(node, format, std::lround(values[level] * PerkStatBehaviour::DisplayFactor(stat)));
            }};
}

// Each level's shape must hold the one before, so a merge always has room where the two pieces were.
void CheckShapes(const DataNode& node, const PerkLevels<std::vector<IVec2>>& shapes) {
    for (size_t level = 0; level < shapes.size(); ++level) {
        const auto& cells = shapes[level];
        node.Check(std::ranges::find(cells, IVec2(0)) != cells.end(), "every shape holds its main cell [0, 0]");
        // Starting the search after cell i compares each pair once and keeps a cell from matching
        // itself.
        for (size_t i = 0; i < cells.size(); ++i)
            node.Check(std::find(cells.begin() + static_cast<long>(i) + 1, cells.end(), cells[i]) == cells.end(),
                       "a shape lists each cell once");
        // A piece is drawn as its full square, or else a block for each two cells of a row or a column.
        const ShapeObject shape(cells);
        // The counts can be compared because the cells are known to be distinct by now. Five cells
        // with a 2 by 2 block among them fail, as 4 is not 5, while the four cells alone pass.
        if (shape.square)
            node.Check(shape.square->points.size() == cells.size(),
                       "a shape with a full square in it is drawn as that square alone: make it the square, or "
                       "break the square");
        // The two ends share a row or a column, so the step moves along one axis and is sure to
        // meet `to`. From (0, 0) to (3, 0) it checks (1, 0) and (2, 0); neighbours have nothing
        // between them to check.
        for (const auto& [from, to] : shape.lines)
            for (IVec2 between = from + glm::sign(to - from); between != to; between += glm::sign(to - from))
                node.Check(std::ranges::find(cells, between) != cells.end(),
                           "a block joins two cells of a row or a column: fill the gap between them");
        if (level == 0) continue;
        // The offsets are compared as they stand, so the main cell keeps its place from level to
        // level. That matters because a merged piece is first tried on the old piece's main tile.
        for (const IVec2 cell : shapes[level - 1])
            node.Check(std::ranges::find(cells, cell) != cells.end(),
                       "each level's shape must cover the level before it");
    }
}

void ReadPerk(const DataNode& node, ItemsDatabase& database, const InventoryItemArchetype* abstractPerk) {
    std::string stem, title, description, icon;
    int firstId = 0;
    // These defaults, like those of canBeOnEnemy and dropChance below, are for members the data
    // may leave out; those taken with Require have to be there.
    PerkLevels<float> values{}, ratings{1, 2, 3, 4};
    PerkLevels<std::vector<IVec2>> shapes;
    Color color;
    bool canBeOnEnemy = true;
    float dropChance = 1;
    node.Require("stem", stem);
    node.Require("id", firstId);
    node.Require("title", title);
    node.Require("description", description);
    node.Require("values", values);
    node.Read("ratings", ratings);
    node.Require("shapes", shapes);
    node.Require("icon", icon);
    node.Require("color", color);
    node.Read("canBeOnEnemy", canBeOnEnemy);
    node.Read("dropChance", dropChance);
    CheckShapes(node["shapes"], shapes);
    // Equal neighbours pass, so 1, 2, 2, 3 is a valid table.
    if (!std::ranges::is_sorted(ratings)) node["ratings"].Fail("a higher level never rates lower");
    const PerkKind kind = ReadKind(node, stem, description, values, ratings);

    for (int level = 1; level <= kPerkLevels; ++level) {
        InventoryItemArchetype card;
        // Names and ids run on from the entry's own: the stem `ninja` with id 40 gives ninja1 with
        // 40 up to ninja4 with 43. First ids must therefore lie at least four apart to stay
        // distinct.
        card.name = stem + std::to_string(level);
        card.archetypeId = firstId + level - 1;
        card.parentArchetypes = {abstractPerk};
        card.stackType = InventoryItemArchetype::StackType::SINGLE;
        ReadValue(node["icon"], card.uiIcon);

        auto& perk = card.AddBehaviour<PerkItemBehaviour>();
        perk.playerPerkBehaviourPrefab = kind.perkTemplate;
        perk.level = level;
        perk.perkName = title;
        // `level` counts from 1 and the tables from 0, so the first card takes the text and the
        // shape at index 0.
        perk.perkDescription = kind.describe(level - 1);
        perk.shape = ShapeObject(shapes[level - 1], ShapeObject::IconAlignments::Center);
        perk.canBeOnEnemy = canBeOnEnemy;
        // The whole table goes on each card, not just the rating of its own level.
        perk.battleRatings = ratings;

        auto& cardData = card.AddBehaviour<ItemCardData>();
        cardData.itemName = perk.PerkName();
        cardData.iconType = CardIconType::Full;
        cardData.cardIcon = card.uiIcon;
        cardData.cardColor = color;
        cardData.CardBackgroundColor = color;
        card.AddBehaviour<ItemDropChance>().dropChance = dropChance;
        try {
            // The card is moved away here, so `perk` and `cardData`, which refer into it, must not
            // be used after this line. An error from the database is raised again on the node,
            // which ties it to the perk's entry.
            database.Add(std::move(card));
        } catch (const DataError& error) {
            node.Fail(error.what());
        }
    }
}

}  // namespace

void LoadPerkCards(ItemsDatabase& database, std::string_view assetPath) {
    // The abstract archetype has to be in the database before this runs. Each card keeps this
    // pointer as its parent, so the archetype must stay at the same address while cards are added
    // and for as long as they exist.
    const InventoryItemArchetype* abstractPerk = database.Named(kPerkAbstractArchetype);
    ReadData(assetPath, [&](const DataNode& root) {
        for (const DataNode& node : root["perks"].Items()) ReadPerk(node, database, abstractPerk);
    });
}
