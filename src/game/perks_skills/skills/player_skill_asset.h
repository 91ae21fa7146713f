// One skill as the player owns it: the cards that unlock and upgrade it, its saved level, the charge it
// needs and the template of what it does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"

class InventoryItemArchetype;

class PlayerSkillAsset {
public:
    struct SkillUpgrade {
        int cardsCount = 1;  // to reach the next level; the first unlocks
    };

    const InventoryItemArchetype* itemArchetype = nullptr;
    std::string skillName;  // the save key, and the title shown
    Sprite icon;
    float minCharge = 1;
    std::vector<SkillUpgrade> upgrades;
    Template<PlayerSkillBehaviour> playerSkillBehaviour;
    std::string description;

    int MaxLevel() const { return static_cast<int>(upgrades.size()); }
    // 0 is locked. A saved level beyond the table reads as its top.
    int CurrentLevel() const;
    void SetCurrentLevel(int level) const;
    bool IsMaxLevel() const { return CurrentLevel() >= MaxLevel(); }
    bool CanBeUsed() const { return CurrentLevel() > 0; }
    // Only below the top level.
    int CardsToUpgrade() const { return upgrades.at(static_cast<size_t>(CurrentLevel())).cardsCount; }
    void Upgrade() const { SetCurrentLevel(CurrentLevel() + 1); }
    bool IsCharged(float currentCharge) const { return currentCharge >= minCharge; }
    std::string Description() const;
};

// Every skill of the game, in the order of the skills screen, from data/skills.json.
namespace Skills {

const std::vector<const PlayerSkillAsset*>& All();
void Load();
// The skills of one file, checked; a fault throws a DataError that names the member.
std::vector<std::unique_ptr<PlayerSkillAsset>> Read(std::string_view path);

}  // namespace Skills
