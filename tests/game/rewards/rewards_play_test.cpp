// Whole-game runs of the rewards, driven by taps as a player would, with the wall clock moved.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/json.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/drop_item_card.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/data/level_data.h"
#include "game/levels/data/level_stages.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_open_screen.h"
#include "game/rewards/lootboxes/lootbox_open_service.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/offline/offline_earnings.h"
#include "game/rewards/shop/shop_screen.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/rewards/skins/skins.h"
#include "game/rewards/skins/skins_screen.h"
#include "game/services/integration.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/ui_service.h"
#include "support/game_test.h"

namespace {

// A hero far stronger than level 25 wins it with bare fists. The lootbox lesson, which takes the first
// lootbox by the hand, has its own tests; here the player has had it.
void StrongHeroAtFirstLootboxLevel() {
    Profile::LootboxTutorialFinished.Set(true);
    Profile::CurrentLevelIndex.Set(25);
    Profile::HealthLevel.Set(300);
    Profile::AttackLevel.Set(300);
}

void SetGems(int gems) {
    Prefs::SetString("INVENTORY", fmt::format(R"({{"Data":["{{\"Count\":{},\"ArchetypeId\":1002}}"]}})", gems));
}

int Gems() {
    const Json inventory = Json::Parse(Prefs::GetString("INVENTORY"));
    for (const Json& entry : inventory["Data"].Items()) {
        const Json item = Json::Parse(entry.AsString());
        if (item["ArchetypeId"].AsInt() == 1002) return item["Count"].AsInt();
    }
    return 0;
}

Json SavedSlots() { return Json::Parse(Prefs::GetString("Lootboxes_Json"))["lootboxDatas"]; }

// Starts the level, punches until it is won, and goes back to the menu past the lootbox and the prompt.
constexpr const char* kWinTheLevel = R"(
services {"rewarded": "watched", "interstitial": "unavailable"}
wait 1
tap StartButton
wait 3
)";

std::string Punches(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "key K\nwait 0.25\n";
    return lines + "until text CONTINUE 30\nwait 2\n";
}

class RewardsPlayTest : public GameTest {};

TEST_F(RewardsPlayTest, ALootboxDropsIsStartedSurvivesARestartAndOpensWhenItsTimeIsUp) {
    Boot(StrongHeroAtFirstLootboxLevel);
    Drive(std::string(kWinTheLevel) + Punches(160) + R"(
tap ContinueButton
wait 1.5
tap ContinueButton
wait 1
tap DeclineButton
wait 0.5
tap LootboxSlot0
until text "START OPENING" 2
wait 0.5
tap StartOpeningButton
wait 1
)");
    ASSERT_EQ(SavedSlots().Items().size(), 3u);
    EXPECT_TRUE(SavedSlots().Items()[0]["isStartedOpening"].AsBool());

    Boot();  // a restart on the same save
    Drive(R"(
wait 1
tap LootboxesTab
until text "m." 2
clock 900
wait 0.5
until text OPEN 2
tap LootboxSlot0
wait 1
)");
    // A tap for each reward, then the totals.
    const Lootbox* opening = Find<LootboxOpenService>().Current();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(SavedSlots().Items()[0].IsNull()) << "taken out of its slot as it was paid";
    for (size_t i = 0; i < opening->Rewards.size(); ++i) Drive("tap LootboxOpeningTap\nwait 0.6\n");
    Drive(R"(
tap LootboxOpeningTap
until text COLLECT 3
wait 1.5
tap LootboxCollectButton
wait 0.5
)");
    EXPECT_FALSE(Find<LootboxOpenService>().IsOpen());
    EXPECT_TRUE(SavedSlots().Items()[0].IsNull()) << "opened and gone";
    EXPECT_FALSE(Find<LootboxDataService>().CurrentLootboxes()[0]);
}

// The cells of a card's perk shape that show, the main one included; 0 when the card has no shape.
int ShapeCells(const DropItemCard& card) {
    const GameObject& area = *card.mapItemTemplate->object->Parent();
    if (!area.IsActive()) return 0;  // the small cards wait on a hidden page
    return static_cast<int>(
        std::ranges::count_if(area.Children(), [](const GameObject* cell) { return cell->IsActive(); }));
}

// The words under the chest say what the next tap does, and a perk's cards, large and small, show the
// shape it takes on the board, while the money's do not.
TEST_F(RewardsPlayTest, AnOpeningSaysWhatTheNextTapDoesAndAPerkCardShowsItsShape) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    const InventoryItemArchetype* perk = nullptr;
    for (const InventoryItemArchetype* archetype : ItemsDatabase::Get().All())
        if (const auto* behaviour = archetype->GetBehaviour<PerkItemBehaviour>();
            behaviour && behaviour->shape.map.map.size() >= 3 && !perk)
            perk = archetype;
    ASSERT_NE(perk, nullptr);
    const auto cells = static_cast<int>(perk->GetBehaviour<PerkItemBehaviour>()->shape.map.map.size());
    const InventoryItemArchetype* money = ItemsDatabase::Get().Named("Money");

    auto& service = Find<LootboxOpenService>();
    auto& screen = Find<LootboxOpenScreen>();
    service.OpenLootbox(Lootbox{.Rewards = {{perk, 1}, {money, 50}}});
    RunFrames(2);
    EXPECT_EQ(screen.tapHintText->text, "TAP TO OPEN");
    const auto& small = screen.totalCardsParent->Children();
    ASSERT_EQ(small.size(), 2u);
    const DropItemCard& smallPerk = *small[0]->Get<DropItemCardSetup>()->dropItemCard;
    const DropItemCard& smallMoney = *small[1]->Get<DropItemCardSetup>()->dropItemCard;
    EXPECT_EQ(ShapeCells(smallPerk), cells);
    EXPECT_EQ(ShapeCells(smallMoney), 0);
    EXPECT_FALSE(smallPerk.countText->IsEnabled()) << "one perk is no count";
    EXPECT_TRUE(smallMoney.countText->IsEnabled());

    const DropItemCard& big = *screen.dropItemCardSetup->dropItemCard;
    service.OpenNext();
    RunFrames(2);
    EXPECT_EQ(screen.tapHintText->text, "TAP FOR THE NEXT ONE");
    EXPECT_EQ(ShapeCells(big), cells);
    service.OpenNext();
    RunFrames(2);
    EXPECT_EQ(screen.tapHintText->text, "TAP TO SEE THEM ALL");
    EXPECT_EQ(ShapeCells(big), 0) << "the perk's cells are gone from the reused card";
    service.OpenNext();
    EXPECT_FALSE(screen.tapHintText->object->IsActiveInHierarchy()) << "the totals need no words";
}

// Three slots already full: a crystal box three hours from ready, a royal chest and a wooden box.
void FullSlots() {
    StrongHeroAtFirstLootboxLevel();
    SetGems(100);
    Profile::IsFirstLootbox.Set(false);
    const int64_t now = (1'800'000'000 * WallClock::kTicksPerSecond) + WallClock::kUnixEpochTicks;
    const auto box = [&](int id, bool started, double left) {
        const int64_t end = started ? now + static_cast<int64_t>(left * WallClock::kTicksPerSecond) : 0;
        return fmt::format(
            R"({{"id":{},"config":null,"isValid":true,"isStartedOpening":{},"startOpenTime":{{"value":{}}},)"
            R"("endOpenTime":{{"value":{}}},"overrideOpenTime":0}})",
            id, started, started ? now : 0, end);
    };
    Prefs::SetString("Lootboxes_Json", "{\"lootboxDatas\":[" + box(102, true, 3 * 3600) + "," + box(103, false, 0) +
                                           "," + box(101, false, 0) + "]}");
}

// The result window in its three lootbox states: nothing, a lootbox for a free slot, and one that
// waits for room with its two choices out. Its blocks keep a clear gap between them, and the choices
// stay inside the lootbox's block, under its name.
TEST_F(RewardsPlayTest, TheResultWindowKeepsItsBlocksApartWhateverTheLootbox) {
    Boot(FullSlots);
    auto& screen = Find<LevelCompleteScreen>();
    GameObject& window = *Ref(screen.object->FindChild("Window"));
    const auto rect = [&](std::string_view name) { return UiRect::Of(*Ref(window.FindChild(name))).WorldRect(); };
    const ItemsDatabase& items = ItemsDatabase::Get();
    for (const int state : {0, 1, 2}) {
        auto result = std::make_shared<LevelProcessingData>();
        result->levelData = std::make_shared<LevelData>();
        result->levelData->LevelIndex = 25;
        result->IsCompletedSuccessfully = true;
        result->EarnedMoney = 300;
        for (const char* name : {"Gems", "Keys"})
            result->Rewards.push_back(std::make_shared<InventoryItem>(items.Named(name), 2));
        if (state > 0) {
            result->Lootbox = std::make_shared<LootboxData>();
            result->Lootbox->id = 101;
            result->lootboxRepalceRequest = state == 2;
        }
        screen.SetMetadata(result);
        screen.Show();
        RunSeconds(1);
        if (state > 0) screen.Continue();  // the lootbox's own step, which brings the choices out
        RunSeconds(1);

        std::vector<std::pair<std::string, Rect>> blocks = {{"ElementProgression", rect("ElementProgression")},
                                                            {"Rewards", rect("Rewards")},
                                                            {"Doubling", rect("Doubling")}};
        if (state > 0) blocks.emplace_back("Lootbox", rect("Lootbox"));
        if (state == 2) {
            // The borrowed slots stand where the element's bar would be.
            blocks.erase(blocks.begin());
            blocks.emplace_back("LootboxReplaceBlock", rect("LootboxReplaceBlock"));
            const Rect box = rect("Lootbox"), title = UiRect::Of(*screen.lootboxTitle->object).WorldRect();
            const Rect choices = rect("ReplaceChoices");
            EXPECT_TRUE(choices.min.x >= box.min.x && choices.max.x <= box.max.x && choices.min.y >= box.min.y &&
                        choices.max.y <= box.max.y);
            EXPECT_LE(choices.max.y, title.min.y) << "the choices sit under the name";
            EXPECT_TRUE(screen.replaceSlotButton->AcceptsTaps());
        }
        const float gap = 0.015f * window.Get<UiRect>()->WorldRect().Size().y;  // about 20 of the page's units
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = i + 1; j < blocks.size(); ++j) {
                const Rect grown{blocks[i].second.min - gap, blocks[i].second.max + gap};
                EXPECT_FALSE(grown.Overlaps(blocks[j].second))
                    << blocks[i].first << " and " << blocks[j].first << " touch, state " << state;
            }
        screen.Continue();
        RunSeconds(0.5);
    }
}

TEST_F(RewardsPlayTest, AVideoSpeedsALootboxUpAndGemsOpenOneAtOnce) {
    Boot(FullSlots);
    Drive(R"(
services {"rewarded": "watched", "interstitial": "unavailable"}
wait 31
tap LootboxesTab
wait 0.3
tap LootboxSlot0
until text "OPENING IN PROGRESS" 2
wait 0.5
)");
    Drive(R"(
tap OpenNowVideoButton
wait 2
)");
    const double left = Find<LootboxDataService>().CurrentLootboxes()[0]->GetRemainingSeconds();
    EXPECT_LT(left, 3 * 3600 - 7200) << "two hours off";
    EXPECT_GT(left, 3 * 3600 - 7200 - 60);

    Drive(R"(
tap LootboxPopupClose
wait 0.5
tap LootboxSlot1
until text "ROYAL CHEST" 2
wait 0.5
tap OpenNowGemsButton
wait 1
)");
    const Lootbox* opened = Find<LootboxOpenService>().Current();
    ASSERT_NE(opened, nullptr);
    int won = 0;
    for (const LootboxReward& reward : opened->Rewards)
        if (reward.archetype && reward.archetype->archetypeId == 1002) won += reward.count;
    EXPECT_EQ(Gems(), 100 - 80 + won) << "the royal chest's full price, and what it held";
    EXPECT_TRUE(SavedSlots().Items()[1].IsNull());
}

TEST_F(RewardsPlayTest, ANewLootboxTakesTheChosenSlotOfAFullRow) {
    Boot(FullSlots);
    Drive(std::string(kWinTheLevel) + Punches(160) + R"(
tap ContinueButton
wait 1.5
until text "SLOTS ARE FULL" 2
tap LootboxSlot1
until text "WILL BE LOST" 2
wait 0.5
tap ReplaceButton
wait 0.5
)");
    EXPECT_EQ(SavedSlots().Items()[1]["id"].AsInt(), 101) << "the royal chest gave way to the new wooden box";
    EXPECT_FALSE(SavedSlots().Items()[1]["isStartedOpening"].AsBool());
    EXPECT_EQ(SavedSlots().Items()[0]["id"].AsInt(), 102);
}

// The first level won by pointer, its last enemy finished in the green: that enemy's last coins are
// still on their way into the counter as the level ends. The money card shows what the level paid, and
// the video pays that again and shows twice as much, so the card and the counter agree throughout.
TEST_F(RewardsPlayTest, TheMoneyCardShowsWhatTheLevelPaidAndTheVideoPaysItAgain) {
    Boot();  // a new save: the first level starts by itself
    const int before = MoneyReceiver::CurrentMoney();
    Drive(R"(services {"rewarded": "watched", "interstitial": "unavailable"})");
    Drive(kFirstLevelThreeKills);
    Drive(R"(
wait 0.55
tap 270,700
until text PERFECT! 2
until text CONTINUE 20
wait 1
)");
    const DropItemCard& card = *Find<LevelCompleteScreen>().moneyCard;
    const int paid = MoneyReceiver::CurrentMoney() - before;
    ASSERT_GT(paid, 0);
    EXPECT_EQ(card.countText->text, fmt::format("+{}", paid));
    Drive(R"(
tap DoubleRewardButton
until not button DoubleRewardButton 5
wait 1
)");
    EXPECT_EQ(MoneyReceiver::CurrentMoney() - before, 2 * paid);
    EXPECT_EQ(card.countText->text, fmt::format("+{}", 2 * paid));
    Drive("tap ContinueButton\nuntil text FIGHT 20");
    EXPECT_EQ(MoneyReceiver::CurrentMoney() - before, 2 * paid) << "nothing more on the way to the menu";
}

TEST_F(RewardsPlayTest, OfflineMoneyIsClaimedAndDoubledAndABackwardClockPaysNothing) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(3);
        Profile::EarningsLevel.Set(2);
        Profile::LastEntryTime.Set(
            JsonDateTime{(1'800'000'000 - 5 * 3600) * WallClock::kTicksPerSecond + WallClock::kUnixEpochTicks});
    });
    const int before = MoneyReceiver::CurrentMoney();
    Drive(R"(
services {"rewarded": "watched", "interstitial": "unavailable"}
tap OfflineEarningsButton
until text "WELCOME BACK" 2
wait 0.5
tap OfflineDoubleButton
wait 2
)");
    const int earned = MoneyReceiver::CurrentMoney() - before;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(earned % 2, 0) << "paid twice over";

    // The player leaves, and comes back with the clock set a day earlier.
    Drive(R"(
background
foreground
clock -86400
)");
    Boot();
    Drive(R"(wait 0.5)");
    EXPECT_FALSE(Find<OfflineEarnings>().object->IsActiveInHierarchy() && Find<OfflineEarnings>().EarnAmount() > 0);
    EXPECT_EQ(Find<OfflineEarnings>().EarnAmount(), 0);
}

TEST_F(RewardsPlayTest, AVideoUnlocksASkinThatIsThenWornAndGemsBuyMoney) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(3);
        SetGems(80);
    });
    Drive(R"(
services {"rewarded": "watched", "interstitial": "unavailable"}
tap SkinsTab
until text "SKINS" 2
wait 0.5
tap SkinCardKnight
wait 2
)");
    const auto& cards = Find<SkinsScreen>().Cards();
    ASSERT_EQ(cards.size(), 6u);
    // While the cards are up, the screen's own camera shows the hero wearing them.
    const VirtualCamera* skinsCamera = Find<SkinsScreen>().screenCam.Get();
    ASSERT_NE(skinsCamera, nullptr);
    EXPECT_EQ(Find<CameraDirector>().LiveCamera(), skinsCamera);
    EXPECT_TRUE(cards[1]->CurrentSkin()->IsAvailable());
    Drive(R"(
tap SkinCardKnight
wait 0.5
)");
    EXPECT_EQ(Json::Parse(Prefs::GetString("Skins"))["currentSkinID"].AsInt(), 12);

    const int before = MoneyReceiver::CurrentMoney();
    Drive(R"(
tap ShopTab
until text "CASH" 2
wait 0.5
tap ExchangeButton80
wait 0.5
)");
    EXPECT_EQ(skinsCamera->priority, 0) << "the skins are put away";
    EXPECT_NE(Find<CameraDirector>().LiveCamera(), skinsCamera);
    EXPECT_EQ(Gems(), 0);
    EXPECT_GT(MoneyReceiver::CurrentMoney(), before);
}

// The banner lifts the bar of tabs, and the skins' cards with it: none lies under a tab.
TEST_F(RewardsPlayTest, TheSkinCardsStayAboveTheTabsWhileTheBannerShows) {
    Boot([] { Profile::CurrentLevelIndex.Set(8); });
    Drive(R"(
services {"interstitial": "unavailable"}
wait 1
tap SkinsTab
until text "SKINS" 2
wait 1
)");
    ASSERT_TRUE(Integration::IsBannerShown());
    const BottomMenuScreen& bar = *Find<UiService>().bottomMenuScreen;
    for (const SkinCard* card : Find<SkinsScreen>().Cards())
        for (const Ref<BottomMenuTab>& tab : bar.tabs)
            EXPECT_FALSE(UiRect::Of(*card->object).WorldRect().Overlaps(UiRect::Of(*tab->object).WorldRect()))
                << card->object->name << " under " << tab->object->name;
}

// Gems come only from lootboxes and from the levels' own rewards. Those alone, by level 30, let a new
// player try every use once: skip a video, open a lootbox at once, and trade for money.
TEST_F(RewardsPlayTest, TheLevelsPayEnoughGemsByLevelThirtyToTryEachUse) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    const LootboxDataService& lootboxes = Find<LootboxDataService>();
    int paid = 0, firstPaidAt = -1;
    for (int level = 0; level < 30; ++level)
        for (const auto& reward : Find<LevelGeneratorService>().GenerateRewardsForLevel(level))
            if (reward->archetype == lootboxes.gemArchetype) {
                paid += reward->count;
                if (firstPaidAt < 0) firstPaidAt = level;
            }
    int cheapestBox = INT_MAX, cheapestTrade = INT_MAX;
    for (const LootboxObject& type : lootboxes.lootboxes) cheapestBox = std::min(cheapestBox, type.gemsOpenCost);
    for (const PremiumCashPurchase* trade : Scenes::FindAll<PremiumCashPurchase>(Search::IncludeInactive))
        cheapestTrade = std::min(cheapestTrade, trade->price);
    const int skip = Find<LevelCompleteScreen>().skipRvButton->Price();
    EXPECT_GE(paid, skip + cheapestBox + cheapestTrade);
    EXPECT_GE(firstPaidAt, 0);
    EXPECT_LT(firstPaidAt, 5) << "the first gems come early, with the first skip button";
}

// A level's authored gems come on top of all else it pays: the second boss keeps its skill cards beside
// them, and the designer's own first levels pay theirs too.
TEST_F(RewardsPlayTest, TheAuthoredGemsComeOnTopOfWhatEachLevelPays) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    LevelGeneratorService& generator = Find<LevelGeneratorService>();
    const GameplayControlService& control = Find<GameplayControlService>();
    // What winning the level pays, as the game builds it to be played, by kind.
    const auto pays = [&](int index) {
        const auto level = index < static_cast<int>(control.predefinedLevels.size())
                               ? generator.GeneratePredefinedData(*control.predefinedLevels[index], index)
                               : generator.GenerateLevel(index);
        std::map<const InventoryItemArchetype*, int> paid;
        for (const auto& stage : level->Stages)
            if (const auto* fight = dynamic_cast<const EnemyStage*>(stage.get()))
                for (const auto& reward : fight->Rewards) paid[reward->archetype] += reward->count;
        return paid;
    };
    const auto authored = generator.extraRewards;
    ASSERT_FALSE(authored.empty());
    for (const LevelGeneratorService::PredefinedRewards& entry : authored) {
        SCOPED_TRACE(fmt::format("level index {}", entry.Level));
        generator.extraRewards.clear();
        std::map<const InventoryItemArchetype*, int> expected = pays(entry.Level);
        generator.extraRewards = authored;
        for (const auto& reward : entry.Rewards) expected[reward->archetype] += reward->count;
        EXPECT_EQ(pays(entry.Level), expected);
    }
    const auto secondBoss = pays(11);
    EXPECT_EQ(std::ranges::count_if(secondBoss,
                                    [&](const auto& paid) {
                                        return paid.first->IsChildOf(generator.skillsArchetype) &&
                                               paid.second == generator.bossSkillCards;
                                    }),
              1);
    EXPECT_GT(secondBoss.at(Find<LootboxDataService>().gemArchetype), 0);
}

// Once the levels deal skill cards, the lootboxes that list them deal the cards of the game's own
// skills, and the slot popup says so.
TEST_F(RewardsPlayTest, TheLootboxesThatListSkillCardsDealTheGamesSkills) {
    Boot([] { Profile::CurrentLevelIndex.Set(30); });
    const LootboxDataService& lootboxes = Find<LootboxDataService>();
    std::vector<const InventoryItemArchetype*> cards;
    for (const PlayerSkillAsset* skill : Skills::All()) cards.push_back(skill->itemArchetype);
    const InventoryItemArchetype* skillsLine = ItemsDatabase::Get().Find("Skills");
    int listing = 0;
    for (const LootboxObject& type : lootboxes.lootboxes) {
        const auto lines = type.itemsGenerator.GetPossibleLoot(*lootboxes.world);
        if (std::ranges::none_of(lines, [&](const PossibleLoot& line) { return line.archetype == skillsLine; }))
            continue;
        ++listing;
        int dealt = 0;
        for (int seed = 0; seed < 100; ++seed)
            for (const LootboxReward& reward : type.itemsGenerator.Generate(seed, *lootboxes.world))
                if (std::ranges::find(cards, reward.archetype) != cards.end()) {
                    EXPECT_GE(reward.count, 1) << type.lootboxName;
                    ++dealt;
                }
        EXPECT_GT(dealt, 0) << type.lootboxName << " lists skill cards and never deals one";
    }
    EXPECT_GE(listing, 1);
}

}  // namespace
