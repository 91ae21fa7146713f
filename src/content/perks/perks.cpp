/*
 * Adds the perks service, builds the perks screen and hangs a row of the enemy's perks on the root
 * of the health bars. The screen and the row both look up UiService, so it must be in the scene
 * before BuildPerks runs.
 */
#include "content/perks/perks.h"

#include "content/gameplay_scene.h"
#include "content/perks/perks_screen.h"
#include "content/theme/widgets.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/perks/ui/enemy_perks_list.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr float kEnemyPerkIcon = 72;

Template<PerkSimpleDisplay> EnemyPerkTemplate() {
    return {"EnemyPerk", [](GameObject& root) {
                Put(root, Sized(kEnemyPerkIcon, kEnemyPerkIcon));
                auto& display = root.Add<PerkSimpleDisplay>();
                // The dark plate goes in first and the light one, 5 smaller on each side, over it,
                // which leaves a rim 5 wide.
                AddRound(root, Stretch(), theme::kInk, 22);
                display.background = &AddRound(root, Stretch(5), kWhite, 18);
                display.background->gradient = {kWhite, Color::Hex(0xb8c2dc)};
                display.icon = &AddIcon(root, "icons/perks", Stretch(8));
                display.colors = {theme::kRarity[0], theme::kRarity[1], theme::kRarity[2], theme::kRarity[3]};
            }};
}

// The enemy's perks come and go with its health bar, which they ride above.
void AddEnemyPerks(GameplayScene& gameplay) {
    const UiService& ui = gameplay.Find<UiService>();
    // With no root for the health bars there is nothing to ride on, and the enemy's perks are left
    // out.
    if (!ui.enemyHealthBarsRoot) return;
    GameObject& bars = *ui.enemyHealthBarsRoot->object;
    GridLayout& row = AddGrid(bars, "EnemyPerks", Sized(0, kEnemyPerkIcon), Vec2(kEnemyPerkIcon), Vec2(8));
    // The row starts with no width and grows with the icons put into it.
    row.fitWidth = row.fitHeight = true;
    auto& list = AddNode(bars, "EnemyPerksList", Sized(0, 0)).Add<EnemyPerksList>();
    list.row = &row;
    list.iconSize = kEnemyPerkIcon;
    // The sum is the lower edge of the fight progress bar, so the list knows how much of the top
    // is taken.
    list.topReserve = theme::kFightProgressTop + theme::kFightProgressHeight;
    list.displayTemplate = EnemyPerkTemplate();
}

}  // namespace

void BuildPerks(GameplayScene& gameplay) {
    auto& service = gameplay.AddService<PlayerPerksService>("PlayerPerksService");
    service.installFromInventory = true;
    // Without a hero the service is still added, but with no player set.
    if (gameplay.hero) service.player = gameplay.hero->Get<PlayerController>();
    BuildPerksScreen(gameplay);
    AddEnemyPerks(gameplay);
}

}  // namespace content
