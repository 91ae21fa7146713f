/*
 * Reads and writes a skill's level in the saved profile, held between 0 and the number of
 * upgrades, and gives its description in capitals.
 */
#include "game/perks_skills/skills/player_skill_asset.h"

#include <algorithm>
#include <cctype>

#include "game/core/profile/profile.h"

int PlayerSkillAsset::CurrentLevel() const {
    const auto& record = Profile::Skills().Data;
    return std::clamp(record ? record->GetLevel(skillName) : 0, 0, MaxLevel());
}

void PlayerSkillAsset::SetCurrentLevel(int level) const {
    auto& record = Profile::Skills();
    if (!record.Data) record.Data.emplace();
    record.Data->SetLevel(skillName, std::clamp(level, 0, MaxLevel()));
    record.Save();
}

std::string PlayerSkillAsset::Description() const {
    std::string upper = description;
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}
