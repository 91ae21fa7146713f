/*
 * Checks lootboxes from drop to payout: saving and loading, timers, gem prices, video boosts,
 * replacing when the slots are full, and the opening screen. The fixture pins the clock and gives
 * the data service two lootbox kinds, an inventory and a fixed game state, so times, prices and
 * rewards come out as exact numbers. A test calls MakeService first, then presses buttons or
 * publishes messages and reads the slots, the inventory, the saved text or the recorded messages.
 * A lootbox becomes ready during a frame, so moving the clock is not enough by itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "engine/base/json.h"
#include "engine/platform/prefs.h"
#include "engine/scene/clock.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_open_service.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "support/engine_test.h"

namespace {

// Gives the services fixed answers: keys may be generated, while perks, skills and elements have
// nothing to offer. A lootbox opened in these tests therefore pays its key reward alone.
struct PlainWorld : LootboxWorld {
    int CurrentLevelIndex() const override { return 40; }
    float NextUpgradesCost() const override { return 100; }
    bool KeysWillGenerate() const override { return true; }
    bool PerksWillGenerate() const override { return false; }
    bool SkillsWillGenerate() const override { return false; }
    std::optional<Element> NextElement() const override { return std::nullopt; }
    std::vector<Weighted> PerkWeights() const override { return {}; }
    std::vector<SkillCard> Skills() const override { return {}; }
};

using ResultTypes = GameMessages::LootboxReplacingUpdate::ResultTypes;

class LootboxServiceTest : public EngineTest {
protected:
    LootboxServiceTest() {
        gems = Archetype("Gems", 1002);
        coins = Archetype("Coins", 1004);
        inventory = std::make_unique<Inventory>(ItemsDatabase::Get());
        WallClock::Pin(1'700'000'000);
    }

    const InventoryItemArchetype* Archetype(std::string name, int id) {
        InventoryItemArchetype archetype;
        archetype.name = std::move(name);
        archetype.archetypeId = id;
        archetype.stackType = InventoryItemArchetype::StackType::STACKABLE;
        return ItemsDatabase::Get().Add(std::move(archetype));
    }

    // Builds a kind with one key generator. Minimum and maximum are both 3, so an opening adds
    // exactly 3 of `reward`, and the tests can tell from the balance how many times a lootbox has
    // paid.
    static LootboxObject Type(int id, int openTime, const InventoryItemArchetype* reward) {
        LootboxObject type;
        type.id = id;
        type.lootboxName = "Box" + std::to_string(id);
        type.openTime = openTime;
        type.gemsOpenCost = 40;
        auto keys = std::make_unique<LootboxKeyGenerator>();
        keys->archetype = reward;
        keys->countMin = keys->countMax = 3;
        type.itemsGenerator.alwaysGenerators.push_back(std::move(keys));
        return type;
    }

    // The service wakes on Add, so whatever it reads at waking is set in a template first.
    LootboxDataService& MakeService() {
        GameObject& object = GameObject::Create("Lootboxes");
        object.SetActive(false);
        open = &object.Add<LootboxOpenService>();
        open->inventory = inventory.get();
        service = &object.Add<LootboxDataService>();
        // Kind 1 takes an hour, kind 2 takes 9000 s, or two and a half hours. The second is longer
        // than the 7200 s a video takes off, so one video cannot finish it.
        service->lootboxes.push_back(Type(1, 3600, coins));
        service->lootboxes.push_back(Type(2, 9000, coins));
        service->gemArchetype = gems;
        service->world = &world;
        service->inventory = inventory.get();
        service->lootboxOpenService = open;
        object.SetActive(true);
        return *service;
    }

    std::shared_ptr<LootboxData> Drop(int id) { return service->Create(id); }

    // Takes all three slots, with kind 2 in the middle one, so the next AddLootbox throws.
    // MakeService must have run, because `service` is null until then.
    void FillSlots() {
        for (int id : {1, 2, 1}) service->AddLootbox(Drop(id));
    }

    PlainWorld world;
    std::unique_ptr<Inventory> inventory;
    const InventoryItemArchetype *gems, *coins;
    LootboxDataService* service = nullptr;
    LootboxOpenService* open = nullptr;
    Object listener;
};

// Goes from slots to text, from text to slots and back to the same text, first with an idle timer
// and then with a running one. The order of the keys matters too, since the text is compared as a
// whole.
TEST_F(LootboxServiceTest, TheSlotsAreSavedExactlyAsWrittenAndLoadBackIntoTheSameSlots) {
    MakeService();
    service->AddLootbox(Drop(1));
    service->AddLootbox(Drop(2));
    // Emptying slot 0 must not move the lootbox in slot 1, so the saved list is null, box, null:
    // an empty slot keeps its place.
    service->RemoveLootbox(0);
    const std::string text = Prefs::GetString("Lootboxes_Json");
    const Json saved = Json::Parse(text);
    ASSERT_EQ(saved["lootboxDatas"].Items().size(), 3u);
    EXPECT_TRUE(saved["lootboxDatas"].Items()[0].IsNull());
    EXPECT_TRUE(saved["lootboxDatas"].Items()[2].IsNull());
    const Json& box = saved["lootboxDatas"].Items()[1];
    std::vector<std::string> keys;
    for (const auto& [key, value] : box.AllMembers()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "config", "isValid", "isStartedOpening", "startOpenTime",
                                              "endOpenTime", "overrideOpenTime"}));
    EXPECT_EQ(box["endOpenTime"].Dump(), R"({"value":0})");
    EXPECT_EQ(box["config"]["keysConfig"].Dump(), R"({"min":3,"max":3})");
    EXPECT_TRUE(box["config"]["perksConfig"].IsNull());

    // Two steps, in this order: the profile reads the stored text, then the service rebuilds its
    // slots from what the profile holds.
    Profile::Lootboxes().Load();
    service->Load();
    ASSERT_EQ(service->CurrentLootboxes().size(), 3u);
    EXPECT_EQ(service->CurrentLootboxes()[0], nullptr);
    ASSERT_NE(service->CurrentLootboxes()[1], nullptr);
    EXPECT_EQ(service->CurrentLootboxes()[1]->id, 2);
    service->Save();
    EXPECT_EQ(Prefs::GetString("Lootboxes_Json"), text) << "a loaded record saves back unchanged";

    // The whole text, to the byte: a started timer keeps both instants as file times.
    service->CurrentLootboxes()[1]->StartOpening();
    service->Save();
    // File times count steps of 100 ns from 1601. The pinned clock, 1,700,000,000 s after 1970, is
    // 13,344,473,600 s after 1601, hence 133444736000000000. Kind 2 adds 9000 s, or 90,000,000,000
    // steps, which gives the end value.
    EXPECT_EQ(Prefs::GetString("Lootboxes_Json"),
              R"({"lootboxDatas":[null,{"id":2,"config":{"lootboxID":2,"lootboxName":"Box2",)"
              R"("lootboxColor":[1.0,1.0,1.0,1.0],"dropChance":0.2,"openTime":9000,"gemsOpenCost":40,)"
              R"("canOpenForRV":false,"itemsCount":[],"moneyConfig":null,"gemsConfig":null,"perksConfig":null,)"
              R"("elementConfig":null,"skillsConfig":null,"keysConfig":{"min":3,"max":3}},"isValid":true,)"
              R"("isStartedOpening":true,"startOpenTime":{"value":133444736000000000},)"
              R"("endOpenTime":{"value":133444826000000000},"overrideOpenTime":0},null]})");
}

// One service loads all the records in turn. Each case ends with an AddLootbox, so the next load
// meets an occupied slot and must replace it: the second case expects three empty slots although
// the first left a lootbox behind.
TEST_F(LootboxServiceTest, DamagedOrOddRecordsAreLoggedAndTheGameGoesOn) {
    struct Case {
        const char* text;
        std::vector<int> expectIds;  // per slot, 0 for empty
        // Set where loading must log at least one error, null where the log is not looked at.
        const char* error;
    };
    const Case cases[] = {
        // The id is required: the whole record is set aside.
        {R"({"lootboxDatas":[{"config":null,"isValid":true}]})", {0, 0, 0}, "Lootboxes_Json"},
        {"not json", {0, 0, 0}, "Lootboxes_Json"},
        // Shorter than the slots: padded, not written past.
        {R"({"lootboxDatas":[{"id":1,"isValid":true}]})", {1, 0, 0}, nullptr},
        // Longer: cut.
        {R"({"lootboxDatas":[null,null,null,{"id":2,"isValid":true}]})", {0, 0, 0}, nullptr},
        // A kind nobody knows any more: that slot stays empty.
        {R"({"lootboxDatas":[{"id":77,"isValid":true},{"id":2,"isValid":true}]})", {0, 2, 0}, "77"},
        // A time without its value is a timer that never started, not a damaged record.
        {R"({"lootboxDatas":[{"id":1,"isValid":true,"startOpenTime":{},"endOpenTime":{}}]})", {1, 0, 0}, nullptr},
        // One that never took its slot would hold it for good, out of reach of taps and replaces.
        {R"({"lootboxDatas":[{"id":1,"isValid":false},{"id":2,"isValid":true}]})", {0, 2, 0}, "slot 0"},
    };
    MakeService();
    for (const Case& c : cases) {
        Prefs::SetString("Lootboxes_Json", c.text);
        Profile::Lootboxes().Load();
        service->Load();
        std::vector<int> ids;
        for (const auto& lootbox : service->CurrentLootboxes()) ids.push_back(lootbox ? lootbox->id : 0);
        EXPECT_EQ(ids, c.expectIds) << c.text;
        // A config missing from the save is looked up again, so the slot can show it.
        for (const auto& lootbox : service->CurrentLootboxes()) {
            if (lootbox) {
                EXPECT_NE(lootbox->config, nullptr);
            }
        }
        if (c.error) {
            EXPECT_GE(TakeErrors(), 1) << c.text;
        }
        service->AddLootbox(Drop(1));  // never past the end
    }
    TakeErrors();
}

// Follows a lootbox that finds no free slot. AddLootbox throws but keeps it as the waiting one;
// TapSlot then chooses the slot to give up, and a LootboxReplaceRequest does the swap and
// announces how it was done.
TEST_F(LootboxServiceTest, FullSlotsWaitForAReplaceThatOpensAReadyLootboxFirst) {
    MakeService();
    FillSlots();
    const std::string before = Prefs::GetString("Lootboxes_Json");
    EXPECT_THROW(service->AddLootbox(Drop(2)), GameExceptions::NoFreeLootboxSlot);
    EXPECT_EQ(Prefs::GetString("Lootboxes_Json"), before) << "the waiting lootbox is not saved";
    service->SetReplacing(true);

    std::vector<ResultTypes> updates, replaced;
    GameLevel::Subscribe<GameMessages::LootboxReplacingUpdate>(
        &listener, [&](const GameMessages::LootboxReplacingUpdate& m) { updates.push_back(m.resultType); });
    GameLevel::Subscribe<GameMessages::LootboxReplaced>(
        &listener, [&](const GameMessages::LootboxReplaced& m) { replaced.push_back(m.resultType); });

    service->TapSlot(1);
    GameLevel::Publish(GameMessages::LootboxReplaceRequest{});
    EXPECT_EQ(updates, std::vector{ResultTypes::Replace});
    EXPECT_EQ(replaced, std::vector{ResultTypes::Replace});
    EXPECT_EQ(service->CurrentLootboxes()[1]->id, 2);
    EXPECT_FALSE(service->IsReplacing());
    EXPECT_EQ(inventory->GetItemsCount(coins), 0);

    // Again, with the chosen lootbox ready: it is opened and paid before it goes.
    service->CurrentLootboxes()[1]->StartOpening();
    // One second past kind 2's 9000 s. The clock alone does not make the lootbox ready; the frame
    // that follows does.
    WallClock::Shift(9001);
    RunFrames();
    EXPECT_THROW(service->AddLootbox(Drop(1)), GameExceptions::NoFreeLootboxSlot);
    service->SetReplacing(true);
    service->TapSlot(1);
    GameLevel::Publish(GameMessages::LootboxReplaceRequest{});
    EXPECT_EQ(updates.back(), ResultTypes::OpenAndReplace);
    EXPECT_EQ(replaced.back(), ResultTypes::OpenAndReplace);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3);
    EXPECT_EQ(service->CurrentLootboxes()[1]->id, 1);

    // Leaving without a replace forgets the waiting lootbox.
    EXPECT_THROW(service->AddLootbox(Drop(2)), GameExceptions::NoFreeLootboxSlot);
    service->SetReplacing(true);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    EXPECT_FALSE(service->IsReplacing());
    EXPECT_EQ(service->StashedLootbox(), nullptr);
    GameLevel::Publish(GameMessages::LootboxReplaceRequest{});
    // Still the two earlier replaces: with nothing waiting, the last request announces nothing.
    EXPECT_EQ(replaced.size(), 2u);
}

// The price is the full cost times the time left over the configured opening time, rounded to the
// nearest gem and never below one. With 40 gems for 3600 s, 1800 s cost 20, 135 s come to 1.5 and
// cost 2, and 134 s come to 1.49 and cost 1. A timer that has not started costs the full 40.
TEST_F(LootboxServiceTest, TheGemPriceFollowsTheTimeLeft) {
    MakeService();
    auto lootbox = Drop(1);  // 3600 s for 40 gems
    EXPECT_EQ(service->GetLootboxOpenCost(*lootbox), 40);
    lootbox->overrideOpenTime = 10;
    EXPECT_EQ(service->GetLootboxOpenCost(*lootbox), 40) << "the override does not enter the price";
    lootbox->overrideOpenTime = 0;
    struct Case {
        double left;
        int expect;
    };
    // A timer started with the clock thousands of years ahead, and the clock then put back, is priced at the
    // most an int holds, never wrapped round to a single gem.
    for (const Case c :
         {Case{1800, 20}, Case{135, 2}, Case{134, 1}, Case{-5, 1}, Case{2e11, std::numeric_limits<int>::max()}}) {
        lootbox->isStartedOpening = true;
        // The end is set from the time left, so the clock need not move. At 2e11 s the formula
        // gives about 2.22 billion gems, more than the 2,147,483,647 an int holds, so the price
        // stops there.
        lootbox->endOpenTime = JsonDateTime::UtcNow().AddSeconds(c.left);
        EXPECT_EQ(service->GetLootboxOpenCost(*lootbox), c.expect) << c.left;
    }
    // A configuration without an opening time costs one gem, not a division by zero.
    auto broken = std::make_shared<LootboxConfig>(*lootbox->config);
    // Changes a copy, since other lootboxes may hold the same configuration. The timer still has
    // the last case's 2e11 s to run, yet the price is one gem and not the int limit.
    broken->openTime = 0;
    lootbox->config = broken;
    EXPECT_EQ(service->GetLootboxOpenCost(*lootbox), 1);
}

// The button is pressed one gem short, at the exact price and again after the opening. The timer
// never starts, so the price stays at the full 40.
TEST_F(LootboxServiceTest, GemsOpenAtOnceOrSendThePlayerToTheShop) {
    MakeService();
    service->AddLootbox(Drop(1));
    // The test's own shared pointer keeps the lootbox alive after its slot lets it go, so the
    // button can be pressed on it again.
    const auto lootbox = service->CurrentLootboxes()[0];
    std::vector<ShopPosition> shops;
    GameLevel::Subscribe<GameMessages::OpenShop>(&listener,
                                                 [&](const GameMessages::OpenShop& m) { shops.push_back(m.Position); });
    inventory->AddItem(gems, 39);
    service->GemsButton(lootbox);
    EXPECT_EQ(shops, std::vector{ShopPosition::GEMS});
    EXPECT_EQ(inventory->GetItemsCount(gems), 39);
    EXPECT_NE(service->CurrentLootboxes()[0], nullptr);

    inventory->AddItem(gems, 1);
    service->GemsButton(lootbox);
    EXPECT_EQ(inventory->GetItemsCount(gems), 0);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3);
    EXPECT_EQ(service->CurrentLootboxes()[0], nullptr);
    service->GemsButton(lootbox);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3) << "an opened lootbox never pays again";
}

// Two lootboxes compete for the one timer that may run. A tap on a lootbox that is not ready shows
// the popup with a flag saying whether its timer may start. That flag turns true once the first
// timer is done, even though the first lootbox is still unopened.
TEST_F(LootboxServiceTest, OneTimerAtATimeAndReadinessIsNoticedOnTheNextFrame) {
    MakeService();
    service->AddLootbox(Drop(1));
    service->AddLootbox(Drop(2));
    const auto first = service->CurrentLootboxes()[0];
    const auto second = service->CurrentLootboxes()[1];
    std::vector<bool> canStart;
    service->OnShowPopup.Add(&listener,
                             [&](const std::shared_ptr<LootboxData>&, bool start) { canStart.push_back(start); });

    service->DefaultButton(first);
    EXPECT_TRUE(first->isStartedOpening);
    service->TapSlot(1);
    service->DefaultButton(second);
    EXPECT_FALSE(second->isStartedOpening) << "another timer is running";

    WallClock::Shift(3600);
    // The full hour has passed, but readiness is set during a frame, so the answer stays no until
    // RunFrames.
    EXPECT_FALSE(first->CanBeOpened());
    int ready = 0;
    first->OnCanBeOpened.Add(&listener, [&] { ++ready; });
    RunFrames(2);
    EXPECT_EQ(ready, 1);
    service->TapSlot(1);
    EXPECT_EQ(canStart, (std::vector<bool>{false, true}));
    service->TapSlot(0);  // a ready lootbox opens at a tap
    EXPECT_EQ(service->CurrentLootboxes()[0], nullptr);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3);
}

// The test plays the video provider: it records the requests and calls SuccessCallback itself. The
// first video comes with 8969 s left and takes off 7200, leaving 1769. The second comes 31 s
// later, with about 1738 s left, and opens the lootbox.
TEST_F(LootboxServiceTest, AVideoTakesTwoHoursOffOrOpensAndWaitsOutItsCooldown) {
    MakeService();
    std::vector<GameMessages::RequestRv> requests;
    GameLevel::Subscribe<GameMessages::RequestRv>(&listener,
                                                  [&](const GameMessages::RequestRv& m) { requests.push_back(m); });
    service->AddLootbox(Drop(2));
    const auto lootbox = service->CurrentLootboxes()[0];
    EXPECT_FALSE(service->CanBeOpenedRV(*lootbox));
    service->DefaultButton(lootbox);  // 9000 s

    service->RVButton(lootbox);
    EXPECT_TRUE(requests.empty()) << "no boost in the first 30 seconds";
    RunSeconds(31);
    service->RVButton(lootbox);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Placement, "Boost Lootbox Box2");
    requests[0].SuccessCallback();
    EXPECT_NEAR(lootbox->GetRemainingSeconds(), 9000 - 31 - 7200, 1);  // the wall clock runs with the frames
    service->RVButton(lootbox);
    EXPECT_EQ(requests.size(), 1u) << "the cooldown starts again";
    RunSeconds(31);
    service->RVButton(lootbox);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Placement, "Open Now Lootbox Box2");
    requests[1].SuccessCallback();
    EXPECT_EQ(service->CurrentLootboxes()[0], nullptr);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3);
    requests[1].SuccessCallback();
    EXPECT_EQ(inventory->GetItemsCount(coins), 3) << "a late second answer pays nothing";
}

// A lootbox can be opened while it waits, without ever holding a slot. That has to clear the
// waiting place and end replace mode, or a later replace request could put an already opened
// lootbox into a slot.
TEST_F(LootboxServiceTest, TheWaitingLootboxOpenedByVideoLeavesReplaceMode) {
    MakeService();
    FillSlots();
    const auto waiting = Drop(1);
    EXPECT_THROW(service->AddLootbox(waiting), GameExceptions::NoFreeLootboxSlot);
    service->SetReplacing(true);
    std::function<void()> success;
    GameLevel::Subscribe<GameMessages::RequestRv>(
        &listener, [&](const GameMessages::RequestRv& m) { success = m.SuccessCallback; });
    service->BoostLootboxRV(waiting);  // from the result screen: never started, so it opens now
    ASSERT_TRUE(success);
    success();
    EXPECT_EQ(inventory->GetItemsCount(coins), 3);
    EXPECT_EQ(service->StashedLootbox(), nullptr);
    EXPECT_FALSE(service->IsReplacing());
    service->TapSlot(0);
    GameLevel::Publish(GameMessages::LootboxReplaceRequest{});
    // Compares pointers, not ids, because two of the slots hold other lootboxes of the same kind
    // 1.
    for (const auto& lootbox : service->CurrentLootboxes()) EXPECT_NE(lootbox.get(), waiting.get());
}

// Takes a kind out of the list while a lootbox of it still exists. The failed opening must log one
// error and leave isOpened false.
TEST_F(LootboxServiceTest, AnUnknownKindIsNotMarkedOpened) {
    MakeService();
    auto stray = std::make_shared<LootboxData>();
    stray->id = 1;
    stray->config = service->lootboxConfigSetupper.GetConfig(1);
    service->lootboxes.erase(service->lootboxes.begin());
    service->OpenLootbox(stray);
    EXPECT_FALSE(stray->isOpened);
    EXPECT_EQ(TakeErrors("can't be opened"), 1);
}

// Three rewards make four steps, one card for each and then the totals. The fifth OpenNext closes
// the screen; a sixth changes nothing more, and LootboxOpenEnd is sent once in all.
TEST_F(LootboxServiceTest, TheOpeningWalksThroughEachRewardThenTheTotals) {
    MakeService();
    int ends = 0;
    GameLevel::Subscribe<GameMessages::LootboxOpenEnd>(&listener, [&] { ++ends; });
    Lootbox three{{{coins, 1}, {coins, 2}, {gems, 3}}, nullptr};
    open->OpenLootbox(three);
    EXPECT_EQ(inventory->GetItemsCount(coins), 3) << "granted before the first card";
    EXPECT_EQ(inventory->GetItemsCount(gems), 3);
    for (int tap = 0; tap < 4; ++tap) {
        open->OpenNext();
        EXPECT_TRUE(open->IsOpen());
    }
    open->OpenNext();
    EXPECT_FALSE(open->IsOpen());
    open->OpenNext();
    EXPECT_EQ(ends, 1);
}

// The text shows the two largest units and drops the rest: 7507 s read as 2 h. 5 m., without the 7
// s. A second unit of zero is left out, but the space before it stays. Hours are not turned into
// days, negative time reads as 0 s., and 1e300 is held at about 1e15 s, which gives the last text.
TEST(LootboxTimer, TheTimeLeftReadsInHoursMinutesAndSecondsWithTheHoursInFull) {
    struct Case {
        double seconds;
        std::string_view text;
    };
    for (const Case c : {Case{2 * 3600 + 5 * 60 + 7, "2 h. 5 m."}, Case{2 * 3600, "2 h. "},
                         Case{5 * 60 + 30, "5 m. 30 s."}, Case{5 * 60, "5 m. "}, Case{30, "30 s."}, Case{0, "0 s."},
                         Case{-40, "0 s."}, Case{24 * 3600 + 59 * 60 + 28, "24 h. 59 m."},
                         Case{100 * 3600 + 60, "100 h. 1 m."}, Case{1e300, "277777777777 h. 46 m."}})
        EXPECT_EQ(TimespanToString(c.seconds), c.text) << c.seconds;
}

// An override of zero means that the configured time applies. An end time that was never set is
// file time 0, in the year 1601, so the time left is some 13 billion seconds below zero, far under
// the limit checked.
TEST(LootboxTimer, TheOverrideShortensTheDurationAndANeverStartedTimerIsLongPast) {
    auto config = std::make_shared<LootboxConfig>();
    config->openTime = 3600;
    LootboxData lootbox;
    lootbox.config = config;
    EXPECT_EQ(lootbox.GetDurationSeconds(), 3600);
    lootbox.overrideOpenTime = 10;
    EXPECT_EQ(lootbox.GetDurationSeconds(), 10);
    EXPECT_LT(lootbox.GetRemainingSeconds(), -1e9);
}

}  // namespace
