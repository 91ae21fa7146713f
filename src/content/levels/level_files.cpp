/*
 * Reads the designer levels, upgrades, balance, world and level generation from their JSON files
 * into one LevelFiles, which Levels() hands out. The first call in a run does all the reading and
 * later calls return the same object. Each reader fills its own part and checks it at once, so a
 * fault is reported against the node that holds it. Characters, scenery and items are resolved to
 * templates and item objects on the way, so users of the result do not deal with names from these
 * files for them.
 */
#include "content/levels/level_files.h"

#include "content/characters/character_templates.h"
#include "content/levels/world_templates.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/render/models.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/fight_assets.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_object.h"
#include "game/levels/generation/level_generator_service.h"

namespace content {

// The fighter's own body carries the purse that the builder fills and the death pays out: a second one
// here would take the level's sum while the body paid the template's.
Template<> EnemyTemplate(const std::string& character) {
    // The typed template is looked up now and captured by value. Its builder runs straight on the
    // given root, so the untyped template makes the fighter itself and not a wrapper around it.
    const Template<PlayerController> fighter = CharacterTemplate(character);
    return {character, [fighter](GameObject& root) { fighter.build(root); }};
}

namespace {

// The one object kept per run. The flag tells a filled object from a fresh one.
struct Loaded {
    bool done = false;
    LevelFiles files;
};

Color ReadColor(const DataNode& node, std::string_view key) {
    Color color;
    node.Require(key, color);
    return color;
}

// An enemy of a designer level. Its character is a template name; its arms are items.
std::shared_ptr<EnemyData> ReadEnemy(const DataNode& node, std::optional<ItemList>& drop, bool& randomDrop) {
    auto enemy = std::make_shared<EnemyData>();
    std::string character;
    node.Require("character", character);
    enemy->basePrefab = EnemyTemplate(character);
    node.Require("health", enemy->health);
    node.Check(enemy->health >= 1, "health must be at least 1");
    node.Read("strength", enemy->strength);
    node.Read("weapon", enemy->weapon);
    node.Read("shield", enemy->shield);
    node.Require("money", enemy->moneyCount);
    node.Check(enemy->moneyCount >= 0, "money can't be negative");
    if (auto tactic = node.Find("tactic")) ReadValue(*tactic, enemy->enemyBehaviour);
    // Without a "drop" key the caller's optional stays empty, while an empty list in the file
    // gives a list with nothing in it. ReadStage settles what each case means.
    if (auto list = node.Find("drop")) drop = list->As<std::vector<const ItemObject*>>();
    randomDrop = node.Get("randomDrop", false);
    return enemy;
}

// The first key found decides, in the order start, enemy, chest, so a node that has both "start"
// and "enemy" is read as a start.
std::shared_ptr<LevelStageBase> ReadStage(const DataNode& node) {
    if (auto start = node.Find("start")) {
        auto stage = std::make_shared<LevelStageStart>();
        if (auto items = start->Find("items")) stage->StartItems = items->As<std::vector<const ItemObject*>>();
        stage->CanGenerateRandomItems = start->Get("random", false);
        // Exactly one of the two must hold: a list of items together with random: true fails, and
        // so does neither.
        start->Check(stage->StartItems.has_value() != stage->CanGenerateRandomItems, "give items, or random: true");
        return stage;
    }
    if (auto enemy = node.Find("enemy")) {
        std::optional<ItemList> drop;
        bool randomDrop = false;
        auto data = ReadEnemy(*enemy, drop, randomDrop);
        // A missing list becomes an empty one here, which means that the enemy drops nothing, as
        // opposed to no list at all.
        auto stage = std::make_shared<EnemyStage>(data, drop ? drop : std::optional<ItemList>(ItemList{}));
        stage->CanGenerateRandomDrop = randomDrop;
        // Random drops win over a list in the same node. With "drop" and randomDrop: true the list
        // is discarded and the stage is left without one, marked as open to a random drop.
        if (randomDrop) stage->Drop = std::nullopt;
        return stage;
    }
    // Only the presence of the key counts; its value is not read.
    if (node.Find("chest")) return std::make_shared<ChestStage>();
    node.Fail("a stage is start, enemy or chest");
}

// The start items of the tutorials' levels must lead to a weapon by the way the tutorial shows.
void CheckTutorialStart(const DataNode& node, const PredefinedLevel& level, int index) {
    // Reads the first stage, so the caller must have checked that there is one. The cast gives
    // null for any other kind of stage, which the next check reports.
    const auto* start = dynamic_cast<const LevelStageStart*>(level.Stages.front().get());
    node.Check(start != nullptr, "a level begins with its start stage");
    // The index counts from 0 in file order, so the first, second and fourth levels have item
    // rules. Moving a level in the file changes which rule it must meet.
    if (index != 0 && index != 1 && index != 3) return;
    node.Check(start->StartItems && start->StartItems->size() >= 2, "this tutorial's level needs two start items");
    const ItemList& items = *start->StartItems;
    const ItemCatalog& catalog = ItemCatalog::Get();
    // True when some recipe turns the pair into an item that can be equipped; a recipe without a
    // result is passed over.
    auto makes = [&](const ItemObject* a, const ItemObject* b) {
        for (const ReceiptObject& recipe : catalog.receipts)
            if (recipe.IsResultFrom(a, b) && recipe.result && recipe.result->equipable) return true;
        return false;
    };
    if (index == 0) node.Check(makes(items[0], items[1]), "the first two start items must make a weapon");
    if (index == 1) node.Check(makes(items[0], items[1]), "the first two start items must merge");
    if (index == 3) {
        const ItemObject* other = nullptr;
        // Finds the first item that differs from items[0] and keeps it. For stick, stick, stone it
        // is the stone, so the rule tests stick with stone. If all the items are the same it stays
        // null and the check fails.
        for (const ItemObject* item : items)
            if (item != items[0]) other = other ? other : item;
        node.Check(other && makes(items[0], other), "the first item and the next different one must make a weapon");
    }
}

void ReadPredefined(const DataNode& root, LevelFiles& files) {
    int index = 0;
    for (const DataNode& node : root["levels"].Items()) {
        // The reference stays good for this pass, since the next level is added only after this
        // one is finished.
        PredefinedLevel& level = files.predefined.emplace_back();
        node.Require("name", level.name);
        node.Read("canProvideFatality", level.CanProvideFatality);
        for (const DataNode& stage : node["stages"].Items()) level.Stages.push_back(ReadStage(stage));
        // Has to come before CheckTutorialStart, which takes the front of the list.
        node.Check(!level.Stages.empty(), "a level needs stages");
        CheckTutorialStart(node, level, index++);
    }
    root.Check(files.predefined.size() <= 5, "more than five levels would replace the first boss");
    root.Require("completionRun", files.completionRun);
    root.Check(files.completionRun >= 1, "the hero must run on over the last coins");
}

void ReadBalance(const DataNode& root, LevelFiles& files) {
    const DataNode balance = root["balance"];
    BalanceService::BalanceData& data = files.balance;
    balance.Require("UpgradeEnemyLevelIndex", data.UpgradeEnemyLevelIndex);
    balance.Require("EnemyHealthLevelOffset", data.EnemyHealthLevelOffset);
    balance.Require("EnemyAttackLevelOffset", data.EnemyAttackLevelOffset);
    for (const DataNode& item : balance["Offsets"].Items())
        data.Offsets.push_back({item["Index"].As<int>(), item["difficultyOffset"].As<float>()});
    balance.Require("IncreaseDifficultyFromLevel", data.IncreaseDifficultyFromLevel);
    balance.Require("IncreaseDifficultyEveryX", data.IncreaseDifficultyEveryX);
    balance.Require("DifficultyIncreaseFactor", data.DifficultyIncreaseFactor);
    balance.Require("MaxIncreaseFactor", data.MaxIncreaseFactor);
    balance.Check(data.UpgradeEnemyLevelIndex >= 1 && data.IncreaseDifficultyEveryX >= 1, "intervals are at least 1");
    // The boss offsets sit beside "balance" in the file, not inside it, and go to LevelFiles
    // itself instead of the balance data.
    root["bossOffsets"].Require("health", files.bossHealthOffset);
    root["bossOffsets"].Require("attack", files.bossAttackOffset);
}

// Reads one stretch of scenery with its light. An ordinary location also names its enemy and its
// boss; the bonus location skips that part and leaves those members of the preset as they were.
BackgroundPreset ReadLocation(const DataNode& node, LevelFiles& files, bool isBonus) {
    BackgroundPreset preset;
    node.Require("name", preset.name);
    node.Require("icon", preset.icon);
    if (!isBonus) {
        std::string enemy;
        node.Require("enemy", enemy);
        preset.enemiesPrefabOverride = EnemyTemplate(enemy);
        const DataNode boss = node["boss"];
        // Each ordinary location adds one boss, so the bosses stand in the order of the locations.
        BossTemplateObject& object = files.bosses.emplace_back();
        boss.Require("id", object.id);
        std::string character;
        boss.Require("character", character);
        object.bossTempate.prefab = EnemyTemplate(character);
        boss.Require("weapon", object.bossTempate.weapon);
        boss.Read("shield", object.bossTempate.shield);
        boss.Require("health", object.bossTempate.healthMultiplier);
        boss.Require("damage", object.bossTempate.damageOverride);
        boss.Check(object.bossTempate.healthMultiplier > 0, "health is a multiplier above 0");
        // The preset keeps the address of an element of files.bosses while later locations still
        // add to it. That container therefore has to keep its elements in place as it grows.
        preset.bossTemplateObject = &object;
    }
    for (const DataNode& piece : node["pieces"].Items()) {
        std::string model;
        float size = 0;
        piece.Require("model", model);
        piece.Require("size", size);
        // Asked here so that a misspelt model is reported with its scenery piece when the files
        // are loaded, not when the piece is first built.
        piece.Check(Models::Has(model), "no such model");
        piece.Check(size > 0, "size must be above 0");
        preset.items.push_back(SceneryTemplate(model, size));
    }
    node.Check(preset.items.size() >= 5, "a location needs at least five scenery pieces");
    preset.cameraBackgroundColor = ReadColor(node, "sky");
    preset.fogColor = ReadColor(node, "fog");
    preset.shade = ReadColor(node, "shade");
    const DataNode light = node["light"];
    light.Require("rotation", preset.mainLightRotation);
    light.Require("intensity", preset.mainLightIntensity);
    preset.mainLightColor = ReadColor(light, "color");
    node.Read("night", preset.moonLight);
    node.Read("cars", preset.carsEnabled);
    return preset;
}

void ReadWorld(const DataNode& root, LevelFiles& files) {
    root.Require("changeEveryLevel", files.changeEveryLevel);
    for (const DataNode& lane : root["lanes"].Items())
        files.lanes.push_back({lane["x"].As<float>(), lane["speed"].As<float>()});
    root.Check(files.lanes.size() >= 2, "traffic needs two lanes");
    for (const DataNode& node : root["locations"].Items()) files.locations.push_back(ReadLocation(node, files, false));
    root.Check(files.locations.size() >= 2, "the road needs at least two locations");
    bool night = false;
    // Looks at the ordinary locations only. The bonus location is read afterwards, so a night
    // there does not satisfy the check.
    for (const BackgroundPreset& preset : files.locations) night = night || preset.moonLight;
    root.Check(night, "one location is at night");
    // Read by the same function but kept apart from the list, so it does not count towards the two
    // locations required above.
    files.bonusLocation = ReadLocation(root["bonus"], files, true);
    for (const DataNode& vehicle : root["vehicles"].Items()) {
        VehicleKind& kind = files.vehicles.emplace_back();
        vehicle.Require("model", kind.model);
        vehicle.Require("length", kind.length);
        vehicle.Check(Models::Has(kind.model), "no such model");
        vehicle.Check(kind.length > 0, "length must be above 0");
    }
}

// Appends pairs of a count and its chance in file order. The tables for perks, skills and keys all
// have this form.
void ReadCounts(const DataNode& node, std::vector<LevelGeneratorDesign::CountChance>& table) {
    for (const DataNode& item : node.Items()) table.push_back({item["Count"].As<int>(), item["Chance"].As<float>()});
}

void ReadEvaluator(const DataNode& node, LevelGeneratorDesign::EvaluatorFraction& evaluator) {
    node.Require("baseCount", evaluator.baseCount);
    node.Require("maxFactorBase", evaluator.maxFactorBase);
    node.Check(evaluator.maxFactorBase > 0, "maxFactorBase must be above 0");
}

// Fills the generator's settings node by node. The checks here compare values with each other or
// with the item catalogue, so they stand after the readings they depend on.
void ReadGeneration(const DataNode& root, LevelGeneratorDesign& g) {
    const DataNode enemies = root["enemies"];
    enemies.Require("min", g.minEnemies);
    enemies.Require("max", g.maxEnemies);
    enemies.Require("healthSpread", g.healthSpread);
    // The maximum is strictly above the minimum: 1 and 2 pass, 2 and 2 fail.
    enemies.Check(g.minEnemies >= 1 && g.maxEnemies > g.minEnemies, "min at least 1, max above min");
    for (const DataNode& node : root["templates"].Items()) {
        auto& kind = g.enemyBehaviourTemplates.emplace_back();
        ReadValue(node["tactic"], kind.enemyBehaviour);
        node.Require("weapons", kind.weapons);
        node.Read("shield", kind.shield);
        node.Check(!kind.weapons.empty(), "each kind needs a weapon");
    }
    // Counts the kinds only. It does not look at which tactics they have.
    root.Check(g.enemyBehaviourTemplates.size() >= 3, "default, guard and assassin");
    root.Require("bossEvery", g.bossLevelIndex);
    root.Require("fatalityMinLevel", g.fatalityMinLevel);
    ReadEvaluator(root["money"]["enemy"], g.moneyEvaluator);
    ReadEvaluator(root["money"]["boss"], g.bossMoneyEvaluator);
    ReadEvaluator(root["money"]["bonus"], g.bonusMoneyEvaluator);
    const DataNode chest = root["chest"];
    chest.Require("minLevel", g.chestMinLevel);
    chest.Require("every", g.chestEveryLevel);
    chest.Require("extraChance", g.extraChestChance);
    const DataNode bonus = root["bonus"];
    bonus["enemies"].Require("min", g.minBonusEnemies);
    bonus["enemies"].Require("max", g.maxBonusEnemies);
    bonus.Require("health", g.bonusEnemyHealth);
    bonus.Require("weapons", g.enemiesWeaponsBonusLevel);
    bonus.Require("items", g.bonusItems);
    bonus["recipes"].Require("min", g.bonusItemsMinCount);
    bonus["recipes"].Require("max", g.bonusItemsMaxCount);
    bonus.Require("attackUpgradeOffset", g.bonusLevelEnemyAttackUpgradeOffset);
    // With three bonus items a recipe maximum of 3 passes and 4 fails, since there would be fewer
    // items than recipes to show.
    bonus.Check(g.bonusItems.size() >= 3 && g.bonusItemsMaxCount <= static_cast<int>(g.bonusItems.size()),
                "at least three bonus items, and no more recipes than items");
    bonus.Check(!g.enemiesWeaponsBonusLevel.empty(), "bonus enemies need weapons");
    // Each bonus item must be the result of at least one recipe. Items are compared by address,
    // which works because both sides point at the catalogue's own objects.
    for (const ItemObject* item : g.bonusItems) {
        bool made = false;
        for (const ReceiptObject& recipe : ItemCatalog::Get().receipts) made = made || recipe.result == item;
        bonus.Check(made, "every bonus item needs a recipe: " + item->name + " has none");
    }
    const DataNode rewards = root["rewards"];
    rewards.Require("enemiesPerksRatingFactor", g.enemiesPerksRatingFactor);
    const DataNode perks = rewards["perks"];
    perks.Require("minLevel", g.minPerksDropLevel);
    perks.Require("rate", g.perksDropRate);
    ReadCounts(perks["counts"], g.perksCountChances);
    const DataNode skills = rewards["skills"];
    skills.Require("minLevel", g.minSkillsDropLevel);
    skills.Require("rate", g.skillsDropRate);
    skills.Require("guaranteedEvery", g.guaranteedSkillDropRate);
    skills.Require("bossCards", g.bossSkillCards);
    ReadCounts(skills["counts"], g.skillsCountChances);
    const DataNode keys = rewards["keys"];
    keys.Require("minLevel", g.minKeysDropLevel);
    keys.Require("rate", g.keysDropRate);
    ReadCounts(keys["counts"], g.keysCountChances);
    const DataNode lootbox = rewards["lootbox"];
    lootbox.Require("minLevel", g.minLootboxDropLevel);
    lootbox.Require("step", g.lootboxDropLevelStep);
    lootbox.Require("firstId", g.firstLootboxID);
    lootbox.Check(g.firstLootboxID >= 0, "an id is not negative; 0 drops none");
    for (const DataNode& colour : root["perkColors"].Items()) g.perksColors.colors.push_back(colour.As<Color>());
}

// Appends one entry per listed level, each with at least one card. Entries keep the order of the
// file, and two entries for the same level are both kept.
void ReadPredefinedCards(const DataNode& list, std::vector<PredefinedCards>& out) {
    for (const DataNode& node : list.Items()) {
        PredefinedCards& entry = out.emplace_back();
        node.Require("level", entry.level);
        node.Check(entry.level >= 0, "a level index is not negative");
        for (const DataNode& card : node["cards"].Items()) {
            // The names are bound by reference to the new element, so the readings below write
            // straight into the entry. A plain auto would fill a copy and leave the entry blank.
            auto& [name, count] = entry.cards.emplace_back();
            card.Require("item", name);
            card.Require("count", count);
            card.Check(count >= 1, "a card reward pays at least one card");
        }
        node.Check(!entry.cards.empty(), "a level's cards are listed");
    }
}

}  // namespace

// Nothing that runs during the reading may call this function: the flag is still false then, and
// the reading would start again from the first file. That is why the readers are handed the files
// as a parameter.
const LevelFiles& Levels() {
    Loaded& loaded = PerRun<Loaded>();
    if (loaded.done) return loaded.files;
    LevelFiles& files = loaded.files;
    ReadData("data/levels/predefined.json", [&](const DataNode& root) { ReadPredefined(root, files); });
    ReadData("data/levels/upgrades.json", [&](const DataNode& root) { ReadValue(root, files.progression); });
    ReadData("data/levels/balance.json", [&](const DataNode& root) { ReadBalance(root, files); });
    ReadData("data/world/locations.json", [&](const DataNode& root) { ReadWorld(root, files); });
    // One file feeds two members: the generator's settings, and the card rewards fixed for certain
    // levels, which lie under its "rewards" node.
    ReadData("data/levels/generation.json", [&](const DataNode& root) {
        ReadGeneration(root, files.generation);
        ReadPredefinedCards(root["rewards"]["predefined"], files.predefinedCards);
    });
    // Set after the last file, so an error thrown on the way does not leave the object marked as
    // complete.
    loaded.done = true;
    return files;
}

// Drops the result. It is for having the files read and checked at a chosen moment, ahead of the
// first real use.
void LoadLevelFiles() { Levels(); }

}  // namespace content
