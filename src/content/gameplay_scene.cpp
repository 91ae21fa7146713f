#include "content/gameplay_scene.h"

#include "content/core/core_services.h"
#include "content/debug/debug_tools.h"
#include "content/fights/fight_scene.h"
#include "content/items/board.h"
#include "content/levels/levels.h"
#include "content/perks/perks.h"
#include "content/rewards/rewards.h"
#include "content/screens/screens.h"
#include "content/services/services_scene.h"
#include "content/skills/skills.h"
#include "content/tutorials/tutorials.h"

namespace content {

void BuildGameplayScene(Scene& scene) {
    [[maybe_unused]] GameplayScene gameplay{scene, GameObject::Create("Services")};

    BuildCoreServices(gameplay);
    // Before the levels, so that the first level's start is reported.
    BuildLevelReports(gameplay);

    // The hero and the fight's services.
    BuildFights(gameplay);

    // Cameras and the world.
    BuildWorld(gameplay);

    // The board.
    BuildBoard(gameplay);

    // Levels.
    BuildLevels(gameplay);

    // Screens.
    BuildScreens(gameplay);
    AttachLevelsToScreens(gameplay);

    // Finishing moves.

    // Perks.
    BuildPerks(gameplay);

    // Skills.
    BuildSkills(gameplay);

    // Lootboxes, offers, skins and the shop.
    BuildRewards(gameplay);

    // Tutorials.
    BuildTutorials(gameplay);

    BuildAdsAndAnalytics(gameplay);

    // Debug tools.
    BuildDebugTools(gameplay);

    BuildCoreOverlays(gameplay);
}

}  // namespace content
