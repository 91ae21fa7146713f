/*
 * Plays the real game through one driver, made on first use from the options and kept across
 * restarts. A boot stores its preparation, and the hook in the options runs it once, after the log
 * is being watched. The fight helpers read the board and the enemy stages straight from the scene,
 * act by script lines or a published request, and step frames until the game has answered.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/core/app.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"

GameTest::GameTest() {
    options.engine = {.dataDirectory = directory.path, .seed = 1, .pinnedClock = 1'800'000'000};
    options.beforeBoot = [this] {
        WatchLog();
        // Set ahead of the preparation, which can therefore still overwrite it.
        if (acceptPrivacy) Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::GdprKey, 1);
        // Emptied before the call, so the next boot does not run it again.
        if (prepareNextBoot) std::exchange(prepareNextBoot, nullptr)();
    };
}

Driver& GameTest::CurrentDriver() {
    if (!driver) driver = std::make_unique<Driver>(options, output);
    return *driver;
}

void GameTest::Launch(const std::function<void()>& prepare) {
    if (driver) driver->Restart();
    prepareNextBoot = prepare;
    CurrentDriver().CurrentGame();
}

void GameTest::Boot(const std::function<void()>& prepare) {
    Launch(prepare);
    // The exception ends the calling test too, where a failed ASSERT would only leave this
    // function.
    if (!RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }))
        throw ScriptFailure("The gameplay scene did not open");
}

void GameTest::BootAtLevel(int levelIndex) {
    Boot([=] { Profile::CurrentLevelIndex.Set(levelIndex); });
}

std::string GameTest::Drive(const std::string& script) {
    output.str("");
    std::istringstream lines(script);
    CurrentDriver().RunScript(lines);
    return output.str();
}

void GameTest::StartFight() {
    // The menu takes a moment to settle before its buttons answer.
    Drive("wait 1");
    if (Sight::Locate("StartButton")) Drive("tap StartButton");
    EnemyStageProcessor& stages = Find<EnemyStageProcessor>();
    using Status = EnemyStageProcessor::EnemyStageStatus;
    const auto merging = [&] { return stages.CurrentState() && stages.CurrentState()->status == Status::MERGE; };
    // Waits for the board or a chest, whichever comes first; a timeout here falls through to the
    // assertion below.
    if (RunUntil([&] { return merging() || Sight::Locate("ChestChoice0"); }, 30) && !merging())
        Drive("tap ChestChoice0");
    ASSERT_TRUE(RunUntil(merging, 30)) << "no enemy came";
    ArmHero(3);
    ASSERT_TRUE(RunUntil([&] { return stages.IsFighting(); }, 10)) << "no fight began";
}

bool GameTest::ArmHero(int rounds) {
    EnemyStageProcessor& stages = Find<EnemyStageProcessor>();
    MergeField& board = Find<MergeField>();
    // Without a weapon on the board, one round only merges: the first makes the weapon and the
    // second hands it over.
    for (int round = 0; round < rounds && !stages.EquippedItem(); ++round) {
        for (ItemCraft* item : board.GetPlayerItemsCraft()) {
            if (!item->itemObject->equipable) continue;
            GameLevel::Publish(GameMessages::PlayerEquipItemRequest{.item = item});
            RunFrames(2);
            break;
        }
        if (!stages.EquippedItem()) MergeFirstPair();
    }
    return stages.EquippedItem() != nullptr;
}

void GameTest::MergeFirstPair() {
    MergeField& board = Find<MergeField>();
    const auto& tiles = board.AllTiles();
    auto recipes = board.GetAllReceipts();
    // Recipes for weapons move to the front, each group in its old order; this vector is a copy,
    // so the board's own list is untouched.
    std::stable_partition(recipes.begin(), recipes.end(), [](const auto& recipe) { return recipe->result->equipable; });
    for (const auto& recipe : recipes) {
        int first = -1, second = -1;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            const ItemCraft* item = tiles[i]->PlacedItem();
            // A video offer's preview is not the player's to merge.
            if (!item || tiles[i]->CurrentItemType == FieldTile::ItemType::RV) continue;
            // One tile never fills both places: with two equal ingredients on tiles 0 and 3, first
            // becomes 0 and second 3, while a lone one leaves second at -1.
            if (first < 0 && item->itemObject == recipe->item1) first = i;
            else if (second < 0 && item->itemObject == recipe->item2) second = i;
        }
        if (first < 0 || second < 0) continue;
        Drive(fmt::format("drag Tile{} Tile{}", first, second));
        break;
    }
    RunFrames(2);
}
