#include <memory>

#include "engine/base/data.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/skills/behaviours/rage_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/super_speed_skill_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"

// Found by the readers of lists, beside their records.
void ReadValue(const DataNode& node, RageSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("damageMultiplier", settings.damageMultiplier);
    node.Require("playerScale", settings.playerScale);
    node.Check(settings.duration > 0, "a rage lasts a while");
}

void ReadValue(const DataNode& node, SuperSpeedSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("playerSpeed", settings.playerSpeed);
    node.Require("enemySpeed", settings.enemySpeed);
    node.Check(settings.duration > 0, "a burst of speed lasts a while");
    node.Check(settings.enemySpeed < 1, "the enemy would stand still or run backwards");
}

namespace {

enum class SkillKind { rage, superSpeed };
constexpr auto EnumNames(SkillKind) { return std::array{"rage", "superSpeed"}; }

template <class Behaviour, class Settings>
Template<PlayerSkillBehaviour> SkillTemplate(const DataNode& node, const std::string& name, size_t levels) {
    std::vector<Settings> settings;
    node.Require("levels", settings);
    node["levels"].Check(settings.size() == levels, "one entry for each level of the upgrades");
    const bool resetOnDeath = node.Get("resetOnEnemyDeath", true);
    return {name, [=](GameObject& root) {
                auto& skill = root.Add<Behaviour>();
                skill.leveledSettings = settings;
                skill.resetOnEnemyDeath = resetOnDeath;
            }};
}

std::vector<std::unique_ptr<PlayerSkillAsset>>& Owned() {
    static std::vector<std::unique_ptr<PlayerSkillAsset>> owned;
    return owned;
}

std::vector<const PlayerSkillAsset*>& Listed() {
    static std::vector<const PlayerSkillAsset*> listed;
    return listed;
}

}  // namespace

namespace Skills {

const std::vector<const PlayerSkillAsset*>& All() { return Listed(); }

void Load() {
    Owned().clear();
    Listed().clear();
    ReadData("data/skills.json", [](const DataNode& root) {
        float charge = -1;
        for (const DataNode& node : root["skills"].Items()) {
            auto skill = std::make_unique<PlayerSkillAsset>();
            SkillKind kind{};
            std::vector<int> cards;
            node.Require("name", skill->skillName);
            node.Require("kind", kind);
            node.Require("card", skill->itemArchetype);
            node.Require("icon", skill->icon);
            node.Require("minCharge", skill->minCharge);
            node.Require("upgrades", cards);
            node.Require("description", skill->description);
            node["upgrades"].Check(cards.size() >= 4 && std::ranges::all_of(cards, [](int n) { return n > 0; }),
                                   "four or more steps, each costing a card or more");
            node["minCharge"].Check(skill->minCharge > 0 && (charge < 0 || skill->minCharge == charge),
                                    "every skill needs the same charge, above 0");
            charge = skill->minCharge;
            for (const int count : cards) skill->upgrades.push_back({count});
            skill->playerSkillBehaviour =
                kind == SkillKind::rage
                    ? SkillTemplate<RageSkillBehaviour, RageSettings>(node, skill->skillName, cards.size())
                    : SkillTemplate<SuperSpeedSkillBehaviour, SuperSpeedSettings>(node, skill->skillName, cards.size());
            Listed().push_back(skill.get());
            Owned().push_back(std::move(skill));
        }
    });
}

}  // namespace Skills
