#include "content/perks/perks.h"

#include "content/gameplay_scene.h"
#include "content/perks/perks_screen.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/perks/player_perks_service.h"

namespace content {

void BuildPerks(GameplayScene& gameplay) {
    auto& service = gameplay.AddService<PlayerPerksService>("PlayerPerksService");
    service.installFromInventory = true;
    if (gameplay.hero) service.player = gameplay.hero->Get<PlayerController>();
    BuildPerksScreen(gameplay);
}

}  // namespace content
