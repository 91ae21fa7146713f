/*
 * Fills the gameplay scene's container from three sources: data singletons that already exist,
 * services found among the scene's components, and a few objects made on the spot.
 * PresetsInstaller must run before GameLevelInstaller, which resolves the Inventory to build the
 * perks data. Both need the scene's objects to be built already, or the searches find nothing.
 */
#include "app/installers.h"

#include "engine/audio/audio_mixer.h"
#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "game/core/game_level.h"
#include "game/core/settings/game_settings.h"
#include "game/core/timescale_service.h"
#include "game/fights/character/player_character_installer.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/damage/damage_service.h"
#include "game/fights/effects/spells_service.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/items/weapons/player_equip_service.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/processing/level_processing_service.h"
#include "game/levels/progress/game_progress_tracking_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/levels/world/background_generation_service.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/offers/rv_rewards_offer_service.h"
#include "game/services/notification_service.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/screens/ui_helper_service.h"

namespace {

// Binds the scene's one Service, counting those on inactive objects as well. None or several is an
// error in how the scene was built: with two MoneySpawners the install stops with "The scene has 2
// of" and the type's name, rather than binding whichever came first.
template <class Service>
void BindFromScene(Container& container) {
    const std::vector<Service*> found = Scenes::FindAll<Service>(Search::IncludeInactive);
    if (found.size() != 1)
        throw std::logic_error(fmt::format("The scene has {} of {}", found.size(), TypeName(typeid(Service))));
    container.Bind(found.front());
}

// Waits for the end of the frame, so the saved settings reach the mixer after the installer has
// returned, not in the middle of it.
Routine InitAudioSettings() {
    co_await EndOfFrame();
    GameSettings::Init(AudioMixer::Get());
}

}  // namespace

// The designer data is read before the first scene; the container only hands it out. The inventory is loaded
// here, once a scene, before anyone can ask for it.
void PresetsInstaller::InstallBindings(Container& container) {
    container.Bind(&ElementsProgression::Instance());
    container.Bind(&ItemsDatabase::Get());
    // Made after the database it is given. GameLevelInstaller takes this same instance from the
    // container later.
    container.Make<Inventory>(ItemsDatabase::Get()).Load();
    // Nothing in the scene is searched for this one: its object is created here, so BindFromScene
    // would be the wrong way to bind it.
    container.Bind(&GameObject::Create("NotificationService").Add<NotificationService>());
}

// A new service that the scene builder places belongs here as a BindFromScene line; one that it
// does not place must be created or made, as TimescaleService and PlayerPerksDataSystem are.
void GameLevelInstaller::InstallBindings([[maybe_unused]] Container& container) {
    BindFromScene<GameLevel>(container);
    // Created before ApplySceneOrder runs, which finds it by type and puts it among the first to
    // start.
    container.Bind(&GameObject::Create("TimescaleService").Add<TimescaleService>());
    Routines::Start(&container, InitAudioSettings());

    // Items.
    BindFromScene<MergeField>(container);
    BindFromScene<ReceiptsDatabase>(container);
    BindFromScene<ItemsFactory>(container);
    BindFromScene<PlayerEquipService>(container);

    // Fights.
    BindFromScene<DamageService>(container);
    BindFromScene<SpellsService>(container);
    // Fighters are not bound through BindFromScene, since enemies share the PlayerController type
    // and would upset its count of one. The loop skips them and lets the hero's own installer add
    // to the same container. Unlike the services, a missing hero raises no error at this point.
    for (PlayerController* fighter : Scenes::FindAll<PlayerController>(Search::IncludeInactive))
        if (!fighter->isEnemy) PlayerCharacterInstaller::InstallBindings(container, *fighter);

    // Levels.
    BindFromScene<GameplayControlService>(container);
    BindFromScene<LevelProcessingService>(container);
    BindFromScene<LevelGeneratorService>(container);
    BindFromScene<GameProgressTrackingService>(container);
    BindFromScene<EnemyStageProcessor>(container);
    BindFromScene<CharacterCharacteristicsService>(container);
    BindFromScene<BackgroundGenerationService>(container);

    // Perks and skills.
    container.Make<PlayerPerksDataSystem>(container.Resolve<Inventory>(), ItemsDatabase::Get(),
                                          ItemsDatabase::Get().Find("Keys"));
    BindFromScene<PlayerPerksService>(container);
    BindFromScene<PlayerSkillService>(container);

    // Rewards.
    BindFromScene<MoneySpawner>(container);
    BindFromScene<RVRewardsOfferService>(container);

    // Screens.
    BindFromScene<SettingsScreen>(container);
    BindFromScene<LightPauseScreen>(container);
    BindFromScene<UiHelperService>(container);
}
