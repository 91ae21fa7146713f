/*
 * Fills the debug console with options, each a pair of read and write functions, and with actions
 * that change the inventory, the board or the saves, or make test calls for ads and analytics. The
 * functions look up the scene's objects when they run, not when they are registered, so one
 * registration serves whatever scene is current. Where the scene lacks what they need, the actions
 * that add something throw before changing anything, while reading the game speed falls back to 1.
 */
#include "game/debug/debug_options.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/console/debug_console.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "game/core/app.h"
#include "game/core/bot_switch.h"
#include "game/core/game_exceptions.h"
#include "game/core/profile/profile.h"
#include "game/core/timescale_service.h"
#include "game/debug/auto_play_bot.h"
#include "game/debug/field_input_utilities.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/services/integration.h"
#include "game/services/sdk/ads/quorvale_advertising.h"
#include "game/services/sdk/analytics/common_events.h"
#include "game/services/vendors/ad_mediation.h"

namespace {

constexpr const char* kLootboxDebugOpenTime = "LootboxDebugOpenTime";

Inventory* SceneInventory() { return Scenes::Current().container.Find<Inventory>(); }

// Switched-off objects count too, so the service is found even while its object is inactive.
TimescaleService* Timescale() { return Scenes::Find<TimescaleService>(Search::IncludeInactive); }

// Adds one card of each perk that has a prefab to put on the hero and skips the other archetypes.
// The inventory is saved once, after the loop, rather than for each card.
void AddAllPerks() {
    Inventory* inventory = SceneInventory();
    const LevelGeneratorService* generator = Scenes::Find<LevelGeneratorService>(Search::IncludeInactive);
    if (!inventory || !generator) throw std::runtime_error("There is no inventory or level generator in this scene");
    const std::vector<Color>& colors = generator->PerkColors().colors;
    for (const InventoryItemArchetype* perk : generator->AllPerks()) {
        const PerkItemBehaviour* behaviour = perk->GetBehaviour<PerkItemBehaviour>();
        if (!behaviour || !behaviour->playerPerkBehaviourPrefab) continue;
        // The perk's level picks the card's background: with three colours, levels 0 to 2 are
        // painted, while -1 or 3 leaves the card's colour as it was. The size is cast to int so
        // that the comparison stays signed.
        if (auto* card = perk->GetBehaviour<ItemCardData>();
            card && behaviour->Level() >= 0 && behaviour->Level() < static_cast<int>(colors.size()))
            card->CardBackgroundColor = colors[behaviour->Level()];
        inventory->AddItem(perk, 1);
    }
    inventory->Save();
}

void AddAllSkills() {
    Inventory* inventory = SceneInventory();
    const PlayerSkillService* skills = Scenes::Find<PlayerSkillService>(Search::IncludeInactive);
    if (!inventory || !skills) throw std::runtime_error("There is no inventory or skill service in this scene");
    // Ten of each skill's item; empty entries and skills without an item are passed over.
    for (const PlayerSkillAsset* skill : skills->skills)
        if (skill && skill->itemArchetype) inventory->AddItem(skill->itemArchetype, 10);
    inventory->Save();
}

void AddKey() {
    Inventory* inventory = SceneInventory();
    const FieldInputUtilities* utilities = Scenes::Find<FieldInputUtilities>(Search::IncludeInactive);
    if (!inventory || !utilities || !utilities->KeysArchetype) throw std::runtime_error("There is no key to add here");
    inventory->AddItem(utilities->KeysArchetype, 1);
}

void ResetSaves() {
    Log::Info("Clearing every saved preference");
    Prefs::DeleteAll();
    // Must follow the wipe: set before it, a flag kept in the preferences would be deleted with
    // the rest.
    Profile::AutoEnableCheats.Set(true);
    Application::RequestQuit();
}

}  // namespace

bool DebugOptions::AddElement(int element) {
    MergeField* field = MergeField::Instance();
    const FieldInputUtilities* utilities = Scenes::Find<FieldInputUtilities>(Search::IncludeInactive);
    // The range is tested before the array is read, so -1 or 7, which is kElementCount, throws
    // here instead of reading outside it. No item has been made yet, so there is nothing to clean
    // up.
    if (!field || !utilities || element < 0 || element >= FieldInputUtilities::kElementCount ||
        !utilities->elements[element])
        throw std::runtime_error("There is no board to add to here");
    // The item is made before a tile is found for it, which is why a full board must end in its
    // destruction below.
    ItemCraft& item = utilities->elements[element]->prefab.Instantiate(field->fieldRoot);
    try {
        field->PlaceRandom(&item, true, nullptr, true);
        return true;
    } catch (const GameExceptions::InventoryFullException&) {
        // The board has shaken and sounded; the item it had no room for goes.
        DestroyImmediately(item.object);
        return false;
    }
}

void DebugOptions::Register() {
    DebugConsole& console = DebugConsole::Get();

    console.AddOption<int>(
        "LootboxDebugOpenTime", "", [] { return LootboxData::DebugOpenTime(); },
        [](int seconds) { Prefs::SetInt(kLootboxDebugOpenTime, seconds); });
    console.AddOption<int>(
        "CurrentLevel", "", [] { return GameplayControlService::CurrentLevelIndex(); },
        [](int level) {
            // A negative level becomes 0, so -3 starts level 0. The level is set before the load,
            // for the new scene to find it.
            GameplayControlService::SetLevel(std::max(level, 0));
            Scenes::Load(App::kGameplayScene);
        });
    // No-ads is a purchase: a tester can grant it, never take it back.
    console.AddOption<bool>(
        "NoAdsMode", "", [] { return Integration::NoAdsMode(); }, [](bool) { Integration::SetNoAdsMode(true); });
    console.AddOption<float>(
        "TimeScale", "",
        [] {
            // Reading has to work in a scene without the service, so it reports 1 there; writing
            // throws instead, as there is nothing to hold the value.
            const TimescaleService* timescale = Timescale();
            return timescale ? timescale->NormalTimescale() : 1.0f;
        },
        [](float scale) {
            TimescaleService* timescale = Timescale();
            if (!timescale) throw std::runtime_error("There is no game speed to set here");
            timescale->SetNormalTimescale(scale);
        });

    console.AddOption<bool>(
        "UseBot", "Bot", [] { return AutoPlayBot::IsBotEnabled(); }, [](bool on) { BotSwitch::Set(on); });
    // The bot's own options write through the reference that Options returns, so a new value lands
    // in the one settings object shared by the whole run.
    console.AddOption<float>(
        "BotReactionTime", "Bot", [] { return AutoPlayBot::Options().reactionTime; },
        [](float seconds) { AutoPlayBot::Options().reactionTime = seconds; });
    console.AddOption<bool>(
        "BotUseUnscaledTimeForReaction", "Bot", [] { return AutoPlayBot::Options().useUnscaledTimeForReaction; },
        [](bool unscaled) { AutoPlayBot::Options().useUnscaledTimeForReaction = unscaled; });
    console.AddOption<bool>(
        "EnableBotLogs", "Bot", [] { return AutoPlayBot::Options().enableLogs; },
        [](bool on) { AutoPlayBot::Options().enableLogs = on; });

    console.AddAction("ResetSaves", "Utilities", ResetSaves);
    console.AddAction("AddAllSkills", "", AddAllSkills);
    console.AddAction("AddAllPerks", "", AddAllPerks);
    console.AddAction("AddKey", "", AddKey);
    // The index is captured by value, because the loop variable is gone by the time an action
    // runs. Element 0 becomes AddWood and element 6 AddMagic.
    for (int element = 0; element < FieldInputUtilities::kElementCount; ++element)
        console.AddAction(std::string("Add") + FieldInputUtilities::kElementNames[element], "Items",
                          [element] { AddElement(element); });
    console.AddAction("ClearInventory", "Items", [] {
        // Without a board this does nothing, whereas adding an element would throw.
        if (MergeField* field = MergeField::Instance()) field->Clear();
    });
    console.AddAction("TestLevelNotifyEvent", "Integration", [] {
        // The stored number goes out raised by one: 4 is sent as 5, and with nothing stored the
        // default 0 is sent as 1.
        QuorvaleSDK::CommonEvents::NotifyLevelCompleted(Prefs::GetInt("CurrentLv", 0) + 1, "", true);
    });
    console.AddAction("ShowMaxDebugPanel", "Applovin Max", [] { Vendor<IAdMediation>().ShowMediationDebugger(); });
    console.AddAction("ShowInterstitial", "Applovin Max",
                      [] { QuorvaleSDK::QuorvaleAdvertising::ShowInterstitialVideo("debug_panel"); });
    console.AddAction("ShowRewarded", "Applovin Max",
                      [] { QuorvaleSDK::QuorvaleAdvertising::ShowRewardVideo("debug_panel"); });
    console.AddAction("ShowBanner", "", [] { QuorvaleSDK::QuorvaleAdvertising::DisplayBanner("debug_panel"); });
    console.AddAction("HideBanner", "", [] { QuorvaleSDK::QuorvaleAdvertising::HideBanner(); });
}
