// Levels played through the real gameplay scene: the fights are cut short by killing whoever should lose.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/fatality/fatality_ui_service.h"
#include "game/levels/fatality/quick_time_event_context.h"
#include "game/levels/processing/chest_stage_processor.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/processing/level_processing_service.h"
#include "game/levels/progress/game_progress_tracking_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/world/background_generation_service.h"
#include "game/rewards/chest/bonus_chest.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/money/money_spawner.h"
#include "support/game_test.h"

namespace {

using Status = EnemyStageProcessor::EnemyStageStatus;
using Revive = GameMessages::PlayerReviveRequest::ReviveRequestStatus;

// Plays levels in the booted scene and records what it publishes. SetUp only queues the listeners,
// and BootAt boots at a saved index and then subscribes them, so a test has to boot before it
// publishes or waits. From there the usual path is a start request, ReachMerge, Arm and a kill,
// with frames run in between so that the scene can answer. The records grow through the whole
// test; a second level adds to what the first left unless the test clears them.
class LevelFlowTest : public GameTest {
protected:
    void SetUp() override {
        Listen<GameMessages::LevelProcessingFinished>(
            [this](const auto& message) { outcomes.push_back(message.ProcessingData); });
        Listen<GameMessages::PlayerReviveRequest>([this](const auto& request) { revives.push_back(request.Status); });
        Listen<GameMessages::RequestRv>([this](const auto& request) { videos.push_back(request); });
        Listen<GameMessages::FatalityRun>([this](const auto&) { ++fatalityRuns; });
        Listen<GameMessages::FatalityFail>(
            [this](const auto& fail) { fatalityFails.push_back(fail.fatalityFailReason); });
    }

    template <class Message, class Handler>
    void Listen(Handler handler) {
        // The handler is copied into the stored closure, so the same list can be run again after
        // another boot.
        subscriptions.push_back([handler] { GameLevel::Subscribe<Message>(&PerBoot(), handler); });
    }
    // The bus is the scene's: subscribe again after every boot.
    static Object& PerBoot() {
        static Object owner;
        return owner;
    }
    void BootAt(int index, const std::function<void()>& prepare = {}) {
        // Captured by copy, so the callback has its own `prepare` even where the argument was a
        // temporary.
        Boot([=] {
            Profile::CurrentLevelIndex.Set(index);
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (prepare) prepare();
        });
        // Subscribed once Boot has returned, so messages sent while the scene boots are not in the
        // records.
        for (auto& subscribe : subscriptions) subscribe();
    }

    EnemyStageProcessor& Stages() { return Find<EnemyStageProcessor>(); }
    // Null while no enemy stage is under way, so callers test the pointer before they read the
    // status.
    const EnemyStageProcessor::State* Stage() { return Stages().CurrentState(); }

    // Until the hero faces an enemy with the board open.
    void ReachMerge() {
        // Returns at once if the board is already open. A failed assertion here leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Stage() && Stage()->status == Status::MERGE; }, 30));
    }
    // Hands the hero the board's first weapon, merging two items first if there is none.
    void Arm() {
        // A level's end may ask for a rating, over the board; a player answers it first.
        if (Drive("look").find("\"DeclineButton\"") != std::string::npos) {
            Drive("tap DeclineButton");
            RunSeconds(1);
        }
        ASSERT_TRUE(ArmHero(4));
        // A weapon in hand is what turns the open board into a fight; the later steps rely on the
        // fight having begun.
        ASSERT_TRUE(RunUntil([&] { return Stages().IsFighting(); }, 5));
    }
    void KillEnemy() {
        PlayerController* enemy = PlayerController::enemy;
        ASSERT_NE(enemy, nullptr);
        enemy->Kill();
    }
    // Wins every enemy stage; a finishing move that is offered is answered by `decide`.
    void WinLevel(const std::function<void(FatalityUIService&)>& decide = {}) {
        // The loop ends on one more outcome than there was at the start, so the result of an
        // earlier level does not end it early.
        const size_t finished = outcomes.size();
        while (outcomes.size() == finished) {
            if (!RunUntil([&] { return outcomes.size() > finished || (Stage() && Stage()->status == Status::MERGE); },
                          40))
                FAIL() << "the level neither ended nor reached its next enemy";
            // The wait is also over when the level has ended, and then there is no enemy left to
            // arm for.
            if (outcomes.size() > finished) break;
            Arm();
            KillEnemy();
            // The offer opens as an answer to the death, so it is looked for a couple of frames
            // after the kill.
            RunFrames(2);
            auto& offer = Find<FatalityUIService>();
            if (offer.IsOfferOpen()) {
                // An offer must be answered one way or the other for the level to go on; without
                // `decide` it is skipped.
                if (decide) decide(offer);
                else offer.OnFatalitySkip();
            }
            RunSeconds(1);
        }
    }

    std::vector<std::function<void()>> subscriptions;
    // These are the game's own records, not copies, so a change made after the message shows here
    // too.
    std::vector<std::shared_ptr<LevelProcessingData>> outcomes;
    std::vector<Revive> revives;
    // Kept with their callbacks, which the tests call as the end of a video would.
    std::vector<GameMessages::RequestRv> videos;
    int fatalityRuns = 0;
    std::vector<GameMessages::FatalityFailReason> fatalityFails;
};

TEST_F(LevelFlowTest, ANewPlayersFirstLevelStartsByItselfAndItsWinAdvancesTheIndex) {
    BootAt(0);
    // No start request has been sent, so the level must have begun from the boot alone.
    EXPECT_TRUE(GameplayControlService::IsLevelStarted());
    WinLevel([](FatalityUIService& offer) { offer.OnFatalityAccept(); });
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0]->IsCompletedSuccessfully);
    EXPECT_GT(outcomes[0]->EarnedMoney, 0) << "the pickups were run over";
    EXPECT_EQ(Profile::CurrentLevelIndex.Get(), 1);
    EXPECT_EQ(fatalityRuns, 1) << "the first finishing move is offered whatever the roll";
    // Accepting the first move uses it up; a skipped one leaves this flag set.
    EXPECT_FALSE(Profile::IsFatalityFirst.Get());
}

TEST_F(LevelFlowTest, TheFirstReviveIsFreeTheNextCostsAVideoAndADeclinedOneLosesTheLevel) {
    BootAt(2);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    ReachMerge();
    Arm();
    PlayerController::player->Kill();
    ASSERT_TRUE(RunUntil([&] { return !revives.empty(); }, 3));
    EXPECT_EQ(revives[0], Revive::OFFERED);
    // Through the popup, as a player takes it: a request sent past it would leave it over the next board.
    Drive("until button ReviveFreeButton 2\nwait 0.5\ntap ReviveFreeButton");
    EXPECT_TRUE(RunUntil([&] { return PlayerController::player->IsAlive(); }, 2));
    EXPECT_TRUE(Stages().IsFighting());
    // The free revive is noted in the profile, which is why the next level's offer has to be paid
    // for.
    EXPECT_TRUE(Profile::IsFreeReviveUsed.Get());

    PlayerController::player->Kill();
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 5)) << "a second death fails at once";
    EXPECT_FALSE(outcomes[0]->IsCompletedSuccessfully);
    EXPECT_EQ(Profile::CurrentLevelIndex.Get(), 2);

    // The next level's revive is paid; closing the video loses the level.
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunFrames(2);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    ReachMerge();
    Arm();
    // Drops the first level's entries, or the wait below would be satisfied by them at once.
    revives.clear();
    PlayerController::player->Kill();
    ASSERT_TRUE(RunUntil([&] { return !revives.empty(); }, 3));
    // Sent past the popup this time. That does no harm here, because no further board is played in
    // this test.
    GameLevel::Publish(GameMessages::PlayerReviveRequest{.Status = Revive::REQUESTED, .IsFree = false});
    ASSERT_FALSE(videos.empty());
    EXPECT_EQ(videos.back().Placement, "REVIVE");
    // The order is the point: closing the video first loses the level, and the reward that follows
    // must find nothing left to revive.
    videos.back().ClosedCallback();
    videos.back().SuccessCallback();  // a reward that comes too late revives nobody
    RunFrames(2);
    // One outcome for each of the two levels; the late reward must not add a third.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1]->IsCompletedSuccessfully);
    EXPECT_FALSE(PlayerController::player->IsAlive());
}

TEST_F(LevelFlowTest, AChestLevelWaitsForTheLidAndOffersAnItemThatGoesOnTheBoard) {
    BootAt(6);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    auto& chestStage = Find<ChestStageProcessor>();
    ASSERT_TRUE(RunUntil([&] { return chestStage.Chest() != nullptr; }, 10));
    BonusChest& chest = *chestStage.Chest();
    // The chest exists before its lid is up, and a choice made in that time must be dropped.
    chest.OnItemChoose(0);
    EXPECT_FALSE(chest.IsFinished()) << "nothing counts before the lid is up";
    ASSERT_TRUE(RunUntil([&] { return chest.IsOpened(); }, 10));
    // The player's items: a video offer may lay its preview on the board meanwhile.
    const auto playerItems = [&] { return static_cast<int>(Find<MergeField>().GetPlayerItemsCraft().size()); };
    // Counted after the lid is up and just before the choice, so the difference is the chosen item
    // alone.
    const int before = playerItems();
    chest.OnItemChoose(1);
    EXPECT_TRUE(chest.IsFinished());
    chest.OnItemChoose(0);  // a second tap changes nothing
    // The item needs some time to get from the chest to the board.
    RunSeconds(1);
    EXPECT_EQ(playerItems(), before + 1);
    // With the chest finished the level goes on to its first fight, which shows that the stage
    // handed over.
    ReachMerge();
}

TEST_F(LevelFlowTest, TheSixthLevelEndsWithTheLocationsBossAndItsWinMovesTheRoadOn) {
    BootAt(5);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    RunFrames(2);
    const auto& level = *Find<GameplayControlService>().currentLevelData;
    // Also keeps the size - 2 below from wrapping round, as the size is unsigned.
    ASSERT_GE(level.Stages.size(), 2u);
    // The last stage is the run to the level's end, so the boss stands one before it.
    EXPECT_NE(dynamic_cast<const BossStage*>(level.Stages[level.Stages.size() - 2].get()), nullptr);
    auto& world = Find<BackgroundGenerationService>();
    EXPECT_EQ(world.CurrentPresetIndex(), 0);
    const VirtualCamera& camera = *Find<CamerasBindings>().fightingVirtualCamera;
    // A copy of the number, while the camera is a reference: the later checks compare the camera
    // as it is then with this first value.
    const float reach = camera.maxDistance;
    ReachMerge();
    EXPECT_FLOAT_EQ(camera.maxDistance, reach) << "an ordinary fighter is framed as ever";
    // Takes over from the board that is already open and plays the remaining fights, the boss
    // among them.
    WinLevel();
    EXPECT_GT(camera.maxDistance, reach) << "the boss, last, is given more room";
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0]->IsCompletedSuccessfully);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    // The road moves on after the return to the menu, and the change of location takes more than a
    // few frames.
    RunSeconds(1.5);
    EXPECT_EQ(world.CurrentPresetIndex(), 1);
    // The next level opens with a chest, then its first fighter.
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    auto& chestStage = Find<ChestStageProcessor>();
    // Waits for the open lid and not just for the chest, since an earlier choice would be ignored.
    ASSERT_TRUE(RunUntil([&] { return chestStage.Chest() && chestStage.Chest()->IsOpened(); }, 15));
    chestStage.Chest()->OnItemChoose(0);
    ReachMerge();
    EXPECT_FLOAT_EQ(camera.maxDistance, reach) << "the next level's first fighter is framed as before the boss";
}

TEST_F(LevelFlowTest, ABonusLevelPlaysInItsOwnLookAndKeepsTheIndex) {
    BootAt(10);
    auto& world = Find<BackgroundGenerationService>();
    GameLevel::Publish(GameMessages::StartLevelRequest{.isBonusLevelRequested = true});
    RunSeconds(1.5);
    EXPECT_TRUE(world.IsShowingBonus());
    ReachMerge();
    Arm();
    // The hero is armed once and goes from fight to fight without another board. The limit of ten
    // turns keeps a level that never ends from holding the test for ever.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Either the level is over or a living enemy is in the fight. Without the check
                // that it is alive, the one killed in the last turn could be killed again.
                return outcomes.size() == 1 || (Stage() && Stage()->status == Status::FIGHT &&
                                                PlayerController::enemy && PlayerController::enemy->IsAlive());
            },
            20))
            << "enemy " << i;
        // The wait may have ended with the outcome, and then there may be no enemy to kill.
        if (!outcomes.empty()) break;
        KillEnemy();
        RunSeconds(0.7);
    }
    // After the last kill the level still has its run to the end, so the outcome comes later than
    // the fights.
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 20));
    EXPECT_TRUE(outcomes[0]->IsCompletedSuccessfully);
    // The main road's index stays at 10 although the bonus level was won.
    EXPECT_EQ(Profile::CurrentLevelIndex.Get(), 10);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(1.5);
    EXPECT_FALSE(world.IsShowingBonus());
    // Index 10 belongs to the second location, so the return brings back preset 1 and not the
    // first one.
    EXPECT_EQ(world.CurrentPresetIndex(), 1);
}

// One decision an offer: a second tap, or the bot's click after the player's, changes nothing.
TEST_F(LevelFlowTest, AFinishingMoveIsDecidedOnceWhetherAcceptedMissedOrSkipped) {
    BootAt(0);
    WinLevel([&](FatalityUIService& offer) {
        // A remote change while the offer is open leaves its own buttons in place.
        GlobalSettings::FatalityVariantIndex.Set(3);
        EXPECT_EQ(offer.FatalityType(), FatalityTypes::Slider);
        // The first answer is the one that counts; the accept and the click after it must not
        // start the move.
        offer.OnFatalitySkip();
        offer.OnFatalityAccept();
        offer.Click();
    });
    EXPECT_EQ(fatalityRuns, 0);
    ASSERT_FALSE(fatalityFails.empty());
    // A skip is reported with the same reason as a miss.
    EXPECT_EQ(fatalityFails.back(), GameMessages::FatalityFailReason::UserMiss);
    EXPECT_TRUE(Profile::IsFatalityFirst.Get()) << "a skipped first move stays free and certain";
}

// The mended faults of the level flow, each the way a player could meet it.
// A generated level pays more for its enemies the further the road goes: what drops is the level's sum,
// not the template's.
TEST_F(LevelFlowTest, AnEnemyDropsTheMoneyItsLevelGaveIt) {
    BootAt(13);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    ReachMerge();
    // Read while the stage is still there; after the kill the current stage may be gone or be
    // another one.
    const int owed = Stage()->stage->enemyData->moneyCount;
    ASSERT_GT(owed, 10) << "a level this far on pays more than the template's own";
    Arm();
    KillEnemy();
    // Just long enough for the money to drop, and short enough that the hero has not yet run over
    // it.
    RunFrames(2);
    int dropped = 0;
    // Adds up what the packs hold, as one pack may stand for more than one coin.
    for (const MoneyPack* pack : Scenes::FindAll<MoneyPack>()) dropped += pack->count;
    EXPECT_EQ(dropped, owed);
}

TEST_F(LevelFlowTest, ADamagedNegativeIndexPlaysTheFirstLevel) {
    BootAt(-3);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    ASSERT_TRUE(Find<GameplayControlService>().currentLevelData);
    EXPECT_EQ(Find<GameplayControlService>().currentLevelData->LevelIndex, 0);
}

TEST_F(LevelFlowTest, AChestWaitsForTheNewLocationAndAChoiceWithoutAStageCountsForNothing) {
    BootAt(6);
    GameLevel::Publish(ChestItemChoosedNotification{});  // no stage runs: nothing to finish
    // The test plays the background's part here, holding the location back and releasing it below.
    GameLevel::Publish(GameMessages::BackgroundStateChanged{.isReady = false});
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    auto& chestStage = Find<ChestStageProcessor>();
    RunFrames(3);
    EXPECT_EQ(chestStage.Chest(), nullptr) << "the hero is about to be moved back to the road's start";
    GameLevel::Publish(GameMessages::BackgroundStateChanged{.isReady = true});
    // No frame has run since the message, so the chest must be made while the message is being
    // handled.
    EXPECT_NE(chestStage.Chest(), nullptr);
    EXPECT_TRUE(chestStage.IsRunning());
}

TEST_F(LevelFlowTest, AnEnemyThatCannotBeBuiltFailsItsStageInsteadOfStalling) {
    BootAt(3);
    auto level = std::make_shared<LevelData>();
    // A new LevelData has no random generator, so a level built by hand brings its own, seeded to
    // give the same run each time.
    level->RandomGenerator = std::make_shared<SeededRandom>(3);
    level->LevelIndex = 3;
    // The enemy record is left at its defaults, which give the builder nothing to make an enemy
    // from.
    level->Stages = {std::make_shared<LevelStageStart>(),
                     std::make_shared<EnemyStage>(std::make_shared<EnemyData>(), ItemList{})};
    GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = level});
    // The failure arrives within the publish call itself; the test runs no frame in between.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0]->IsCompletedSuccessfully);
    EXPECT_EQ(TakeErrors("the enemy could not be built"), 1);
}

TEST_F(LevelFlowTest, TheBoardClosesWhenTheLevelEndsAndAnUnarmedHeroGetsNoFinishingMove) {
    BootAt(0);
    std::vector<bool> boardStates;
    // Subscribed directly, since BootAt has already run the queued list.
    GameLevel::Subscribe<GameMessages::SetMergeFieldState>(
        &PerBoot(), [&](const GameMessages::SetMergeFieldState& state) { boardStates.push_back(state.IsAvailable); });
    // The kill key, or a skill, can end the last fight with the hero's hands empty.
    for (int stage = 0; stage < 3; ++stage) {
        ASSERT_TRUE(RunUntil([&] { return Stage() && Stage()->status == Status::MERGE; }, 30));
        KillEnemy();
        RunSeconds(1.5);
    }
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 20));
    EXPECT_EQ(fatalityRuns, 0);
    ASSERT_FALSE(fatalityFails.empty());
    // No offer was made at all, and the reason given is the missing weapon, not a miss by the
    // player.
    EXPECT_EQ(fatalityFails.back(), GameMessages::FatalityFailReason::NoFatalityOnWeapon);
    ASSERT_FALSE(boardStates.empty());
    // The board is opened and closed again during the level; the last message is the one that must
    // say closed.
    EXPECT_FALSE(boardStates.back());
}

TEST_F(LevelFlowTest, AWeaponOfferDuringAFightLeavesADeadFighterAlone) {
    BootAt(2);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    ReachMerge();
    Arm();
    PlayerController::enemy->Kill();
    // Called in the same frame as the kill, when the stage has had no frame to act on the death.
    Stages().StopFightingStartMerge(GameMessages::ItemDroppedToField::DropPlacement::Nothing, true);
    // The stage may already be gone, which is as good as finished, so null is read that way and
    // does not fail the test.
    EXPECT_NE(Stage() ? Stage()->status : Status::FINISHED, Status::MERGE) << "no board for a finished fight";
}

// A bonus level carries the main index: its win must not move the road on as well as the main level's.
TEST_F(LevelFlowTest, BonusLevelsSwitchTheLookEveryTimeAndNeverMoveTheRoadOn) {
    BootAt(11);
    auto& world = Find<BackgroundGenerationService>();
    EXPECT_EQ(world.CurrentPresetIndex(), 1);
    // One record serves for both starts and for the win below, so the type and the index are the
    // same in all of them.
    auto won = std::make_shared<LevelProcessingData>();
    won->levelData = std::make_shared<LevelData>();
    won->levelData->LevelType = LevelData::LevelTypes::BONUS;
    won->levelData->LevelIndex = 11;
    auto run = std::make_shared<LevelCompletionStage>();
    run->FinishRunDuration = 1000;  // the test ends the level
    won->levelData->Stages = {run};
    won->IsCompletedSuccessfully = true;
    // The second start comes without a finish between, so a look that merely toggled would be back
    // to the ordinary one.
    for (int time = 0; time < 2; ++time) {
        GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = won->levelData});
        RunSeconds(1.2);
        EXPECT_TRUE(world.IsShowingBonus()) << "bonus level " << time;
        // Compares addresses: the flag alone could say bonus while another preset is on show.
        EXPECT_EQ(world.ShownPreset(), &*world.bonusLevelPreset) << "bonus level " << time;
    }
    GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = won});
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(1.2);
    // The win carried index 11, yet the road is where it was before the bonus level.
    EXPECT_EQ(world.CurrentPresetIndex(), 1);
    EXPECT_FALSE(world.IsShowingBonus());
}

// Two stackable rewards of kinds not yet owned: the level pays a and b, the doubling a and b again.
TEST_F(LevelFlowTest, DoublingAddsTheRewardsAgainAsNewEntries) {
    BootAt(3);
    auto& inventory = Scenes::Current().container.Resolve<Inventory>();
    const auto* keys = ItemsDatabase::Get().Named("Keys");
    const auto* gems = ItemsDatabase::Get().Named("Gems");
    const int keysBefore = inventory.GetItemsCount(keys), gemsBefore = inventory.GetItemsCount(gems);
    auto level = std::make_shared<LevelData>();
    level->LevelIndex = 3;
    level->RandomGenerator = std::make_shared<SeededRandom>(3);
    auto run = std::make_shared<LevelCompletionStage>();
    run->FinishRunDuration = 0.1f;
    level->Stages = {run};
    GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = level});
    // The record is made when the level starts, so the rewards go in after that and before the run
    // of 0.1 s ends and pays them.
    auto& record = *Find<GameProgressTrackingService>().ProcessingData;
    record.Rewards = {std::make_shared<InventoryItem>(keys, 2), std::make_shared<InventoryItem>(gems, 3)};
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 5));
    EXPECT_EQ(inventory.GetItemsCount(keys), keysBefore + 2);
    GameLevel::Publish(GameMessages::RewardMultiplyRequest{.IsSkiped = true});
    // Two keys from the level and two from the doubling; the gems go from 3 to 6 in the same way.
    EXPECT_EQ(inventory.GetItemsCount(keys), keysBefore + 4);
    EXPECT_EQ(inventory.GetItemsCount(gems), gemsBefore + 6);
    EXPECT_TRUE(record.WasRewardDoubled);
    // If the inventory stacked onto the record's own item, this count would have grown with the
    // second payment.
    EXPECT_EQ(record.Rewards[0]->count, 2) << "the level's own record is left as it was";
}

// A full board on which nothing merges could never take the chosen item: the chest lets the player go on.
TEST_F(LevelFlowTest, AChestOverAFullBoardThatCannotMergeOffersToGoOn) {
    BootAt(6);
    GameLevel::Publish(GameMessages::StartLevelRequest{});
    auto& chestStage = Find<ChestStageProcessor>();
    ASSERT_TRUE(RunUntil([&] { return chestStage.Chest() && chestStage.Chest()->IsOpened(); }, 15));
    MergeField& board = Find<MergeField>();
    board.Clear();
    RunFrames(2);
    // One of each, chosen so that no two of them merge; a repeated item could make a pair.
    const char* loners[] = {"Club",   "Torch",     "Spear",        "Sword",      "Hammer", "Bow",
                            "Pistol", "MagicWand", "WoodenShield", "IronShield", "Cannon", "Flamethrower"};
    for (const char* name : loners) board.PlaceRandom(ItemCatalog::Get().Named(name));
    RunSeconds(1);
    // These two checks prove the setup: with a free tile or a possible merge the chest would have
    // no reason to offer the button.
    ASSERT_FALSE(board.HasFreeTiles());
    ASSERT_FALSE(BoardHasAnyMerge(board));
    BonusChest& chest = *chestStage.Chest();
    chest.OnItemChoose(0);
    // The refused choice must leave the chest open, or the player would lose the item without a
    // word.
    EXPECT_FALSE(chest.IsFinished());
    ASSERT_TRUE(chest.continueButton);
    EXPECT_TRUE(chest.continueButton->object->IsActiveInHierarchy());
    chest.continueButton->Click();
    EXPECT_TRUE(chest.IsFinished());
    // The click ends the stage in the same call, without a frame in between.
    EXPECT_FALSE(chestStage.IsRunning());
}

// A stage that finishes inside its own start hands on at once, so the next stage is announced before it;
// a level's end puts its lootbox in a slot, or, with the row full, asks for a replace, and notes the drop.
TEST_F(LevelFlowTest, StagesRunInOrderAndADropOnAFullRowAsksToReplaceIt) {
    BootAt(27);
    auto& slots = Find<LootboxDataService>();
    const int kind = slots.Kinds().front().id;
    // Fills the whole row, so that the lootbox won below finds no free slot.
    for (int slot = 0; slot < slots.slotsCount; ++slot) slots.AddLootbox(slots.Create(kind));
    std::vector<std::string> said;
    GameLevel::Subscribe<GameMessages::StageProcessingStarted>(
        &PerBoot(), [&](const auto& message) { said.push_back(std::string("start ") + message.Stage->TypeName()); });
    GameLevel::Subscribe<GameMessages::LevelStageCompletedNotification>(&PerBoot(), [&](const auto& message) {
        said.push_back("done " + std::to_string(message.StageIndex) + (message.Result ? "" : " failed"));
    });
    auto level = std::make_shared<LevelData>();
    level->LevelIndex = 27;
    level->RandomGenerator = std::make_shared<SeededRandom>(27);
    level->Stages = {std::make_shared<InstallPerksStage>(), std::make_shared<LevelStageStart>()};
    GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = level});
    // Read from the inside out: the perks stage finishes inside its own start and so begins the
    // next, which does the same and begins the run. The run stays open, so its start is announced
    // first, and the two outer starts follow as the calls return.
    EXPECT_EQ(said, (std::vector<std::string>{"done 0", "done 1", "start LevelCompletionStage", "start LevelStageStart",
                                              "start InstallPerksStage"}));
    ASSERT_EQ(level->Stages.size(), 3u) << "the run to the level's end is added once";
    // Set after the start, when the record exists, and before the run ends, when the lootbox is
    // handed out.
    Find<GameProgressTrackingService>().ProcessingData->Lootbox = slots.Create(kind);
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 5));
    EXPECT_TRUE(outcomes[0]->IsCompletedSuccessfully);
    EXPECT_TRUE(outcomes[0]->lootboxRepalceRequest);
    EXPECT_TRUE(slots.IsReplacing());
    EXPECT_EQ(Profile::LastLootboxDropLevel.Get(), 27);
    // Index 2 is the added run, the last of the three stages to finish.
    EXPECT_EQ(said.back(), "done 2");
}

}  // namespace
