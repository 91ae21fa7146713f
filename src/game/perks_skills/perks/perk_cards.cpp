#include "game/perks_skills/perks/perk_cards.h"

#include <algorithm>
#include <string>

#include "engine/base/data.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/behaviours/perk_stat_behaviour.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

namespace {

Template<PlayerPerkBehaviour> StatPerkTemplate(const std::string& name, PerkStatBehaviour::Stat stat,
                                               const PerkLevels<float>& values, const PerkLevels<float>& ratings) {
    return {name, [=](GameObject& root) {
                auto& perk = root.Add<PerkStatBehaviour>();
                perk.stat = stat;
                perk.levels = values;
                perk.LevelsBattleRatings = ratings;
            }};
}

// Each level's shape must hold the one before, so a merge always has room where the two pieces were.
void CheckShapes(const DataNode& node, const PerkLevels<std::vector<IVec2>>& shapes) {
    for (size_t level = 0; level < shapes.size(); ++level) {
        const auto& cells = shapes[level];
        node.Check(std::ranges::find(cells, IVec2(0)) != cells.end(), "every shape holds its main cell [0, 0]");
        for (size_t i = 0; i < cells.size(); ++i)
            node.Check(std::find(cells.begin() + static_cast<long>(i) + 1, cells.end(), cells[i]) == cells.end(),
                       "a shape lists each cell once");
        if (level == 0) continue;
        for (const IVec2 cell : shapes[level - 1])
            node.Check(std::ranges::find(cells, cell) != cells.end(),
                       "each level's shape must cover the level before it");
    }
}

void ReadPerk(const DataNode& node, ItemsDatabase& database, const InventoryItemArchetype* abstractPerk) {
    std::string stem, title, description, icon;
    int firstId = 0;
    PerkStatBehaviour::Stat stat{};
    PerkLevels<float> values{}, ratings{1, 2, 3, 4};
    PerkLevels<std::vector<IVec2>> shapes;
    Color color;
    bool canBeOnEnemy = true;
    float dropChance = 1;
    node.Require("stem", stem);
    node.Require("id", firstId);
    node.Require("kind", stat);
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
    if (!std::ranges::is_sorted(ratings)) node["ratings"].Fail("a higher level never rates lower");
    try {
        (void)PerkStatBehaviour::GetDescription(stat, description, values[0]);
    } catch (const std::exception&) {
        node["description"].Fail("the text takes the level's number as {0}");
    }
    if (stat == PerkStatBehaviour::Stat::Bodybuilder)
        node["values"].Check(std::ranges::all_of(values, [](float v) { return v > 0; }), "a boost is above 0");

    const auto perkTemplate = StatPerkTemplate(stem, stat, values, ratings);
    for (int level = 1; level <= kPerkLevels; ++level) {
        InventoryItemArchetype card;
        card.name = stem + std::to_string(level);
        card.archetypeId = firstId + level - 1;
        card.parentArchetypes = {abstractPerk};
        card.stackType = InventoryItemArchetype::StackType::SINGLE;
        ReadValue(node["icon"], card.uiIcon);

        auto& perk = card.AddBehaviour<PerkItemBehaviour>();
        perk.playerPerkBehaviourPrefab = perkTemplate;
        perk.level = level;
        perk.perkName = title;
        perk.perkDescription = PerkStatBehaviour::GetDescription(stat, description, values[level - 1]);
        perk.shape = ShapeObject(shapes[level - 1], ShapeObject::IconAlignments::Center);
        perk.canBeOnEnemy = canBeOnEnemy;
        perk.battleRatings = ratings;

        auto& cardData = card.AddBehaviour<ItemCardData>();
        cardData.itemName = perk.PerkName();
        cardData.iconType = CardIconType::Full;
        cardData.cardIcon = card.uiIcon;
        cardData.cardColor = color;
        cardData.CardBackgroundColor = color;
        card.AddBehaviour<ItemDropChance>().dropChance = dropChance;
        try {
            database.Add(std::move(card));
        } catch (const DataError& error) {
            node.Fail(error.what());
        }
    }
}

}  // namespace

void LoadPerkCards(ItemsDatabase& database, std::string_view assetPath) {
    const InventoryItemArchetype* abstractPerk = database.Named(kPerkAbstractArchetype);
    ReadData(assetPath, [&](const DataNode& root) {
        for (const DataNode& node : root["perks"].Items()) ReadPerk(node, database, abstractPerk);
    });
}
