#include "app/game_data.h"

#include "content/fatality/fatality_presets.h"
#include "content/items/item_templates.h"
#include "content/levels/level_files.h"
#include "content/rewards/rewards.h"
#include "engine/animation/animator_graph.h"
#include "engine/base/data.h"
#include "engine/particles/effect.h"
#include "engine/render/models.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/services/sdk/settings/settings.h"

namespace {

void LoadItems() {
    ItemCatalog::Get().Load();
    content::BuildItemTemplates();
    ItemsDatabase::Get().AddFile("data/items/archetypes.json");
    content::ValidateItemTemplates();
}

void LoadPerksAndSkills() {
    LoadPerkCards(ItemsDatabase::Get());
    // A skill's cards are new to the player until the skill is unlocked.
    const auto findSkill = [](const std::string& name) -> const PlayerSkillAsset* {
        for (const PlayerSkillAsset* skill : Skills::All())
            if (skill->skillName == name) return skill;
        return nullptr;
    };
    ItemsDatabase::Get().AddFile("data/skills_cards.json",
                                 {{"skill", [&](const DataNode& node, InventoryItemArchetype& archetype) {
                                       auto& container = archetype.AddBehaviour<ItemSkillContainer>();
                                       container.skillName = node.As<std::string>();
                                       container.skillCanBeUsed = [findSkill, name = container.skillName] {
                                           const PlayerSkillAsset* skill = findSkill(name);
                                           return skill && skill->CanBeUsed();
                                       };
                                   }}});
    Skills::Load();
    for (const InventoryItemArchetype* archetype : ItemsDatabase::Get().All())
        if (const auto* container = archetype->GetBehaviour<ItemSkillContainer>();
            container && !findSkill(container->skillName))
            throw DataError(fmt::format("data/skills_cards.json: {}: no skill is called \"{}\"", archetype->name,
                                        container->skillName));
}

// The services' own settings are read as they start; these two only by a debug panel, or by nothing yet.
void LoadServiceData() {
    QuorvaleSDK::AdaptersData::Instance();
    QuorvaleSDK::RemoteConfigDefaults::Instance();
}

void LoadLevels() {
    content::LoadLevelFiles();
    content::LoadFatalityPresets();
}

}  // namespace

// A frame that waits for the services takes one step, beside one of the world's shaders. Three steps fill the three
// frames that the services take, and leave the frame that opens the scene only its building: the levels read the
// clips, the longest part, and the hero's looks are its largest models. Every model recipe is read through beside
// them, so that a fault in one that is first built deep into play stops the start instead.
std::vector<std::function<void()>> GameDataSteps() {
    return {[] {
                Sounds::Common();
                Effect::LoadAll();
                LoadItems();
                LoadPerksAndSkills();
                LoadServiceData();
            },
            LoadLevels,
            [] {
                Animations::LoadAll();
                Models::CheckAll();
                content::BakeHeroLooks();
            }};
}
