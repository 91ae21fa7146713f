// The name and number of the reward that a lootbox has just given up, above its card.
#include "content/screens/screen_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/ui/displays/inventory_item_information_ui.h"

namespace content {

// The panel is built without a reward in it: both labels are empty, and the caller gets the
// component back.
InventoryItemInformationUI& AddItemInformation(Node parent, const Place& place) {
    GameObject& root = AddNode(parent, "ItemInformation", place);
    auto& panel = root.Add<InventoryItemInformationUI>();
    panel.canvasGroup = &AlphaGroup::Of(root);
    panel.canvasGroup->takesTouches = false;
    panel.title = &AddLabel(root, "", TopStrip(0, 100), theme::kTitleText, theme::kGoldText);
    panel.countText = &AddLabel(root, "", TopStrip(100, 80), theme::kButtonText, kWhite);

    // The archetypes are looked up once and kept, so the database has to be filled before this
    // runs. A name that it doesn't know is not checked for here, unlike the gems in the top bar.
    const ItemsDatabase& items = ItemsDatabase::Get();
    panel.skillItemArchetype = items.Find("Skills");
    panel.perkItemArchetype = items.Find("Perks");
    panel.keyItemArchetype = items.Find("Keys");
    panel.moneyItemArchetype = items.Find("Money");
    panel.elementItemArchetype = items.Find("ElementProgress");
    panel.gemItemArchetype = items.Find("Gems");
    panel.skills = Skills::All();
    return panel;
}

}  // namespace content
