#include "app/game_data.h"

#include "content/fatality/fatality_presets.h"
#include "content/items/item_templates.h"
#include "content/levels/level_files.h"
#include "engine/animation/animator_graph.h"
#include "engine/particles/effect.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/skills/player_skill_asset.h"

void LoadGameData() {
    Sounds::Common();
    Effect::LoadAll();
    Animations::LoadAll();

    // Fights.

    // Items.
    ItemCatalog::Get().Load();
    content::BuildItemTemplates();
    ItemsDatabase::Get().AddFile("data/items/archetypes.json");
    content::ValidateItemTemplates();

    // Perks and skills.
    LoadPerkCards(ItemsDatabase::Get());
    ItemsDatabase::Get().AddFile("data/skills_cards.json");
    Skills::Load();

    // Levels.
    content::LoadLevelFiles();
    content::LoadFatalityPresets();

    // The world.

    // Rewards.
}
