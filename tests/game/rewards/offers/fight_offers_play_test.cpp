// The fight offers in the real game: one shows up during a level, and is taken, refused or left to run out.
#include "engine/base/format.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/data/level_data.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"
#include "game/rewards/offers/fight_offers.h"
#include "game/rewards/offers/rv_rewards_screen.h"
#include "support/game_test.h"

namespace {

class FightOffersPlayTest : public GameTest {
protected:
    // Every video the game asks for, into `videos`.
    void RecordVideos() {
        GameLevel::Subscribe<GameMessages::RequestRv>(
            &listener, [this](const GameMessages::RequestRv& video) { videos.push_back(video); });
    }

    // A hero who neither falls nor wins while nobody punches, in a level that gets offers. The remote
    // chances may pick the kind that comes first.
    void StartLevel(const char* video, const char* chances = "") {
        Boot([] {
            Profile::CurrentLevelIndex.Set(3);
            Profile::HealthLevel.Set(300);
        });
        Drive(fmt::format(R"(services {{"rewarded": "{}", "interstitial": "unavailable", "remoteConfig": {{{}}}}})",
                          video, chances) +
              "\nwait 1\ntap StartButton");
        service = &Find<RVRewardsOfferService>();
        service->OnRVFinished.Add(&listener, [this](RVRewardsOffer* offer, bool accepted) {
            finished.push_back({offer ? offer->key : "", accepted});
        });
        service->OnItemRemoved.Add(&listener, [this] { ++removed; });
        ASSERT_TRUE(RunUntil([&] { return Shown() != nullptr; }, 10));
    }

    RVRewardsOfferService::RVSlot* Shown() {
        for (auto& slot : service->Slots())
            if (slot.HasOffer()) return &slot;
        return nullptr;
    }

    RVRewardsOfferService* service = nullptr;
    std::vector<GameMessages::RequestRv> videos;
    Object listener;  // after what its handlers fill, so it lets go of them first
    std::vector<std::pair<std::string, bool>> finished;
    int removed = 0;
};

TEST_F(FightOffersPlayTest, AWatchedVideoGrantsTheOfferedReward) {
    StartLevel("watched");
    const std::string key = Shown()->Offer->key;
    ASSERT_EQ(Find<RVRewardsScreen>().CreatedDisplays().size(), 1u);
    // The display slides in from the edge.
    const Ref<RVRewardDisplay> display = Find<RVRewardsScreen>().CreatedDisplays().front();
    EXPECT_GT(display->SlidePosition(), 0.8f) << "it popped up in place";
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(display->SlidePosition(), 0);
    Drive("wait 0.5\ntap RewardDisplay");
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 5));
    EXPECT_EQ(finished.front(), std::make_pair(key, true));
    EXPECT_EQ(Shown(), nullptr);
    if (key == "RV_Weapon") {
        EXPECT_NE(Find<RVRewardWeaponOffer>().AcceptedItem(), nullptr);
    } else if (key == "RV_DefendDrone") {
        EXPECT_NE(Find<RVRewardDefendDroneOffer>().Instance(), nullptr);
    }
    // The display slides out and stays as the column's placeholder.
    RunSeconds(0.5);
    ASSERT_EQ(Find<RVRewardsScreen>().HiddenDisplays().size(), 1u);
    EXPECT_FLOAT_EQ(Find<RVRewardsScreen>().HiddenDisplays().front()->SlidePosition(), 1);
}

TEST_F(FightOffersPlayTest, ARefusedVideoGrantsNothingAndFreesTheSlot) {
    StartLevel("skipped");
    Drive("wait 0.5\ntap RewardDisplay");
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 5));
    EXPECT_FALSE(finished.front().second);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Find<RVRewardWeaponOffer>().AcceptedItem(), nullptr);
    EXPECT_EQ(Find<RVRewardDefendDroneOffer>().Instance(), nullptr);
}

TEST_F(FightOffersPlayTest, AnOfferLeftAloneRunsOutAndItsSlotWaitsTheFullCooldown) {
    StartLevel("watched");
    RVRewardsOfferService::RVSlot& slot = *Shown();
    const double appeared = slot.LastOfferTime;
    ASSERT_TRUE(RunUntil([&] { return !slot.HasOffer(); }, 15));
    EXPECT_TRUE(finished.empty());
    EXPECT_GE(removed, 1);
    EXPECT_GE(RVRewardsOfferService::RVTime() - appeared, 11.9);
    EXPECT_DOUBLE_EQ(slot.NextFreeTime(), appeared + 60);
    RunSeconds(5);
    EXPECT_FALSE(slot.HasOffer());
}

// The cake: the hero holds it in his right hand for a bite, and the rage skill goes off at its first
// level. One cake a level.
TEST_F(FightOffersPlayTest, ATakenCakeIsEatenAndSetsOffTheRageOnceALevel) {
    StartLevel("watched", R"("RV_WPN_CHNC": "0", "RV_DRN_CHNC": "0", "RV_RCK_CHNC": "1")");
    ASSERT_EQ(Shown()->Offer->key, "RV_RageCake");
    auto& cake = Find<RVRewardRageCakeOffer>();
    ASSERT_NE(cake.skill, nullptr);
    int rages = 0;
    cake.skill->OnSkillStarted.Add(&listener, [&] { ++rages; });
    const InventoryItemArchetype* token = cake.rvArchetype;

    Drive("wait 0.5\ntap RewardDisplay");
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 5));
    EXPECT_EQ(finished.front(), std::make_pair(std::string("RV_RageCake"), true));
    EXPECT_EQ(rages, 1);
    EXPECT_EQ(cake.skill->Level, 0);
    ASSERT_NE(cake.inventory, nullptr);
    EXPECT_EQ(cake.inventory->GetItemsCount(token), 0) << "the token is taken back as it arrives";
    const auto& hand = *PlayerController::player->object->GetInChildren<PlayerHierarchy>()->rightHand;
    ASSERT_NE(hand.FindChild("RageCake"), nullptr);
    EXPECT_FALSE(cake.IsAvailable()) << "one cake a level";

    RunSeconds(cake.eatCakeTime + 0.1);
    EXPECT_EQ(hand.FindChild("RageCake"), nullptr) << "eaten";
    EXPECT_FALSE(cake.IsAvailable());
}

// Two weapon offers at once: each grants the weapon it showed, and a board that filled up during the
// video takes the token back without a weapon, a stray model or a stuck fight.
TEST_F(FightOffersPlayTest, EachWeaponOfferGrantsItsOwnWeaponAndAFullBoardGrantsNone) {
    StartLevel("interactive", R"("RV_WPN_CHNC": "1", "RV_DRN_CHNC": "0", "RV_RCK_CHNC": "0")");
    RecordVideos();
    const auto shownCount = [&] {
        return std::ranges::count_if(service->Slots(), &RVRewardsOfferService::RVSlot::HasOffer);
    };
    ASSERT_TRUE(RunUntil([&] { return shownCount() >= 2; }, 10));
    std::vector<RVRewardsOfferService::RVSlot*> shown;
    for (auto& slot : service->Slots())
        if (slot.HasOffer()) shown.push_back(&slot);
    std::ranges::sort(shown, {}, &RVRewardsOfferService::RVSlot::LastOfferTime);
    auto& weapons = Find<RVRewardWeaponOffer>();
    const ItemObject* first = weapons.WeaponOf(shown[0]->RewardItem);
    const ItemObject* second = weapons.WeaponOf(shown[1]->RewardItem);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second) << "the showcase weapon, then one from the pool";

    MergeField& board = *MergeField::Instance();
    const auto onTheBoard = [&](const ItemObject* weapon) {
        return std::ranges::count_if(board.AllTiles(), [&](const Ref<FieldTile>& tile) {
            return tile && tile->PlacedItem() && tile->PlacedItem()->itemObject == weapon;
        });
    };
    const auto before = onTheBoard(first);
    service->UseReward(*shown[0]);
    ASSERT_FALSE(videos.empty());
    videos.back().SuccessCallback();
    RunFrames(2);
    EXPECT_EQ(onTheBoard(first), before + 1);
    EXPECT_EQ(weapons.AcceptedItem(), first);

    // The second video ends on a board that filled up while it played.
    service->UseReward(*shown[1]);
    ASSERT_EQ(videos.size(), 2u);
    while (board.HasFreeTiles()) board.PlaceRandom(first);
    RunFrames(2);
    const int items = board.ItemsCount();
    videos.back().SuccessCallback();
    RunFrames(2);
    EXPECT_EQ(board.ItemsCount(), items);
    EXPECT_EQ(weapons.inventory->GetItemsCount(weapons.rvArchetype), 0) << "the token is taken back";
    EXPECT_TRUE(Logged("found no tile"));
    EXPECT_FALSE(shown[1]->HasOffer());
}

// A weapon taken after the hero fell leaves the fight where it is: once the player leaves the pause
// that the video brought, the revive popup, not the board, comes next.
TEST_F(FightOffersPlayTest, AWeaponTakenAfterTheHeroFellDoesNotReopenTheBoard) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    service = &Find<RVRewardsOfferService>();
    RecordVideos();
    Drive(R"(services {"rewarded": "unavailable", "interstitial": "unavailable", "remoteConfig": {"MFRV": "0"}})"
          "\nwait 1\ntap StartButton\nwait 3\ndrag Wood Stone\nwait 0.5\ndrag StoneAxe Hero");
    auto& processor = Find<EnemyStageProcessor>();
    ASSERT_TRUE(RunUntil([&] { return processor.IsFighting() && !PlayerController::player->IsAlive(); }, 120));

    auto& weapons = Find<RVRewardWeaponOffer>();
    service->AddOffer(weapons.GetNextRewardItem(), weapons.rvArchetype, weapons);
    RVRewardsOfferService::RVSlot* slot = Shown();
    ASSERT_NE(slot, nullptr);
    service->UseReward(*slot);
    ASSERT_FALSE(videos.empty());
    videos.back().SuccessCallback();  // a reward reported late, after the close
    RunFrames(2);
    EXPECT_TRUE(processor.IsFighting()) << "the fight waits for the revive";
    const std::string seen = Drive("until text \"SECOND CHANCE\" 10\ntap ResumeButton\nwait 1.5\nlook");
    ASSERT_NE(seen.find("ReviveFreeButton"), std::string::npos) << seen;
    Drive("tap ReviveFreeButton\nwait 2");
    EXPECT_TRUE(PlayerController::player->IsAlive());
    EXPECT_TRUE(processor.IsFighting());
    EXPECT_NE(processor.EquippedItem(), nullptr) << "revived with his weapon in hand";
}

// A weapon taken while the finishing move is offered leaves the hero holding his own, and the move
// then runs and ends the level. Stopping the fight for the board there would take the weapon that the
// move needs.
TEST_F(FightOffersPlayTest, AWeaponTakenDuringTheFinishingMoveOfferLeavesTheMoveItsWeapon) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    service = &Find<RVRewardsOfferService>();
    RecordVideos();
    bool offered = false, won = false;
    GameLevel::Subscribe<GameMessages::RequestFatality>(&listener, [&] { offered = true; });
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(
        &listener, [&](const GameMessages::LevelProcessingFinished& end) {
            won = end.ProcessingData && end.ProcessingData->IsCompletedSuccessfully;
        });
    Drive(R"(services {"rewarded": "unavailable", "interstitial": "unavailable", "remoteConfig": )"
          R"({"MFRV": "0", "FATALITY_CH": "100", "FATALITY_TP": "3"}})"
          "\nwait 1\ntap StartButton\nwait 3\ndrag Wood Stone\nwait 0.5");
    // The kill key fells each enemy the axe has reached; the last one asks for the finishing move.
    auto& processor = Find<EnemyStageProcessor>();
    for (int enemy = 0; enemy < 6 && !offered; ++enemy) {
        Drive("drag StoneAxe Hero\nwait 1.5\nkey K");
        ASSERT_TRUE(RunUntil([&] { return offered || !processor.IsFighting(); }, 10));
        if (!offered) Drive("wait 3");
    }
    ASSERT_TRUE(offered);
    Drive("until button FatalityAcceptButton 3");
    ASSERT_TRUE(processor.IsFighting());
    const ItemCraft* axe = processor.EquippedItem();
    ASSERT_NE(axe, nullptr);

    auto& weapons = Find<RVRewardWeaponOffer>();
    service->AddOffer(weapons.GetNextRewardItem(), weapons.rvArchetype, weapons);
    ASSERT_NE(Shown(), nullptr);
    service->UseReward(*Shown());
    ASSERT_FALSE(videos.empty());
    videos.back().SuccessCallback();
    RunFrames(2);
    EXPECT_EQ(processor.EquippedItem(), axe) << "still in the hero's hand";
    EXPECT_TRUE(processor.IsFighting()) << "the board stays shut";

    const std::string seen = Drive("wait 0.5\nlook");
    if (seen.find("ResumeButton") != std::string::npos) Drive("tap ResumeButton\nwait 0.5");
    Drive("tap FatalityAcceptButton");
    ASSERT_TRUE(RunUntil([&] { return won; }, 30)) << "the move ends and the level with it";
}

}  // namespace
