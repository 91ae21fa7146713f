/*
 * Runs the debug console's options in a booted development game and checks what they change in the
 * scene, the save, the inventory and the bot. Most tests send a text command such as "option
 * AddWood" through Drive, often with a "wait" behind it so that the game runs on before the check.
 * One test taps the console's own window instead, and the last one calls the debugging components
 * directly. Counts of keys, items or scene objects are taken before an action and compared after
 * it, so the tests don't depend on what the level starts with.
 */
#include <map>
#include <regex>

#include "engine/console/debug_console.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/core/profile/profile.h"
#include "game/core/timescale_service.h"
#include "game/debug/auto_play_bot.h"
#include "game/debug/field_input_utilities.h"
#include "game/debug/test_scene_tools.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/services/integration.h"
#include "support/game_test.h"

namespace {

class DebugOptionsTest : public GameTest {
protected:
    // Set in the constructor, because GoogleTest builds the fixture before it calls SetUp, and
    // SetUp boots the game from these options.
    DebugOptionsTest() { options.engine.development = true; }

    void SetUp() override {
        BootAtLevel(5);
        Drive("option UseBot false");
    }

    // What a scene left behind would raise: the driver's subscriptions and tweens, and every object by
    // its path. The roadside and the traffic are drawn anew at each load, so they are not counted.
    std::string Leftovers() {
        const std::string stats = Drive("stats");
        std::string counts;
        for (const char* measure : {"subscriptions", "tweens"}) {
            std::smatch count;
            // The group captures the digits alone, so "tweens":12 in the statistics becomes the
            // line "12 tweens".
            std::regex_search(stats, count, std::regex(std::string("\"") + measure + "\":(\\d+)"));
            counts += count.str(1) + " " + measure + "\n";
        }
        // A map keeps the paths sorted, so two snapshots of equal scenes give equal strings in
        // whatever order the objects were created.
        std::map<std::string, int> objects;
        for (const GameObject* root : Scenes::Roots()) CountObjects(*root, "", objects);
        for (const auto& [path, count] : objects) counts += path + " " + std::to_string(count) + "\n";
        return counts;
    }

    // Walks the tree depth first. Siblings of one name share a path, so a second "/Board/Tile"
    // raises that count to 2. The early return leaves out the whole subtree. The car test matches
    // root objects only, and the "Scenery" object itself is still counted, as its own path has no
    // slash behind the name.
    static void CountObjects(const GameObject& object, const std::string& parent, std::map<std::string, int>& counts) {
        const std::string path = parent + "/" + object.name;
        if (path.starts_with("/world_car_") || path.find("/Scenery/") != std::string::npos) return;
        ++counts[path];
        for (const GameObject* child : object.Children()) CountObjects(*child, path, counts);
    }

    // Resolves the inventory from the current scene at each call, so the count can still be read
    // after a reload has replaced the scene.
    static int Keys() {
        return Scenes::Current().container.Resolve<Inventory>().GetItemsCount(ItemsDatabase::Get().Named("Keys"));
    }
};

TEST_F(DebugOptionsTest, SettingTheLevelReloadsTheSceneAgainAndAgainWithNothingLeftBehind) {
    Drive("option CurrentLevel 7\nwait 6");
    EXPECT_EQ(GameplayControlService::CurrentLevelIndex(), 7);
    // The baseline comes from a level already loaded through the option, so each later round is
    // compared with a scene made in the same way.
    const std::string first = Leftovers();
    for (int round = 0; round < 20; ++round) {
        // A planted object shows that the scene was really replaced: the level is 7 before and
        // after, so the index alone couldn't tell.
        GameObject::Create("OfTheOldScene");
        Drive("option CurrentLevel 7\nwait 6");
        EXPECT_FALSE(Scenes::FindObject("OfTheOldScene"));
        EXPECT_EQ(Leftovers(), first);
    }
    Drive("option CurrentLevel 12\nwait 3");
    EXPECT_EQ(GameplayControlService::CurrentLevelIndex(), 12);
    // A level below the first is the first.
    Drive("option CurrentLevel -4\nwait 3");
    EXPECT_EQ(GameplayControlService::CurrentLevelIndex(), 0);
}

TEST_F(DebugOptionsTest, EachOptionSetsItsValueAndNoAdsCanOnlyBeGranted) {
    // Either value grants no-ads: the option can't take a purchase back.
    Drive("option NoAdsMode false");
    EXPECT_TRUE(Integration::NoAdsMode());
    Drive("option NoAdsMode true\noption NoAdsMode false");
    EXPECT_TRUE(Integration::NoAdsMode());

    Drive("option TimeScale 2.5\nwait 0.2");
    EXPECT_FLOAT_EQ(Find<TimescaleService>().NormalTimescale(), 2.5f);

    Drive("option LootboxDebugOpenTime 3");
    EXPECT_EQ(LootboxData::DebugOpenTime(), 3);

    Drive(
        "option UseBot true\noption BotReactionTime 0.5\noption BotUseUnscaledTimeForReaction true\n"
        "option EnableBotLogs true");
    EXPECT_TRUE(AutoPlayBot::IsBotEnabled());
    EXPECT_FLOAT_EQ(AutoPlayBot::Options().reactionTime, 0.5f);
    EXPECT_TRUE(AutoPlayBot::Options().useUnscaledTimeForReaction);
    EXPECT_TRUE(AutoPlayBot::Options().enableLogs);
    // The options must reach the running bot and not just its stored settings: with a reaction
    // time of 0.5 it has to log a click within this second.
    Drive("wait 1");
    EXPECT_TRUE(Logged("Bot clicking"));
}

TEST_F(DebugOptionsTest, TheBoardActionsFillTheBoardAndAFullOneKeepsNothing) {
    Drive("option ClearInventory");
    EXPECT_EQ(Find<MergeField>().ItemsCount(), 0);
    const int tiles = static_cast<int>(Find<MergeField>().AllTiles().size());
    // One element for each tile, the names taken in turn. The remainder wraps round to the first
    // name once they run out: with 4 names, the fifth tile gets the first again.
    for (int i = 0; i < tiles; ++i)
        Drive(std::string("option Add") + FieldInputUtilities::kElementNames[i % FieldInputUtilities::kElementCount]);
    EXPECT_EQ(Find<MergeField>().ItemsCount(), tiles);
    // Inactive items count too, so one that was hidden instead of destroyed would show up in the
    // comparison below.
    const size_t items = Scenes::FindAll<ItemCraft>(Search::IncludeInactive).size();

    // The board shakes; the item it has no room for is not left lying in the scene.
    Drive("option AddWood\nwait 1");
    EXPECT_EQ(Scenes::FindAll<ItemCraft>(Search::IncludeInactive).size(), items);
    EXPECT_EQ(TakeErrors(), 0);

    Drive("option ClearInventory\nwait 0.5");
    EXPECT_EQ(Find<MergeField>().ItemsCount(), 0);
}

TEST_F(DebugOptionsTest, EveryOtherActionRunsWithoutAnError) {
    const int keys = Keys();
    const PlayerSkillAsset& skill = *Find<PlayerSkillService>().skills.front();
    // This reference is kept through the whole run of actions, while Keys() looks the inventory up
    // afresh.
    Inventory& inventory = Scenes::Current().container.Resolve<Inventory>();
    const int cards = inventory.GetItemsCount(skill.itemArchetype);
    for (const ConsoleEntry& entry : DebugConsole::Get().Entries()) {
        // Entries that hold a value are passed over. ResetSaves is left to its own test, since it
        // wipes the save and asks the application to quit. Walking the console's list means that a
        // newly registered action is tried here too.
        if (!std::holds_alternative<ConsoleEntry::Action>(entry.control) || entry.name == "ResetSaves") continue;
        Drive("option " + entry.name + "\nwait 0.5");
        EXPECT_EQ(TakeErrors(), 0) << entry.name;
    }
    // Exact differences, so an action that granted its key or its ten cards twice would fail as
    // well.
    EXPECT_EQ(Keys(), keys + 1);
    EXPECT_EQ(inventory.GetItemsCount(skill.itemArchetype), cards + 10);
    EXPECT_TRUE(Logged("debug_panel"));
}

// The same entries by finger, in the console's own window: a button, a tick box and a number's "+". The
// points are where the console lays out AddKey, EnableBotLogs and CurrentLevel in a 540 x 960 window.
TEST_F(DebugOptionsTest, InTheOpenConsoleATapRunsAnActionAndSetsAnOption) {
    const int keys = Keys();
    const int level = GameplayControlService::CurrentLevelIndex();
    Drive("key `\nwait 0.3");
    // Fatal, because with the console closed the taps below would land on the game.
    ASSERT_TRUE(DebugConsole::Get().IsOpen());
    Drive("tap 255,400\nwait 0.3");
    EXPECT_EQ(Keys(), keys + 1);
    Drive("tap 30,860\nwait 0.3");
    EXPECT_TRUE(AutoPlayBot::Options().enableLogs);
    // This wait is longer than the others because the new level reloads the scene. The console
    // must stay open through that reload.
    Drive("tap 186,191\nwait 3");
    EXPECT_EQ(GameplayControlService::CurrentLevelIndex(), level + 1);
    EXPECT_TRUE(DebugConsole::Get().IsOpen());
    Drive("key `\nwait 0.3");
    EXPECT_FALSE(DebugConsole::Get().IsOpen());
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(DebugOptionsTest, ResettingTheSaveWipesItAndQuitsWithTheConsoleOnNextTime) {
    // Without the key in place beforehand, its absence afterwards would prove nothing.
    ASSERT_TRUE(Prefs::HasKey("CurrentLv"));
    Drive("option ResetSaves");
    EXPECT_FALSE(Prefs::HasKey("CurrentLv"));
    // The flag has to hold after the wipe, or the next start would not find it.
    EXPECT_TRUE(Profile::AutoEnableCheats.Get());
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DebugOptionsTest, TheTestSceneToolsFillTheBoardStepThroughTemplatesAndStartTheConsole) {
    GameObject& tools = GameObject::Create("TestSceneTools");
    auto& filler = tools.Add<ItemsTestFiller>();
    // A component added in code has no scene data behind it, so its references are filled in by
    // hand.
    filler.fieldInput = &Find<MergeField>();
    filler.items = {ItemCatalog::Get().Named("Wood"), ItemCatalog::Get().Named("Fire")};
    Drive("option ClearInventory");
    const int tiles = static_cast<int>(Find<MergeField>().AllTiles().size());
    for (int i = 0; i < tiles; ++i) filler.Fill();
    RunSeconds(1);
    EXPECT_EQ(Find<MergeField>().ItemsCount(), tiles);
    const size_t items = Scenes::FindAll<ItemCraft>(Search::IncludeInactive).size();
    // One call more than there are tiles: the surplus item must be gone within two frames.
    filler.Fill();
    RunFrames(2);
    EXPECT_EQ(Scenes::FindAll<ItemCraft>(Search::IncludeInactive).size(), items);

    auto& previewer = tools.Add<PrefabReplace>();
    previewer.prefabs.resize(3);
    // Steps back to 2 and 1, then forward to 2 and 0, so the index wraps at both ends of the three
    // entries. Each round puts a new object in place as the current one, and the step must remove
    // it.
    for (auto [step, index] : {std::pair{-1, 2}, {-1, 1}, {1, 2}, {1, 0}}) {
        previewer.current = &GameObject::Create("Preview");
        step > 0 ? previewer.Next() : previewer.Prev();
        EXPECT_EQ(previewer.CurrentIndex(), index);
        EXPECT_FALSE(Scenes::FindObject("Preview", Search::IncludeInactive));
    }

    tools.Add<CheatsEnabler>().EnableCheats();
    EXPECT_TRUE(DebugConsole::Get().IsStarted());
    EXPECT_TRUE(Logged("Cheats enabled"));
}

}  // namespace
